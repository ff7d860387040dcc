/*
 * Classifies a property for the snippet formatter from its name, its value type and its
 * suggested-value list; a case-insensitive suffix test is its only helper.
 */
#include "studio/snippets/editor_kind.h"

#include <algorithm>
#include <cctype>

namespace pivora::studio {

namespace {

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  // Compares the last suffix.size() characters one by one after tolower, so "FontFAMILY" ends with
  // "Family".
  return std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

// Later rules override earlier ones; names compare exactly except "Family".
EditorKind editorKind(std::string_view name, ValueType type, std::string_view valueList) {
  const bool text = type == ValueType::Text;
  EditorKind kind = EditorKind::Text;
  // "Color" matches anywhere in the name and for any value type, unlike the text-only suffix tests
  // below.
  if (name.find("Color") != std::string_view::npos) kind = EditorKind::Color;
  if (text && name.ends_with("Path")) kind = EditorKind::Path;
  if (text && name.ends_with("Sound")) kind = EditorKind::File;
  // "TrayIcon" gets a file editor, any other text name ending in "Icon" an image editor.
  if (text && name.ends_with("Icon")) kind = name.starts_with("Tray") ? EditorKind::File : EditorKind::Image;
  if (text && name.ends_with("Image")) kind = EditorKind::Image;
  if (text && name.ends_with("URL")) kind = EditorKind::Url;
  // The type wins over the name for booleans and enumerations: a Bool named "BackColor" first
  // becomes Color, then Boolean.
  if (type == ValueType::Bool) kind = EditorKind::Boolean;
  if (type == ValueType::Enum) kind = EditorKind::Enumeration;
  if (text && endsWithNoCase(name, "Family")) kind = EditorKind::FontFamily;
  // A non-empty suggested list overrides everything before it, Boolean and FontFamily included.
  if (!valueList.empty()) kind = EditorKind::Suggested;
  return kind;
}

}  // namespace pivora::studio
