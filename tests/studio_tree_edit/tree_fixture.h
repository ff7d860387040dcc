#pragma once
// A small menu to edit, and an outline of any menu that shows the whole
// structure in one line: root groups by caption, each group's items in
// brackets, an item's nested group in braces.
#include <gtest/gtest.h>

#include <string>

#include "model/objects/collection.h"
#include "model/objects/group.h"
#include "model/objects/item.h"
#include "model/objects/process_settings.h"
#include "model/objects/root.h"
#include "model/persist/memory_stream.h"
#include "model/persist/state_file.h"
#include "studio/tree_edit/tree_editor.h"

namespace pivora::studio {

inline std::string outline(const QVPivoraGroup& group);

inline std::string itemsOutline(const QVPivoraGroup& group) {
  std::string out;
  for (const Ref<QVPivoraItem>& item : group.items()->members()) {
    if (!out.empty()) out += ',';
    out += item->values().Caption.bytes();
    if (const QVPivoraGroup* nested = item->group()) out += '{' + itemsOutline(*nested) + '}';
  }
  return out;
}

inline std::string outline(const QVPivora& root) {
  std::string out;
  for (const Ref<QVPivoraGroup>& group : root.groups()->members()) {
    if (!out.empty()) out += ' ';
    out += std::string(group->values().Caption.bytes()) + '[' + itemsOutline(*group) + ']';
  }
  return out;
}

inline Ref<QVPivoraGroup> addGroup(QVPivora& root, const char* caption, const char* id = nullptr) {
  Ref<QVPivoraGroup> group;
  EXPECT_EQ(root.groups()->Add(Variant(), group.put()), S_OK);
  group->mutableValues().Caption = Text::fromBytes(caption);
  if (id) group->mutableValues().ID = Text::fromBytes(id);
  return group;
}

inline Ref<QVPivoraItem> addItem(QVPivoraGroup& group, const char* caption) {
  Ref<QVPivoraItem> item;
  EXPECT_EQ(group.items()->Add(Variant(), item.put()), S_OK);
  item->mutableValues().Caption = Text::fromBytes(caption);
  return item;
}

inline Ref<QVPivoraGroup> addNested(QVPivoraItem& item) {
  Ref<QVPivoraGroup> group;
  EXPECT_EQ(item.AddGroup(group.put()), S_OK);
  group->mutableValues().Caption = Text::fromBytes("Sub Group");
  return group;
}

// The whole model as its state-file bytes: equal bytes, equal models.
inline std::string stateBytes(QVPivora& root) {
  Ref<MemoryStream> stream = MemoryStream::create();
  EXPECT_EQ(saveStateTo(root, stream.get()), S_OK);
  return stream->bytes();
}

// A[a1,a2{x1,x2{y1}}] B[b1] C[], with the studio's limits.
class TreeEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setModelLimits(kStudioLimits);
    a = addGroup(*root, "A", "GroupA");
    addItem(*a, "a1");
    Ref<QVPivoraGroup> nested = addNested(*addItem(*a, "a2"));
    addItem(*nested, "x1");
    addItem(*addNested(*addItem(*nested, "x2")), "y1");
    addItem(*addGroup(*root, "B", "GroupB"), "b1");
    addGroup(*root, "C", "GroupC");
  }
  void TearDown() override { setModelLimits(kInitialLimits); }

  TreeEditor editor(QVPivora& target) {
    return TreeEditor(target, [] { return std::int64_t{1000}; });
  }

  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> a;
};

}  // namespace pivora::studio
