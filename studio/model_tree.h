#pragma once
// The tree the Objects pane shows, built from the model: the root, the root
// groups by caption with their items (an item's nested group as its one
// "Sub Group" child), then the menu bar and the two fonts.
#include <string>
#include <vector>

#include "model/objects/root.h"

namespace pivora::studio {

// Also the node's image in the tree image list.
enum class NodeKind { Root = 0, Group = 1, Item = 2, Font = 3, MenuBar = 4 };
inline constexpr int kTreeImageCount = 5;
// Nodes after the root groups: "MenuBar", "ButtonFont", "ItemFont".
inline constexpr int kFixedNodeCount = 3;

struct TreeNode {
  std::u16string label;
  NodeKind kind = NodeKind::Root;
  Ref<IDispatch> object;
  std::vector<TreeNode> children;
};

TreeNode buildModelTree(const QVPivora& root, std::u16string_view shortName);
// One group or item node with everything below it. A root group is labelled
// with its caption, a nested group "Sub Group".
TreeNode buildGroupNode(const QVPivoraGroup& group, bool rootGroup);
TreeNode buildItemNode(const QVPivoraItem& item);

// Where a node stands, as the command states need it.
struct NodeContext {
  NodeKind kind = NodeKind::Root;
  bool rootGroup = false;          // a group directly under the root
  bool hasNestedGroup = false;     // an item that opens a nested group
  int index = 0;                   // among its siblings
  int siblingCount = 0;            // for root groups, without the fixed nodes
};

}  // namespace pivora::studio
