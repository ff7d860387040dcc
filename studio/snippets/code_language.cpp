/*
 * Holds the per-language tables and the escaping used by the code snippets. A settings number maps
 * into kLanguages, a language maps back into kForms by its number minus one, and the two escape
 * functions turn text into the inside of a literal and then into page text.
 */
#include "studio/snippets/code_language.h"

#include <array>

namespace pivora::studio {

namespace {

// Indexed by the setting minus one, so the order has to follow the enum values 1 to 6.
constexpr std::array<CodeLanguage, 6> kLanguages{CodeLanguage::JScript, CodeLanguage::VBScript,
                                                 CodeLanguage::CSharp,  CodeLanguage::VBNet,
                                                 CodeLanguage::Java,    CodeLanguage::CppCli};

// In the order of the language numbers, 1 to 6.
constexpr std::array<LanguageForms, 6> kForms{{
    {";", ".", ".", true, true, false, false},    // JScript
    {"", ".", ".", false, true, true, false},     // VBScript
    {";", ".", ".", true, false, false, false},   // C#
    {"", ".", ".", false, false, true, false},    // VB.NET
    {";", ".", ".", true, false, false, true},    // Java
    {";", "->", "::", true, false, false, false},  // C++/CLI
}};

}  // namespace

const CodeLanguage* codeLanguageFromSetting(std::int32_t setting) {
  // Rejects 0, negative numbers and anything above 6 with null; setting 3 returns a pointer to
  // CSharp at index 2.
  if (setting < 1 || setting > static_cast<std::int32_t>(kLanguages.size())) return nullptr;
  return &kLanguages[setting - 1];
}

CodeMarkers codeMarkers(bool highlight) {
  // Without highlighting every marker is an empty view, so callers can splice the markers in
  // unconditionally.
  if (!highlight) return {};
  return {"<span class=\"keyword\">", "</span>", "<span class=\"string\">", "</span>"};
}

const LanguageForms& languageForms(CodeLanguage language) {
  // Precondition: `language` holds one of the six enum values, since the index is its number minus
  // one.
  return kForms[static_cast<std::size_t>(language) - 1];
}

std::string escapeForLanguage(std::string_view text, CodeLanguage language) {
  std::string out;
  out.reserve(text.size());
  // Basic dialects: a"b becomes a""b, and a<tab>b becomes a" & vbTab & "b, closing the literal
  // around the named constant and reopening it.
  if (languageForms(language).doubledQuotes) {
    for (char c : text) {
      switch (c) {
        case '"': out += "\"\""; break;
        case '\t': out += "\" & vbTab & \""; break;
        case '\n': out += "\" & vbLf & \""; break;
        case '\r': out += "\" & vbCr & \""; break;
        default: out += c;
      }
    }
    return out;
  }
  // Other languages use backslash escapes: C:\x becomes C:\\x and a line feed becomes \n; other
  // control characters pass unchanged.
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\'': out += "\\'"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

std::string escapeForPage(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      // Quotes pass through unchanged; only the three characters below are replaced.
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace pivora::studio
