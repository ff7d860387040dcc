/*
 * Decides which Edit commands are available from tree focus, the selected node's kind and
 * position, and what the clipboard holds. editCommandStates computes every flag at once, and
 * enabled() answers per command ID for the menu and toolbar.
 */
#include "studio/command_states.h"

#include "studio/commands.h"

namespace pivora::studio {

bool CommandStates::enabled(int id) const {
  switch (id) {
    case cmd::kCut: return cut;
    case cmd::kCopy: return copy;
    case cmd::kPaste: return paste;
    case cmd::kInsert: return insert;
    case cmd::kDelete: return remove;
    case cmd::kMoveUp: return moveUp;
    case cmd::kMoveDown: return moveDown;
    case cmd::kRename: return rename;
    default: return true;
  }
}

CommandStates editCommandStates(const EditContext& c) {
  CommandStates s;
  // Without tree focus and a selection, every flag stays false.
  if (!c.treeFocused || !c.hasSelection) return s;
  const NodeContext& n = c.node;
  const bool object = n.kind == NodeKind::Group || n.kind == NodeKind::Item;
  const bool openItem = n.kind == NodeKind::Item && !n.hasNestedGroup;
  s.cut = s.copy = s.remove = object;
  // Allowed for a clipboard group on the root or on an item without a nested group, and for a
  // clipboard item on a group.
  s.paste = (n.kind == NodeKind::Root && c.clipboardHasGroup) ||
            (n.kind == NodeKind::Group && c.clipboardHasItem) || (openItem && c.clipboardHasGroup);
  s.insert = n.kind == NodeKind::Root || n.kind == NodeKind::Group || openItem;
  s.moveUp = object && n.index > 0;
  // With siblingCount 3, index 2 disables Move Down and index 0 disables Move Up.
  s.moveDown = object && n.index < n.siblingCount - 1;
  s.rename = (n.kind == NodeKind::Group && n.rootGroup) || n.kind == NodeKind::Item;
  return s;
}

}  // namespace pivora::studio
