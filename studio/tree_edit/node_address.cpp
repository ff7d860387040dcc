/*
 * Turns a tree address into the model objects it names. It walks the root's groups, then each item
 * and that item's nested group, one level at a time.
 */
#include "studio/tree_edit/node_address.h"

#include "model/objects/collection.h"
#include "model/objects/group.h"
#include "model/objects/item.h"

namespace pivora::studio {

HRESULT resolveNode(const QVPivora& root, const NodeAddress& address, ResolvedNode& out) {
  // Cleared first so that a failed lookup hands back no stale pointers.
  out = {};
  const std::vector<int>& path = address.path;
  if (path.size() > kMaxPathDepth) return E_FAIL;
  switch (address.kind) {
    case NodeKind::Root: return path.empty() ? S_OK : E_FAIL;
    case NodeKind::Group: break;
    case NodeKind::Item:
      if (path.size() < 2) return E_FAIL;
      break;
    default: return E_FAIL;
  }
  if (path.empty()) return E_FAIL;
  const QVPivoraGroups& groups = *root.groups();
  if (path[0] < 0 || path[0] >= groups.count()) return E_FAIL;
  QVPivoraGroup* group = groups.at(path[0]);
  QVPivoraItem* item = nullptr;
  int index = path[0];
  // Level 1 picks an item of the root group, and each later level first steps into the previous
  // item's nested group. For path {1, 2, 0} this gives root group 1, then its item 2, then item 0
  // of item 2's nested group.
  for (std::size_t level = 1; level < path.size(); ++level) {
    if (level > 1) {
      group = item->group();
      if (!group) return E_FAIL;
    }
    QVPivoraItems& items = *group->items();
    if (path[level] < 0 || path[level] >= items.count()) return E_FAIL;
    item = items.at(path[level]);
    index = path[level];
  }
  if (address.kind == NodeKind::Group && item) {
    // A nested group: its owner is the item the path ends at.
    if (!item->group()) return E_FAIL;
    out.group = item->group();
    out.item = item;
    out.index = 0;
    return S_OK;
  }
  out.group = group;
  out.item = item;
  out.index = index;
  return S_OK;
}

}  // namespace pivora::studio
