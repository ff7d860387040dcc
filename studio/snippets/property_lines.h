#pragma once
// The property lines of one model object in the server-side code: one
// assignment per listed property whose value differs from its default,
// walked from the type library in interface order and sorted by their bytes.
#include <string>
#include <string_view>
#include <vector>

#include "model/objects/property_object.h"
#include "studio/snippets/code_language.h"

namespace pivora::studio {

struct PropertyLineStyle {
  CodeLanguage language;
  CodeMarkers markers;
  // Put in front of image values that are neither empty nor "inherited".
  std::string serverImagePath;
};

// The properties an editor lists: settable, of type integer, text, boolean
// or enumeration, and the variant UserData.
bool isListedProperty(const MemberInfo& member);

// `objectText` is the expression that reaches the object ("Pivora1",
// "qvpvItem", "Pivora1->MenuBar"). Properties that cannot be read are left
// out.
std::vector<std::string> propertyLines(PropertyObject& object, std::string_view objectText,
                                       const PropertyLineStyle& style);

}  // namespace pivora::studio
