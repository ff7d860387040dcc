#pragma once
// The languages of the server-side code and how each writes the pieces the
// code is made of: statement ends, member access, booleans, literals.
#include <cstdint>
#include <string>
#include <string_view>

namespace pivora::studio {

// The numbers are the studio's code-language setting.
enum class CodeLanguage : std::int32_t {
  JScript = 1,
  VBScript = 2,
  CSharp = 3,
  VBNet = 4,
  Java = 5,
  CppCli = 6,
};

// Null for a number that names no language (0 is the preview itself).
const CodeLanguage* codeLanguageFromSetting(std::int32_t setting);

// The keyword and string markers: spans for colouring, or nothing.
struct CodeMarkers {
  std::string_view keywordOpen;
  std::string_view keywordClose;
  std::string_view stringOpen;
  std::string_view stringClose;
};
CodeMarkers codeMarkers(bool highlight);

// What a language writes differently from the others.
struct LanguageForms {
  std::string_view statementEnd;  // ";" or nothing
  std::string_view memberAccess;  // "." or "->"
  std::string_view scope;         // "." or "::" between namespace parts
  bool lowerCaseBooleans;
  bool numericEnumerations;  // the scripting languages have no constants
  bool doubledQuotes;        // the Basic dialects escape by doubling quotes
  bool setterCalls;          // Java: getX() and setX(value)
};
const LanguageForms& languageForms(CodeLanguage language);

// The inside of a string literal of `language`, from UTF-8 text. The Basic
// dialects double each quote and splice control characters in as named
// constants (a raw line break would end the literal); the others put a
// backslash escape in place of tab, line feed, carriage return, both quotes
// and the backslash.
std::string escapeForLanguage(std::string_view text, CodeLanguage language);

// The text made safe for an HTML page: &, < and > as character entities.
std::string escapeForPage(std::string_view text);

}  // namespace pivora::studio
