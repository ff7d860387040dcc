#include "studio/model_tree.h"

namespace pivora::studio {
namespace {

constexpr std::u16string_view kSubGroup = u"Sub Group";

TreeNode node(std::u16string label, NodeKind kind, IDispatch* object) {
  return TreeNode{std::move(label), kind, Ref<IDispatch>(object), {}};
}

void addItems(const QVPivoraGroup& group, TreeNode& groupNode) {
  for (const Ref<QVPivoraItem>& item : group.items()->members()) {
    TreeNode itemNode = node(item->values().Caption.toWide().str(), NodeKind::Item, item.get());
    if (QVPivoraGroup* nested = item->group()) {
      TreeNode nestedNode = node(std::u16string(kSubGroup), NodeKind::Group, nested);
      addItems(*nested, nestedNode);
      itemNode.children.push_back(std::move(nestedNode));
    }
    groupNode.children.push_back(std::move(itemNode));
  }
}

}  // namespace

TreeNode buildModelTree(const QVPivora& root, std::u16string_view shortName) {
  TreeNode top = node(std::u16string(shortName), NodeKind::Root,
                      const_cast<QVPivora*>(&root));  // the tree hands out mutable objects
  for (const Ref<QVPivoraGroup>& group : root.groups()->members()) {
    TreeNode groupNode = node(group->values().Caption.toWide().str(), NodeKind::Group, group.get());
    addItems(*group, groupNode);
    top.children.push_back(std::move(groupNode));
  }
  top.children.push_back(node(u"MenuBar", NodeKind::MenuBar, root.menuBar()));
  top.children.push_back(node(u"ButtonFont", NodeKind::Font, root.buttonFont()));
  top.children.push_back(node(u"ItemFont", NodeKind::Font, root.itemFont()));
  return top;
}

}  // namespace pivora::studio
