#pragma once
// PropertyGrid: the rows of the property grid for one model object, built at
// run time from the object's type information and its presentation queries,
// and the commit of an edited value through the object's own setter. Plain
// C++: the Qt view (grid_view.h) draws these rows and forwards the keys.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/base/dispatch.h"
#include "studio/grid/property_row.h"

namespace pivora::studio::grid {

struct GridOptions {
  bool categorized = false;
  std::uint32_t collapsed = 0;  // one bit per category
  bool disableNonApplicable = true;
};

class PropertyGrid {
 public:
  // The installed font families (tab-separated) offered by family rows.
  void setFontFamilies(std::u16string list) { fontFamilies_ = std::move(list); }
  GridOptions& options() { return options_; }
  const GridOptions& options() const { return options_; }

  // Lists `object`'s properties; `root` is the tree's root object, which the
  // applicability rules consult. A null object empties the grid.
  void show(IDispatch* object, IUnknown* root);
  // Builds the rows again for the same object (view change, collapse).
  void rebuild();
  void clear();

  IDispatch* object() const { return object_.get(); }
  const std::vector<PropertyRow>& rows() const { return rows_; }
  // The row of a property, or -1.
  int find(std::u16string_view name) const;

  // Converts `text` to the row's type and sets it. S_FALSE when there is
  // nothing to do (unchanged text, header); on failure the object and the row
  // are left as they were. `applicabilityChanged` tells whether any row turned
  // applicable or not applicable through the change.
  HRESULT commit(std::size_t index, std::u16string_view text, bool* applicabilityChanged = nullptr);
  // Flips the collapsed bit of a header's category and rebuilds.
  void toggleCategory(std::size_t index);

 private:
  bool disabled(std::int32_t dispid) const;

  Ref<IDispatch> object_;
  Ref<IUnknown> root_;
  GridOptions options_;
  std::u16string fontFamilies_;
  std::vector<PropertyRow> rows_;
};

// The message shown when a value is rejected.
std::u16string invalidValueMessage(std::u16string_view name);
// The families a family row offers: no vertical-writing ("@") families,
// sorted ignoring case, no duplicates, tab-separated, at most 5000 characters.
std::u16string fontFamilyList(std::vector<std::u16string> families);
// A family chosen from the list is appended to the current text, quoted when
// it contains a space.
std::u16string appendFamily(std::u16string_view current, std::u16string_view family);
// The entries of a tab-separated value list.
std::vector<std::u16string> splitValueList(std::u16string_view list);

}  // namespace pivora::studio::grid
