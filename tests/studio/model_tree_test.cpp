/*
 * Checks the tree that buildModelTree builds from a model. The root node takes the label passed
 * in. Its children are the root groups in the order they were added, then three fixed nodes. A
 * group's children are its items, and an item that owns a sub group gets exactly one child for it.
 * The helpers add captioned groups and items through each collection's Add, and they gather one
 * level's child labels so a whole level can be compared in one assertion.
 */
#include <gtest/gtest.h>

#include "studio/model_tree.h"

namespace pivora::studio {
namespace {

Ref<QVPivoraGroup> addGroup(QVPivora& root, const char16_t* caption) {
  Ref<QVPivoraGroup> group;
  // EXPECT_EQ is used here because gtest's ASSERT_* macros return void and cannot appear in a
  // helper that returns a value.
  EXPECT_EQ(root.groups()->Add(Variant(), group.put()), S_OK);
  group->put_Caption(WideText(caption));
  return group;
}

Ref<QVPivoraItem> addItem(QVPivoraGroup& group, const char16_t* caption) {
  Ref<QVPivoraItem> item;
  EXPECT_EQ(group.items()->Add(Variant(), item.put()), S_OK);
  item->put_Caption(WideText(caption));
  return item;
}

// Collects only the direct children's labels, in order; deeper levels are checked by calling it
// again on a child node.
std::vector<std::u16string> labels(const TreeNode& node) {
  std::vector<std::u16string> out;
  for (const TreeNode& child : node.children) out.push_back(child.label);
  return out;
}

TEST(ModelTree, GroupsItemsSubGroupsThenTheFixedNodes) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> products = addGroup(*root, u"Products");
  addGroup(*root, u"Support");
  addItem(*products, u"Tools");
  Ref<QVPivoraItem> more = addItem(*products, u"More");
  Ref<QVPivoraGroup> nested;
  ASSERT_EQ(more->AddGroup(nested.put()), S_OK);
  addItem(*nested, u"Archive");

  const TreeNode tree = buildModelTree(*root, u"Pivora");
  EXPECT_EQ(tree.label, u"Pivora");
  EXPECT_EQ(tree.kind, NodeKind::Root);
  // The fixed nodes always follow the groups, so with two groups MenuBar is index 2 and the two
  // font nodes are indexes 3 and 4.
  EXPECT_EQ(labels(tree), (std::vector<std::u16string>{u"Products", u"Support", u"MenuBar", u"ButtonFont", u"ItemFont"}));
  EXPECT_EQ(tree.children[2].kind, NodeKind::MenuBar);
  // The font node's object is compared by pointer identity with the root's buttonFont, seen as
  // IDispatch.
  EXPECT_EQ(tree.children[3].object.get(), static_cast<IDispatch*>(root->buttonFont()));
  EXPECT_EQ(tree.children[4].kind, NodeKind::Font);

  const TreeNode& group = tree.children[0];
  EXPECT_EQ(group.kind, NodeKind::Group);
  EXPECT_EQ(labels(group), (std::vector<std::u16string>{u"Tools", u"More"}));
  const TreeNode& item = group.children[1];
  // Only the item that got AddGroup has a child, and that nested group was never given a caption
  // but is labelled "Sub Group".
  ASSERT_EQ(item.children.size(), 1u);
  EXPECT_EQ(item.children[0].label, u"Sub Group");
  EXPECT_EQ(item.children[0].kind, NodeKind::Group);
  EXPECT_EQ(labels(item.children[0]), (std::vector<std::u16string>{u"Archive"}));
  EXPECT_TRUE(group.children[0].children.empty());
}

}  // namespace
}  // namespace pivora::studio
