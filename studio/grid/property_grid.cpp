/*
 * Builds the Properties pane's rows from an object's type information and writes edited text back
 * through its dispatch interface. rebuild walks the members and skips those not listed, unreadable
 * or hidden. In categorized view it adds one header row per category. It fills each row's text,
 * default, value list and editor kind, then sorts by sortText. commit parses the text, puts it,
 * reads the stored value back and recomputes which rows are not applicable. The free helpers build
 * and split the tab-separated value lists the rows use.
 */
#include "studio/grid/property_grid.h"

#include <algorithm>

#include "model/base/standard_interfaces.h"
#include "model/objects/property_info.h"
#include "model/schema/identities.h"
#include "studio/grid/categories.h"
#include "studio/grid/editor_kind.h"
#include "studio/grid/value_text.h"

namespace pivora::studio::grid {

namespace {

// Uppercases ASCII letters only, so sorting ignores ASCII case and compares other characters by
// code unit.
char16_t foldCase(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

bool lessNoCase(std::u16string_view a, std::u16string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return foldCase(x) < foldCase(y); });
}

// The grid lists what can be set with one plain value; of the variant-typed
// properties only the user data.
bool listed(const MemberInfo& m) {
  if (!m.isSettable()) return false;
  switch (m.type) {
    case ValueType::Bool:
    case ValueType::Int:
    case ValueType::Enum:
    case ValueType::Text: return true;
    case ValueType::Variant: return std::string_view(m.name) == "UserData";
    default: return false;
  }
}

}  // namespace

void PropertyGrid::show(IDispatch* object, IUnknown* root) {
  object_ = Ref<IDispatch>(object);
  root_ = Ref<IUnknown>(root);
  rebuild();
}

void PropertyGrid::clear() {
  object_.reset();
  root_.reset();
  rows_.clear();
}

bool PropertyGrid::disabled(std::int32_t dispid) const {
  if (!options_.disableNonApplicable) return false;
  // Asks the object with the root object; false when the switch is off, the interface is missing
  // or the call fails.
  auto info = queryInterface<IQVPivoraPropertyInfo>(object_.get(), IID_IQVPivoraPropertyInfo);
  std::int32_t answer = 0;
  return info && succeeded(info->IsPropertyDisabled(dispid, root_.get(), &answer)) && answer != 0;
}

void PropertyGrid::rebuild() {
  rows_.clear();
  const InterfaceInfo* type = nullptr;
  // A missing object or failed GetTypeInfo leaves the grid empty.
  if (!object_ || failed(object_->GetTypeInfo(0, &type)) || !type) return;
  auto info = queryInterface<IQVPivoraPropertyInfo>(object_.get(), IID_IQVPivoraPropertyInfo);
  auto categories = queryInterface<ICategorizeProperties>(object_.get(), IID_ICategorizeProperties);

  for (const MemberInfo& m : type->members) {
    if (!listed(m)) continue;
    Variant value;
    // Members whose value cannot be read get no row.
    if (failed(m.get(object_.get(), value))) continue;
    std::int32_t answer = 0;
    if (info && succeeded(info->IsPropertyHidden(m.dispid, &answer)) && answer) continue;

    PropertyRow row;
    row.dispid = m.dispid;
    row.name = widen(m.name);
    row.valueType = m.type;
    row.description = widen(m.help);
    row.helpContext = m.dispid;
    row.sortText = row.name;

    // The first member of each category adds the header row, even when that category is collapsed,
    // where its members then add no rows. Prefixing the header name keeps the rows right after
    // their header: "Appearance" sorts before "AppearanceCaption".
    if (options_.categorized) {
      std::int32_t value = kCategoryMisc;
      // A missing interface or failed call puts the member in kCategoryMisc.
      if (!categories || failed(categories->MapPropertyToCategory(m.dispid, &value))) value = kCategoryMisc;
      const Category category = categoryOf(value);
      const std::u16string header(category.name);
      const bool known = std::any_of(rows_.begin(), rows_.end(),
                                     [&](const PropertyRow& r) { return r.isHeader() && r.name == header; });
      if (!known) {
        PropertyRow h;
        h.kind = h.editorKind = kHeader;
        h.categoryBit = category.bit;
        h.name = h.sortText = header;
        h.description = headerDescription(header);
        rows_.push_back(std::move(h));
      }
      if (options_.collapsed & category.bit) continue;
      row.sortText = header + row.name;
    }

    if (info) {
      std::int32_t mark = 1;
      // A mark of 0 means recently added; a failed call keeps 1 and leaves the flag off.
      row.recentlyAdded = succeeded(info->GetPropertyMark(m.dispid, &mark)) && mark == 0;
      WideText text;
      if (succeeded(info->GetDefaultText(m.dispid, &text))) row.defaultText = text.str();
      // Cleared so a failed GetValueList cannot pick up the default text.
      text = WideText();
      if (succeeded(info->GetValueList(m.dispid, &text))) row.valueList = text.str();
    }
    // Decided from the object's own list, before enum values, the Boolean names or the font
    // families replace it.
    const bool suggested = !row.valueList.empty();
    if (m.type == ValueType::Enum && m.enumInfo) row.valueList = enumValueList(*m.enumInfo);
    row.editorKind = editorKindFor({row.name, m.type, suggested});
    if (row.editorKind == kBoolean) row.valueList = u"True\tFalse";
    if (row.editorKind == kFontFamily) row.valueList = fontFamilies_;
    // Rows whose value cannot be shown as text are dropped.
    if (!displayText(value, m.type, row.valueList, row.value)) continue;
    // editorKind keeps the editor; kind becomes kNotApplicable while the object reports the
    // property disabled, and commit recomputes it.
    row.kind = disabled(m.dispid) ? kNotApplicable : row.editorKind;
    rows_.push_back(std::move(row));
  }
  // Stable, so equal keys keep the member order of the type information.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const PropertyRow& a, const PropertyRow& b) { return lessNoCase(a.sortText, b.sortText); });
}

int PropertyGrid::find(std::u16string_view name) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (!rows_[i].isHeader() && rows_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Returns S_FALSE for a header or unchanged text. A parse or put error returns before anything is
// stored, leaving the row as it was.
HRESULT PropertyGrid::commit(std::size_t index, std::u16string_view text, bool* applicabilityChanged) {
  if (applicabilityChanged) *applicabilityChanged = false;
  if (index >= rows_.size() || !object_) return E_INVALIDARG;
  PropertyRow& row = rows_[index];
  if (row.isHeader() || text == row.value) return S_FALSE;
  // A greyed row cannot be changed from the grid.
  if (row.kind == kNotApplicable) return QV_E_INVALID_VALUE;

  Variant value;
  if (HRESULT code = parseText(text, row.valueType, value); failed(code)) return code;
  const Variant args[] = {value};
  if (HRESULT code = object_->Invoke(row.dispid, DISPATCH_PROPERTYPUT, args, nullptr); failed(code)) return code;

  // Read back what was stored: the grid shows the object's own value.
  Variant stored;
  std::u16string shown;
  // The grid shows the object's own value; if reading it back or formatting it fails, the typed
  // text is shown.
  if (succeeded(object_->Invoke(row.dispid, DISPATCH_PROPERTYGET, {}, &stored)) &&
      displayText(stored, row.valueType, row.valueList, shown))
    row.value = std::move(shown);
  else
    row.value = text;

  // A put can change whether other properties apply, so every property row is rechecked and
  // applicabilityChanged reports whether any kind flipped.
  bool changed = false;
  for (PropertyRow& r : rows_) {
    if (r.isHeader()) continue;
    const int kind = disabled(r.dispid) ? kNotApplicable : r.editorKind;
    changed |= kind != r.kind;
    r.kind = kind;
  }
  if (applicabilityChanged) *applicabilityChanged = changed;
  return S_OK;
}

void PropertyGrid::toggleCategory(std::size_t index) {
  if (index >= rows_.size() || !rows_[index].isHeader()) return;
  // Flips the category's bit in collapsed and rebuilds, so its rows vanish or return.
  options_.collapsed ^= rows_[index].categoryBit;
  rebuild();
}

std::u16string invalidValueMessage(std::u16string_view name) {
  if (name == u"GeneratedPrefix")
    return u"Invalid property value\r\n\r\n(Please note, the GeneratedPrefix property requires a\r\n unique "
           u"alphanumeric value and must not contain spaces)";
  if (name == u"ID")
    return u"Invalid property value\r\n\r\n(Please note, the ID property requires a unique\r\n alphanumeric value "
           u"and must not contain spaces)";
  return u"Invalid property value";
}

// Drops empty names and those starting with '@', and sorts ignoring ASCII case. Names that differ
// only in ASCII case keep the first. The rest are joined with tabs up to 5000 code units, and the
// first family that would overflow ends the list: at length 4990, a 12-unit name needs 13 and
// stops it.
std::u16string fontFamilyList(std::vector<std::u16string> families) {
  std::erase_if(families, [](const std::u16string& f) { return f.empty() || f.front() == u'@'; });
  std::stable_sort(families.begin(), families.end(), lessNoCase);
  families.erase(std::unique(families.begin(), families.end(),
                             [](const std::u16string& a, const std::u16string& b) {
                               return !lessNoCase(a, b) && !lessNoCase(b, a);
                             }),
                 families.end());
  constexpr std::size_t kLimit = 5000;
  std::u16string list;
  for (const std::u16string& f : families) {
    const std::size_t added = f.size() + (list.empty() ? 0 : 1);
    if (list.size() + added > kLimit) break;
    if (!list.empty()) list += u'\t';
    list += f;
  }
  return list;
}

std::u16string appendFamily(std::u16string_view current, std::u16string_view family) {
  std::u16string entry(family);
  // Names with a space are quoted: "Arial" plus Times New Roman gives Arial, "Times New Roman".
  if (entry.find(u' ') != std::u16string::npos) entry = u"\"" + entry + u"\"";
  if (current.empty()) return entry;
  return std::u16string(current) + u", " + entry;
}

std::vector<std::u16string> splitValueList(std::u16string_view list) {
  std::vector<std::u16string> entries;
  // Empty input gives no entries, but "a\t\tb" yields an empty middle entry and a trailing tab a
  // trailing empty one.
  if (list.empty()) return entries;
  for (std::size_t start = 0;;) {
    const std::size_t end = list.find(u'\t', start);
    entries.emplace_back(list.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
    if (end == std::u16string_view::npos) break;
    start = end + 1;
  }
  return entries;
}

}  // namespace pivora::studio::grid
