#pragma once
// The editor kind of a property, decided from its name, its value type and
// the object's suggested values, by the property grid's rules. The code
// snippets format values by it. (The grid's own copy lives in a library with
// Qt; these rules stay free of it.)
#include <string_view>

#include "model/schema/type_info.h"

namespace pivora::studio {

enum class EditorKind : int {
  Text = 2,
  Path = 3,
  File = 4,
  Image = 5,
  Url = 6,
  Color = 7,
  Suggested = 8,
  Enumeration = 9,
  Boolean = 10,
  FontFamily = 11,
};

// `valueList` is what the object's GetValueList gives for the property.
EditorKind editorKind(std::string_view name, ValueType type, std::string_view valueList);

}  // namespace pivora::studio
