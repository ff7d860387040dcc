/*
 * Builds the GUIDs of the type library, its seven interfaces and its seven object classes from one
 * helper, and two further interface identities from a second helper. The helpers share a fixed
 * eight-byte tail, differ in the second field, and take the varying first 32 bits as their
 * argument.
 */
#pragma once
// The identities of the type library, its interfaces and object kinds.
#include "model/base/guid.h"

namespace pivora {

namespace detail {
// Only the first field varies, so every model identity is distinct exactly when its first value
// is.
constexpr Guid modelGuid(std::uint32_t first) {
  return {first, 0x6A6B, 0x11D0, {0xA7, 0x4C, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}
// This differs from modelGuid only in its second field, so its identities cannot collide with the
// model family even for equal first values.
constexpr Guid studioGuid(std::uint32_t first) {
  return {first, 0x6B35, 0x11D0, {0xA7, 0x4C, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}
}  // namespace detail

inline constexpr Guid LIBID_QVPivoraLib = detail::modelGuid(0x12EA8C40);

// The interfaces take the seven first values right after the library's. The classes below take the
// next seven, in the same order.
inline constexpr Guid IID_IQVPivoraFont = detail::modelGuid(0x12EA8C41);
inline constexpr Guid IID_IQVPivoraItem = detail::modelGuid(0x12EA8C42);
inline constexpr Guid IID_IQVPivoraItems = detail::modelGuid(0x12EA8C43);
inline constexpr Guid IID_IQVPivoraGroup = detail::modelGuid(0x12EA8C44);
inline constexpr Guid IID_IQVPivoraGroups = detail::modelGuid(0x12EA8C45);
inline constexpr Guid IID_IQVPivoraMenuBar = detail::modelGuid(0x12EA8C46);
inline constexpr Guid IID_IQVPivora = detail::modelGuid(0x12EA8C47);

inline constexpr Guid CLSID_QVPivoraFont = detail::modelGuid(0x12EA8C48);
inline constexpr Guid CLSID_QVPivoraItem = detail::modelGuid(0x12EA8C49);
inline constexpr Guid CLSID_QVPivoraItems = detail::modelGuid(0x12EA8C4A);
inline constexpr Guid CLSID_QVPivoraGroup = detail::modelGuid(0x12EA8C4B);
inline constexpr Guid CLSID_QVPivoraGroups = detail::modelGuid(0x12EA8C4C);
inline constexpr Guid CLSID_QVPivoraMenuBar = detail::modelGuid(0x12EA8C4D);
inline constexpr Guid CLSID_QVPivora = detail::modelGuid(0x12EA8C4E);

// These two come from the studio family, and their first values are not consecutive.
inline constexpr Guid IID_IQVPivoraInternal = detail::studioGuid(0x48FE2BC6);
inline constexpr Guid IID_IQVPivoraPropertyInfo = detail::studioGuid(0x48FE2BC9);

}  // namespace pivora
