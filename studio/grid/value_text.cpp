/*
 * Converts between a property value and the text the grid shows, in both directions, chosen by the
 * row's ValueType. Enumerations use value-list entries "<n> - <name>": enumValueList builds them,
 * displayText finds the entry by its "<n> - " prefix, and parseText reads the number back before
 * the separator, so all three depend on the same kSeparator.
 */
#include "studio/grid/value_text.h"

#include <string>

#include "model/schema/enums.h"

namespace pivora::studio::grid {

namespace {

constexpr std::u16string_view kSeparator = u" - ";

// to_string yields only ASCII digits and '-', so copying each char widens exactly: -3 becomes
// u"-3".
std::u16string number(std::int32_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

}  // namespace

std::u16string widen(const char* ascii) {
  std::u16string out;
  // The cast to unsigned char keeps bytes above 0x7F from sign-extending; a null pointer gives an
  // empty string.
  for (; ascii && *ascii; ++ascii) out.push_back(static_cast<unsigned char>(*ascii));
  return out;
}

bool displayText(const Variant& value, ValueType type, std::u16string_view valueList, std::u16string& out) {
  if (type == ValueType::Bool) {
    std::int16_t flag = 0;
    if (failed(toBool(value, flag))) return false;
    out = flag ? u"True" : u"False";
    return true;
  }
  if (type == ValueType::Enum) {
    std::int32_t n = 0;
    if (failed(toInt32(value, n))) return false;
    const std::u16string prefix = number(n) + std::u16string(kSeparator);
    // Using <= lets the last entry, which has no trailing tab, be checked. With n = 2 and list "1
    // - Left\t2 - Right", the prefix "2 - " matches the second entry.
    for (std::size_t start = 0; start <= valueList.size();) {
      std::size_t end = valueList.find(u'\t', start);
      if (end == std::u16string_view::npos) end = valueList.size();
      const std::u16string_view entry = valueList.substr(start, end - start);
      // The prefix includes the separator, so 1 does not match an entry "12 - ...".
      if (entry.starts_with(prefix)) {
        out = entry;
        return true;
      }
      start = end + 1;
    }
    // A stored number outside the enumeration still shows, as the number.
    out = number(n);
    return true;
  }
  WideText text;
  if (failed(toText(value, text))) return false;
  out = text.str();
  return true;
}

HRESULT parseText(std::u16string_view text, ValueType type, Variant& out) {
  switch (type) {
    // Any text other than exactly "True", including an empty one, gives false; booleans never fail
    // to parse.
    case ValueType::Bool: out = Variant::fromBool(text == u"True"); return S_OK;
    case ValueType::Enum:
    case ValueType::Int: {
      // When there is no separator, find gives npos and the whole text is kept, so "3 - Center"
      // and a bare "3" both give 3.
      if (type == ValueType::Enum) text = text.substr(0, text.find(kSeparator));
      std::int32_t n = 0;
      if (HRESULT code = toInt32(Variant::fromText(WideText(text)), n); failed(code)) return code;
      out = Variant::fromInt32(n);
      return S_OK;
    }
    default: out = Variant::fromText(WideText(text)); return S_OK;
  }
}

std::u16string enumValueList(const EnumInfo& info) {
  std::u16string list;
  for (const EnumConstant& c : info.constants) {
    if (!list.empty()) list += u'\t';
    list += number(c.value) + std::u16string(kSeparator) + widen(c.displayName);
  }
  return list;
}

}  // namespace pivora::studio::grid
