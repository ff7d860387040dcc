#pragma once
// Which Edit commands are available: the same state greys the menu entry
// and the matching button of the object toolbar.
#include "studio/model_tree.h"

namespace pivora::studio {

struct EditContext {
  bool treeFocused = false;
  bool hasSelection = false;
  NodeContext node;
  bool clipboardHasGroup = false;
  bool clipboardHasItem = false;
};

struct CommandStates {
  bool cut = false, copy = false, paste = false, insert = false, remove = false, moveUp = false,
       moveDown = false, rename = false;
  // The state of Edit command `id` (10 to 17); true for any other command.
  bool enabled(int id) const;
};

CommandStates editCommandStates(const EditContext& context);

}  // namespace pivora::studio
