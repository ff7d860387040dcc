/*
 * Turns one object's properties into code lines. propertyLines walks the members of the object's
 * interface, keeps those isListedProperty accepts, reads each value, drops hidden properties and
 * those whose grid text equals the default text, and then formats the value by editor kind and
 * language. gridText gives the form used for the comparison, formatValue the form written in the
 * code; a value that fails to convert in either step is skipped without a report.
 */
#include "studio/snippets/property_lines.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "studio/snippets/editor_kind.h"

namespace pivora::studio {

namespace {

bool equalsNoCase(std::string_view a, std::string_view b) {
  // Sizes must match first; then each byte compares after tolower, so "INHERITED" equals
  // "inherited".
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// "Quorvel.Pivora.EffectConstants.DiagonalWipe": the enumeration's short
// name and the constant's display name without spaces and the characters
// "+", ",", "-" and ".".
std::string qualifiedConstant(const EnumInfo& info, const EnumConstant& constant, std::string_view scope) {
  std::string_view type = info.name;
  // Strips "QVPivora" (8 characters) and "Constants" (9 characters): "QVPivoraEffectConstants"
  // becomes "Effect", and "Constants" is appended again below.
  if (type.starts_with("QVPivora")) type.remove_prefix(8);
  if (type.ends_with("Constants")) type.remove_suffix(9);
  std::string name;
  // "Diagonal Wipe" becomes "DiagonalWipe", and "Box-In, Fast" becomes "BoxInFast".
  for (char c : std::string_view(constant.displayName)) {
    if (c != ' ' && c != '+' && c != ',' && c != '-' && c != '.') name += c;
  }
  std::string out = "Quorvel";
  // With the C++/CLI scope "::" this gives Quorvel::Pivora::EffectConstants::DiagonalWipe.
  out.append(scope).append("Pivora").append(scope).append(type).append("Constants").append(scope).append(name);
  return out;
}

std::string quoted(std::string_view text, const PropertyLineStyle& style) {
  std::string out(style.markers.stringOpen);
  out += '"';
  // Page escaping runs last so that the & that the Basic splices add, as in " & vbTab & ", also
  // becomes &amp; on the page.
  out += escapeForPage(escapeForLanguage(text, style.language));
  out += '"';
  out += style.markers.stringClose;
  return out;
}

// The value as written in the code, formatted by the property's editor kind.
std::optional<std::string> formatValue(const MemberInfo& member, const Variant& value, EditorKind kind,
                                       const PropertyLineStyle& style) {
  const LanguageForms& forms = languageForms(style.language);
  if (kind == EditorKind::Enumeration) {
    std::int32_t number = 0;
    if (failed(toInt32(value, number))) return std::nullopt;
    // A missing enumInfo and a number that find() does not know both leave `constant` null and
    // fall back to the number.
    const EnumConstant* constant = member.enumInfo ? member.enumInfo->find(number) : nullptr;
    // A value outside the enumeration has no constant to name: the number
    // serves in every language.
    if (forms.numericEnumerations || !constant) return std::to_string(number);
    return qualifiedConstant(*member.enumInfo, *constant, forms.scope);
  }
  if (kind == EditorKind::Boolean) {
    std::int16_t flag = 0;
    if (failed(toBool(value, flag))) return std::nullopt;
    // JScript, C#, Java and C++/CLI write true or false, the Basic dialects True or False, inside
    // the keyword markers.
    const char* word = flag ? (forms.lowerCaseBooleans ? "true" : "True") : (forms.lowerCaseBooleans ? "false" : "False");
    std::string code(style.markers.keywordOpen);
    return code.append(word).append(style.markers.keywordClose);
  }
  // Past the enumeration and boolean cases, I4 and I2 variants are written as bare numbers,
  // without quotes, whatever their editor kind.
  if (value.type() == VarType::I4 || value.type() == VarType::I2) {
    std::int32_t number = 0;
    if (failed(toInt32(value, number))) return std::nullopt;
    return std::to_string(number);
  }
  WideText wide;
  if (failed(toText(value, wide))) return std::nullopt;
  std::string text = wide.toUtf8();
  // With serverImagePath "/img/" the value "logo.gif" becomes "/img/logo.gif"; empty values and
  // "inherited" in any case stay as they are.
  if (kind == EditorKind::Image && !text.empty() && !equalsNoCase(text, "inherited")) text = style.serverImagePath + text;
  return quoted(text, style);
}

// The value as the property grid shows it: booleans "True" or "False",
// enumerations "<n> - <name>", everything else as text.
std::optional<std::string> gridText(const MemberInfo& member, const Variant& value) {
  // Decides by member.type, not by editor kind, so the default comparison sees the grid's form
  // even when a suggested-value list changes the kind.
  if (member.type == ValueType::Bool) {
    std::int16_t flag = 0;
    if (failed(toBool(value, flag))) return std::nullopt;
    return flag ? "True" : "False";
  }
  if (member.type == ValueType::Enum) {
    std::int32_t number = 0;
    if (failed(toInt32(value, number))) return std::nullopt;
    const EnumConstant* constant = member.enumInfo ? member.enumInfo->find(number) : nullptr;
    if (!constant) return std::to_string(number);
    // Constant 3 with the display name "Fade" shows as "3 - Fade".
    return std::to_string(number) + " - " + constant->displayName;
  }
  WideText text;
  if (failed(toText(value, text))) return std::nullopt;
  return text.toUtf8();
}

}  // namespace

bool isListedProperty(const MemberInfo& member) {
  // A getter is required because propertyLines reads every listed value through member.get.
  if (!member.isSettable() || !member.get) return false;
  switch (member.type) {
    case ValueType::Bool:
    case ValueType::Int:
    case ValueType::Enum:
    case ValueType::Text:
      return true;
    case ValueType::Variant:
      // Of the variant properties, only the one named exactly "UserData" is listed.
      return std::string_view(member.name) == "UserData";
    default:
      return false;
  }
}

std::vector<std::string> propertyLines(PropertyObject& object, std::string_view objectText,
                                       const PropertyLineStyle& style) {
  const LanguageForms& forms = languageForms(style.language);
  std::vector<std::string> lines;
  for (const MemberInfo& member : object.interfaceInfo().members) {
    if (!isListedProperty(member)) continue;
    Variant value;
    if (failed(member.get(&object, value))) continue;
    if (object.isPropertyHidden(member.dispid)) continue;
    const std::optional<std::string> shown = gridText(member, value);
    // The comparison is byte for byte against the object's default text for the member.
    if (!shown || *shown == object.defaultText(member.dispid)) continue;
    const EditorKind kind = editorKind(member.name, member.type, object.valueList(member.dispid));
    const std::optional<std::string> formatted = formatValue(member, value, kind, style);
    if (!formatted) continue;

    std::string line(objectText);
    line.append(forms.memberAccess);
    // Java turns the assignment into a setter call: "Pivora1.setBackColor(...);".
    if (forms.setterCalls) line.append("set");
    line.append(member.name);
    if (forms.setterCalls) {
      line.append("(").append(*formatted).append(")");
    } else {
      line.append(" = ").append(*formatted);
    }
    line.append(forms.statementEnd);
    lines.push_back(std::move(line));
  }
  // Every line of one object starts with the same objectText and access, so in effect the order is
  // by member name, with uppercase letters before lowercase ones.
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace pivora::studio
