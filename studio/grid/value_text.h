#pragma once
// A property value as the grid shows it, and the value a typed text stands for.
#include <string>
#include <string_view>

#include "model/base/variant.h"
#include "model/schema/type_info.h"

namespace pivora::studio::grid {

// Booleans "True"/"False"; enumerations the value-list entry "<n> - <name>";
// everything else through the standard conversion to text. False when the
// value cannot be shown.
bool displayText(const Variant& value, ValueType type, std::u16string_view valueList, std::u16string& out);

// Booleans are true exactly for "True"; enumerations take the number before
// " - "; integers use the standard conversion; texts and variants stay text.
// DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW when the text does not convert.
HRESULT parseText(std::u16string_view text, ValueType type, Variant& out);

// The type library's names and help texts are ASCII.
std::u16string widen(const char* ascii);

// The value list of an enumeration: "<value> - <display name>" per constant.
std::u16string enumValueList(const EnumInfo& info);

}  // namespace pivora::studio::grid
