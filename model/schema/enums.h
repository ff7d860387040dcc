/*
 * Declares one C++ enum per type-library enumeration, each with a signed 32-bit underlying type,
 * so a value casts both ways to the int32 that EnumProp properties store. Next to each enum there
 * is a runtime descriptor: EnumConstant rows grouped by an EnumInfo, defined in enums.cpp. The
 * enumInfoOf specializations tie each enum type to its descriptor at compile time.
 * PropTraits<EnumProp<E>> relies on this to find a table for checks and default texts without any
 * registry.
 */
#pragma once
// The enumerations of the type library: C++ types for the typed operations
// and one table per enumeration (constants, values, display names) for
// dispatch, the property grid and the code snippets.
#include <cstdint>
#include <span>

namespace pivora {

// A fixed int32 underlying type keeps static_cast between these enums and std::int32_t lossless in
// both directions.
enum QVPivoraStyleConstants : std::int32_t {
  qvPivoraStyleNormal = 0,
  qvPivoraStyleDivider = 1,
};

enum QVPivoraDisplayModeConstants : std::int32_t {
  qvPivoraDisplayModeNone = 0,
  qvPivoraDisplayModeHorizontal = 1,
  qvPivoraDisplayModeVertical = 2,
};

enum QVPivoraAbsoluteDockStateConstants : std::int32_t {
  qvPivoraAbsoluteDockStateUnDocked = 0,
  qvPivoraAbsoluteDockStateTop = 1,
  qvPivoraAbsoluteDockStateBottom = 2,
};

enum QVPivoraDisplayStyleConstants : std::int32_t {
  qvPivoraDisplayStyleNormal = 0,
  qvPivoraDisplayStyleTabStrip = 1,
};

enum QVPivoraEffectConstants : std::int32_t {
  qvPivoraEffectNone = 0,
  qvPivoraEffectFade = 1,
  qvPivoraEffectPixelate = 2,
  qvPivoraEffectScroll = 3,
  qvPivoraEffectDiagonalWipe = 4,
};

// This numbering has a gap at 9, and the table in enums.cpp matches it. Any new constant needs a
// row there as well.
enum QVPivoraGenerateConstants : std::int32_t {
  qvPivoraGenerateNone = 0,
  qvPivoraGenerateIE6DHTML = 5,
  qvPivoraGenerateMoz1DHTML = 6,
  qvPivoraGenerateOp7DHTML = 7,
  qvPivoraGenerateOp8DHTML = 8,
  qvPivoraGenerateOp9DHTML = 10,
  qvPivoraGenerateIE7DHTML = 11,
  qvPivoraGenerateIE8DHTML = 12,
  qvPivoraGenerateIE9DHTML = 13,
  qvPivoraGenerateIE10DHTML = 14,
};

enum QVPivoraBehaviorConstants : std::int32_t {
  qvPivoraBehaviorNone = 0,
  qvPivoraBehaviorMixedScript = 1,
};

enum QVPivoraDocTypeConstants : std::int32_t {
  qvPivoraDocTypeNone = 0,
  qvPivoraDocTypeHTML401Quirks = 1,
  qvPivoraDocTypeHTML401Transitional = 2,
  qvPivoraDocTypeHTML401Strict = 3,
  qvPivoraDocTypeXHTML10Transitional = 4,
};

// These values are sequential choices, not combinable flags, exactly as in the table.
enum QVPivoraAccessorModifierConstants : std::int32_t {
  qvPivoraAccessorModifierNone = 0,
  qvPivoraAccessorModifierAlt = 1,
  qvPivoraAccessorModifierCtrl = 2,
  qvPivoraAccessorModifierShift = 3,
  qvPivoraAccessorModifierAltCtrl = 4,
  qvPivoraAccessorModifierAltCtrlShift = 5,
  qvPivoraAccessorModifierAltShift = 6,
  qvPivoraAccessorModifierCtrlShift = 7,
};

enum QVPivoraPopupModeConstants : std::int32_t {
  qvPivoraPopupModeHorizontal = 0,
  qvPivoraPopupModeVertical = 1,
};

// Both strings point at literals with static storage. Nothing owns or frees them.
struct EnumConstant {
  const char* name;  // qvPivora...
  std::int32_t value;
  const char* displayName;
};

// constants is a non-owning view into an array in enums.cpp. It stays valid because that array is
// static.
struct EnumInfo {
  const char* name;  // QVPivora...Constants
  std::span<const EnumConstant> constants;
  // The constant with this value, or null.
  const EnumConstant* find(std::int32_t value) const;
};

extern const EnumInfo kStyleEnum;
extern const EnumInfo kDisplayModeEnum;
extern const EnumInfo kAbsoluteDockStateEnum;
extern const EnumInfo kDisplayStyleEnum;
extern const EnumInfo kEffectEnum;
extern const EnumInfo kGenerateEnum;
extern const EnumInfo kBehaviorEnum;
extern const EnumInfo kDocTypeEnum;
extern const EnumInfo kAccessorModifierEnum;
extern const EnumInfo kPopupModeEnum;

// Every enumeration of the type library, in declaration order.
std::span<const EnumInfo* const> allEnums();

// The enumeration table of a C++ enumeration type.
template <class E>
constexpr const EnumInfo& enumInfoOf();
// The primary template above has no definition, so only these ten enum types can be passed to
// enumInfoOf.
template <> constexpr const EnumInfo& enumInfoOf<QVPivoraStyleConstants>() { return kStyleEnum; }
template <> constexpr const EnumInfo& enumInfoOf<QVPivoraDisplayModeConstants>() { return kDisplayModeEnum; }
template <> constexpr const EnumInfo& enumInfoOf<QVPivoraAbsoluteDockStateConstants>() { return kAbsoluteDockStateEnum; }
template <> constexpr const EnumInfo& enumInfoOf<QVPivoraDisplayStyleConstants>() { return kDisplayStyleEnum; }
template <> constexpr const EnumInfo& enumInfoOf<QVPivoraEffectConstants>() { return kEffectEnum; }
template <> constexpr const EnumInfo& enumInfoOf<QVPivoraGenerateConstants>() { return kGenerateEnum; }
template <> constexpr const EnumInfo& enumInfoOf<QVPivoraBehaviorConstants>() { return kBehaviorEnum; }
template <> constexpr const EnumInfo& enumInfoOf<QVPivoraDocTypeConstants>() { return kDocTypeEnum; }
template <> constexpr const EnumInfo& enumInfoOf<QVPivoraAccessorModifierConstants>() { return kAccessorModifierEnum; }
template <> constexpr const EnumInfo& enumInfoOf<QVPivoraPopupModeConstants>() { return kPopupModeEnum; }

}  // namespace pivora
