#pragma once
// Which editor a property gets, from its name and value type.
#include <string_view>

#include "model/schema/type_info.h"

namespace pivora::studio::grid {

struct EditorKindInput {
  std::u16string_view name;
  ValueType type = ValueType::Void;
  // The object offers suggested values for the property.
  bool suggested = false;
};

// The rules apply in order, a later rule overriding an earlier one.
int editorKindFor(const EditorKindInput& input);

}  // namespace pivora::studio::grid
