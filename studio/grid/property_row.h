#pragma once
// One row of the property grid: a listed property or a category header.
#include <cstdint>
#include <string>

#include "model/schema/type_info.h"

namespace pivora::studio::grid {

// How a row's value is edited.
enum EditorKind : int {
  kHeader = 0,         // category header: no value
  kNotApplicable = 1,  // shown greyed, read-only
  kText = 2,
  kPath = 3,           // folder browser
  kFile = 4,           // sound or tray-icon file browser
  kImage = 5,          // image browser
  kUrl = 6,            // URL browser
  kColor = 7,          // colour picker and swatch
  kSuggested = 8,      // text plus a list of suggested values
  kEnumeration = 9,    // chosen from the list only
  kBoolean = 10,       // "True" or "False", chosen from the list only
  kFontFamily = 11,    // text plus a list that appends a family
};

// Kinds with a button at the right end of the value cell.
constexpr bool hasButton(int kind) { return kind >= kPath && kind <= 14; }
// Kinds whose button opens a browser ("..."); the others open a list or picker.
constexpr bool isBrowser(int kind) { return kind >= kPath && kind <= kUrl; }
constexpr bool isList(int kind) { return kind >= kSuggested && kind <= kFontFamily; }
// Kinds whose value cannot be typed.
constexpr bool isReadOnly(int kind) {
  return kind == kHeader || kind == kNotApplicable || kind == kEnumeration || kind == kBoolean;
}

struct PropertyRow {
  int kind = kText;        // current kind; kNotApplicable while not applicable
  int editorKind = kText;  // the kind when applicable
  std::uint32_t categoryBit = 0;  // headers: the category's bit in the collapsed mask
  std::int32_t dispid = 0;
  std::u16string name;  // property name, or the category name for a header
  ValueType valueType = ValueType::Void;
  bool recentlyAdded = false;
  std::u16string defaultText;
  std::u16string value;
  std::u16string valueList;  // tab-separated
  std::int32_t helpContext = 0;
  std::u16string description;
  std::u16string sortText;  // the text the list is ordered by

  bool isHeader() const { return kind == kHeader; }
  // Whether the value is shown in bold when bold non-default values are on.
  bool differsFromDefault() const { return !defaultText.empty() && value != defaultText; }
};

}  // namespace pivora::studio::grid
