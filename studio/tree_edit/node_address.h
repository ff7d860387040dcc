#pragma once
// Where a node of the Objects tree stands in the model. A node's path is the
// list of sibling indices from its root group down to it: the root group's
// index, then the index of each item on the way (a nested group adds no
// index of its own; it is addressed by its item's path).
#include <cstddef>
#include <vector>

#include "model/objects/root.h"
#include "studio/model_tree.h"

namespace pivora::studio {

// Deeper paths are refused: an edit on such a node does nothing.
inline constexpr std::size_t kMaxPathDepth = 200;

struct NodeAddress {
  NodeKind kind = NodeKind::Root;
  std::vector<int> path;

  bool isRootGroup() const { return kind == NodeKind::Group && path.size() == 1; }
  bool isNestedGroup() const { return kind == NodeKind::Group && path.size() > 1; }
  friend bool operator==(const NodeAddress&, const NodeAddress&) = default;
};

// The model objects behind an address.
struct ResolvedNode {
  QVPivoraGroup* group = nullptr;   // a group node's group; an item's parent group
  QVPivoraItem* item = nullptr;     // an item node's item; a nested group's item
  int index = 0;                    // a root group's or an item's sibling index
};

// Fails (E_FAIL) for a path that leads nowhere, is too deep, or does not fit
// the node kind. The root node resolves to nothing and succeeds.
HRESULT resolveNode(const QVPivora& root, const NodeAddress& address, ResolvedNode& out);

}  // namespace pivora::studio
