#pragma once
// A small menu for the code snippet tests: two top-level groups, a nested
// group, a few changed properties on the root, the menu bar and a font.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/objects/root.h"
#include "studio/snippets/property_lines.h"
#include "studio/snippets/server_code.h"

namespace pivora::studio::testing {

inline WideText wide(const char* utf8) { return WideText::fromUtf8(utf8); }

inline Ref<QVPivoraGroup> addGroup(QVPivora& root) {
  Ref<QVPivoraGroup> group;
  EXPECT_EQ(root.groups()->Add(Variant::missing(), group.put()), S_OK);
  return group;
}

inline Ref<QVPivoraItem> addItem(QVPivoraGroup& group, const char* caption = nullptr) {
  Ref<QVPivoraItem> item;
  EXPECT_EQ(group.items()->Add(Variant::missing(), item.put()), S_OK);
  if (caption) {
    EXPECT_EQ(item->put_Caption(wide(caption)), S_OK);
  }
  return item;
}

inline Ref<QVPivoraGroup> addNested(QVPivoraItem& item) {
  Ref<QVPivoraGroup> group;
  EXPECT_EQ(item.AddGroup(group.put()), S_OK);
  return group;
}

// Puts some value other than the current one; false when none was taken.
inline bool putOtherValue(PropertyObject& object, const MemberInfo& member) {
  Variant current;
  if (failed(member.get(&object, current))) return false;
  std::vector<Variant> candidates;
  switch (member.type) {
    case ValueType::Bool:
      candidates.push_back(Variant::fromBool(current.boolValue() == 0));
      break;
    case ValueType::Int:
      candidates.push_back(Variant::fromInt32(current.int32Value() + 1));
      candidates.push_back(Variant::fromInt32(current.int32Value() - 1));
      break;
    case ValueType::Enum:
      for (const EnumConstant& constant : member.enumInfo->constants) {
        if (constant.value != current.int32Value()) candidates.push_back(Variant::fromInt32(constant.value));
      }
      break;
    default:
      candidates.push_back(Variant::fromText(wide("Other1")));
  }
  for (const Variant& candidate : candidates) {
    if (succeeded(member.put(&object, candidate))) return true;
  }
  return false;
}

// Each line followed by CR LF, as the code is written.
inline std::string crlfLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) out.append(line).append("\r\n");
  return out;
}

// File (Home, Tools > Options), then an unnamed group with Help.
struct SmallMenu {
  Ref<QVPivora> root = QVPivora::create();

  SmallMenu() {
    EXPECT_EQ(root->put_ZIndex(500), S_OK);
    EXPECT_EQ(root->put_Effect(qvPivoraEffectFade), S_OK);
    EXPECT_EQ(root->put_ShadowEnabled(VARIANT_TRUE), S_OK);
    Ref<QVPivoraGroup> file = addGroup(*root);
    EXPECT_EQ(file->put_Caption(wide("File")), S_OK);
    addItem(*file, "Home");
    Ref<QVPivoraItem> tools = addItem(*file, "Tools");
    Ref<QVPivoraGroup> toolsGroup = addNested(*tools);
    addItem(*toolsGroup, "Options");
    Ref<QVPivoraGroup> second = addGroup(*root);
    addItem(*second, "Help");
    EXPECT_EQ(root->menuBar()->put_DisplayMode(qvPivoraDisplayModeVertical), S_OK);
    EXPECT_EQ(root->menuBar()->put_AbsoluteDragEnabled(VARIANT_FALSE), S_OK);
    EXPECT_EQ(root->itemFont()->put_Weight(wide("bold")), S_OK);
  }

  std::string code(CodeLanguage language, bool highlight = false) const {
    return serverCode(*root, language, highlight);
  }
};

}  // namespace pivora::studio::testing
