/*
 * Builds the Objects pane's tree from the model by recursion: buildGroupNode adds one item node
 * per member, and buildItemNode adds its nested group, if any, through buildGroupNode with
 * rootGroup false. Each node keeps a reference to its model object, with const cast away.
 */
#include "studio/model_tree.h"

namespace pivora::studio {
namespace {

constexpr std::u16string_view kSubGroup = u"Sub Group";

TreeNode node(std::u16string label, NodeKind kind, IDispatch* object) {
  return TreeNode{std::move(label), kind, Ref<IDispatch>(object), {}};
}

}  // namespace

TreeNode buildItemNode(const QVPivoraItem& item) {
  TreeNode itemNode =
      node(item.values().Caption.toWide().str(), NodeKind::Item, const_cast<QVPivoraItem*>(&item));
  if (QVPivoraGroup* nested = item.group())
    itemNode.children.push_back(buildGroupNode(*nested, false));
  return itemNode;
}

TreeNode buildGroupNode(const QVPivoraGroup& group, bool rootGroup) {
  std::u16string label = rootGroup ? group.values().Caption.toWide().str() : std::u16string(kSubGroup);
  TreeNode groupNode = node(std::move(label), NodeKind::Group, const_cast<QVPivoraGroup*>(&group));
  for (const Ref<QVPivoraItem>& item : group.items()->members())
    groupNode.children.push_back(buildItemNode(*item));
  return groupNode;
}

TreeNode buildModelTree(const QVPivora& root, std::u16string_view shortName) {
  TreeNode top = node(std::u16string(shortName), NodeKind::Root,
                      const_cast<QVPivora*>(&root));  // the tree hands out mutable objects
  for (const Ref<QVPivoraGroup>& group : root.groups()->members())
    top.children.push_back(buildGroupNode(*group, true));
  // The three fixed nodes come after every root group, so root groups take the first sibling
  // indexes and the fixed nodes the last three.
  top.children.push_back(node(u"MenuBar", NodeKind::MenuBar, root.menuBar()));
  top.children.push_back(node(u"ButtonFont", NodeKind::Font, root.buttonFont()));
  top.children.push_back(node(u"ItemFont", NodeKind::Font, root.itemFont()));
  return top;
}

}  // namespace pivora::studio
