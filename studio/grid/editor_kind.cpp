/*
 * Maps a property's name and value type to the editor kind its row gets, by running a fixed list
 * of rules where each later match overwrites the kind an earlier one set.
 */
#include "studio/grid/editor_kind.h"

#include <algorithm>

#include "studio/grid/property_row.h"

namespace pivora::studio::grid {

namespace {

bool endsWithNoCase(std::u16string_view text, std::u16string_view tail) {
  if (text.size() < tail.size()) return false;
  // Folds only ASCII capitals, so the case-blind tail match is ASCII-only; a tail longer than the
  // text never matches.
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
  return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [&](char16_t a, char16_t b) { return lower(a) == lower(b); });
}

}  // namespace

int editorKindFor(const EditorKindInput& in) {
  const std::u16string_view name = in.name;
  const bool text = in.type == ValueType::Text;
  int kind = kText;
  if (name.find(u"Color") != std::u16string_view::npos) kind = kColor;
  if (text && name.ends_with(u"Path")) kind = kPath;
  if (text && name.ends_with(u"Sound")) kind = kFile;
  if (text && name.ends_with(u"Icon")) kind = name.starts_with(u"Tray") ? kFile : kImage;
  if (text && name.ends_with(u"Image")) kind = kImage;
  if (text && name.ends_with(u"URL")) kind = kUrl;
  if (in.type == ValueType::Bool) kind = kBoolean;
  if (in.type == ValueType::Enum) kind = kEnumeration;
  if (text && endsWithNoCase(name, u"Family")) kind = kFontFamily;
  // Suggested values win over every other rule, Bool and Enum included.
  if (in.suggested) kind = kSuggested;
  return kind;
}

}  // namespace pivora::studio::grid
