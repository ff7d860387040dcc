/*
 * Declares the 128-bit identity as four fields compared member by member, and the fixed identities
 * that the automation layer's objects answer to.
 */
#pragma once
// 128-bit identities of interfaces and object kinds.
#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace pivora {

struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
  // Ordering compares data1, then data2 and data3, then data4 byte by byte, so a Guid can be the
  // key of an ordered map.
  friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

  // "{12EA8C40-6A6B-11D0-A74C-444553540000}"
  std::string toString() const;
};

// The identities that every object of the automation layer may be asked for.
inline constexpr Guid IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// This identity and the next three share data2, data3 and data4 with IID_IUnknown and differ from
// it only in data1.
inline constexpr Guid IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid IID_IEnumVARIANT{0x00020404, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid IID_IPersist{0x0000010C, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid IID_IPersistStream{0x00000109, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid IID_ISupportErrorInfo{0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};
inline constexpr Guid IID_ICategorizeProperties{0x4D07FC10, 0xF931, 0x11CE, {0xB0, 0x01, 0x00, 0xAA, 0x00, 0x68, 0x84, 0xE5}};

}  // namespace pivora
