/*
 * Holds the name, value and display-name rows behind every enumeration, wraps each array in an
 * exported EnumInfo, and answers lookups by value and by listing all enumerations. The row arrays
 * sit in an unnamed namespace, so other files reach them only through the spans of the EnumInfo
 * objects. The rows are plain integers with no compile-time link to the C++ enums in enums.h, so a
 * value changed there must be changed here by hand, or find and the shown display names will
 * disagree with the typed operations.
 */
#include "model/schema/enums.h"

namespace pivora {
namespace {

// Each row's value is what find compares against and what format prints before the display name,
// so the order of rows matters only for duplicates, where the first one wins.
constexpr EnumConstant kStyle[] = {
    {"qvPivoraStyleNormal", 0, "Normal"},
    {"qvPivoraStyleDivider", 1, "Divider"},
};
constexpr EnumConstant kDisplayMode[] = {
    {"qvPivoraDisplayModeNone", 0, "None"},
    {"qvPivoraDisplayModeHorizontal", 1, "Horizontal"},
    {"qvPivoraDisplayModeVertical", 2, "Vertical"},
};
constexpr EnumConstant kAbsoluteDockState[] = {
    {"qvPivoraAbsoluteDockStateUnDocked", 0, "UnDocked"},
    {"qvPivoraAbsoluteDockStateTop", 1, "Top"},
    {"qvPivoraAbsoluteDockStateBottom", 2, "Bottom"},
};
constexpr EnumConstant kDisplayStyle[] = {
    {"qvPivoraDisplayStyleNormal", 0, "Normal"},
    {"qvPivoraDisplayStyleTabStrip", 1, "TabStrip"},
};
constexpr EnumConstant kEffect[] = {
    {"qvPivoraEffectNone", 0, "None"},
    {"qvPivoraEffectFade", 1, "Fade"},
    {"qvPivoraEffectPixelate", 2, "Pixelate"},
    {"qvPivoraEffectScroll", 3, "Scroll"},
    {"qvPivoraEffectDiagonalWipe", 4, "Diagonal Wipe"},
};
// The values are not contiguous: 0, then 5 to 8, then 10 to 14. No row has 9, so find(9) returns
// null and a stored 9 is shown as just "9".
constexpr EnumConstant kGenerate[] = {
    {"qvPivoraGenerateNone", 0, "No HTML"},
    {"qvPivoraGenerateIE6DHTML", 5, "IE6 DHTML"},
    {"qvPivoraGenerateMoz1DHTML", 6, "Moz1 DHTML"},
    {"qvPivoraGenerateOp7DHTML", 7, "Op7 DHTML"},
    {"qvPivoraGenerateOp8DHTML", 8, "Op8 DHTML"},
    {"qvPivoraGenerateOp9DHTML", 10, "Op9 DHTML"},
    {"qvPivoraGenerateIE7DHTML", 11, "IE7 DHTML"},
    {"qvPivoraGenerateIE8DHTML", 12, "IE8 DHTML"},
    {"qvPivoraGenerateIE9DHTML", 13, "IE9 DHTML"},
    {"qvPivoraGenerateIE10DHTML", 14, "IE10 DHTML"},
};
constexpr EnumConstant kBehavior[] = {
    {"qvPivoraBehaviorNone", 0, "None"},
    {"qvPivoraBehaviorMixedScript", 1, "Mixed Script"},
};
constexpr EnumConstant kDocType[] = {
    {"qvPivoraDocTypeNone", 0, "None"},
    {"qvPivoraDocTypeHTML401Quirks", 1, "HTML 4.01 Quirks"},
    {"qvPivoraDocTypeHTML401Transitional", 2, "HTML 4.01 Transitional"},
    {"qvPivoraDocTypeHTML401Strict", 3, "HTML 4.01 Strict"},
    {"qvPivoraDocTypeXHTML10Transitional", 4, "XHTML 1.0 Transitional"},
};
// These values are indexes, not bit flags. Alt is 1 and Ctrl is 2, but AltCtrl is 4, while 1|2 = 3
// is Shift, so callers must never combine modifiers with bitwise or.
constexpr EnumConstant kAccessorModifier[] = {
    {"qvPivoraAccessorModifierNone", 0, "None"},
    {"qvPivoraAccessorModifierAlt", 1, "Alt"},
    {"qvPivoraAccessorModifierCtrl", 2, "Ctrl"},
    {"qvPivoraAccessorModifierShift", 3, "Shift"},
    {"qvPivoraAccessorModifierAltCtrl", 4, "Alt+Ctrl"},
    {"qvPivoraAccessorModifierAltCtrlShift", 5, "Alt+Ctrl+Shift"},
    {"qvPivoraAccessorModifierAltShift", 6, "Alt+Shift"},
    {"qvPivoraAccessorModifierCtrlShift", 7, "Ctrl+Shift"},
};
constexpr EnumConstant kPopupMode[] = {
    {"qvPivoraPopupModeHorizontal", 0, "Horizontal"},
    {"qvPivoraPopupModeVertical", 1, "Vertical"},
};

}  // namespace

// Each span takes its length from its array, so adding a row needs no count to be updated
// anywhere.
const EnumInfo kStyleEnum{"QVPivoraStyleConstants", kStyle};
const EnumInfo kDisplayModeEnum{"QVPivoraDisplayModeConstants", kDisplayMode};
const EnumInfo kAbsoluteDockStateEnum{"QVPivoraAbsoluteDockStateConstants", kAbsoluteDockState};
const EnumInfo kDisplayStyleEnum{"QVPivoraDisplayStyleConstants", kDisplayStyle};
const EnumInfo kEffectEnum{"QVPivoraEffectConstants", kEffect};
const EnumInfo kGenerateEnum{"QVPivoraGenerateConstants", kGenerate};
const EnumInfo kBehaviorEnum{"QVPivoraBehaviorConstants", kBehavior};
const EnumInfo kDocTypeEnum{"QVPivoraDocTypeConstants", kDocType};
const EnumInfo kAccessorModifierEnum{"QVPivoraAccessorModifierConstants", kAccessorModifier};
const EnumInfo kPopupModeEnum{"QVPivoraPopupModeConstants", kPopupMode};

// A linear scan in table order that returns a pointer into the static array, valid for the whole
// run. It returns null for a value that has no row.
const EnumConstant* EnumInfo::find(std::int32_t value) const {
  for (const EnumConstant& c : constants)
    if (c.value == value) return &c;
  return nullptr;
}

// The function-local static is built once, on the first call. Callers see the enumerations in this
// order, starting with Effect and Generate, not in the order their tables are defined above.
std::span<const EnumInfo* const> allEnums() {
  static const EnumInfo* const kAll[] = {
      &kEffectEnum,  &kGenerateEnum,          &kStyleEnum,       &kDisplayModeEnum,
      &kBehaviorEnum, &kAbsoluteDockStateEnum, &kDocTypeEnum,     &kAccessorModifierEnum,
      &kPopupModeEnum, &kDisplayStyleEnum};
  return kAll;
}

}  // namespace pivora
