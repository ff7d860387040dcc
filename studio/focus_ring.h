#pragma once
// The Tab key's walk between the panes.
#include <optional>

#include "studio/panes.h"

namespace pivora::studio {

// Forward: tree view, property tab strip, property list, value edit,
// description, preview tab strip, page view, and round again. Backward the
// same ring the other way. From a pane outside the ring the walk goes to the
// tree view (forward) or the preview tab strip (backward); nothing happens
// from the drop-down list.
std::optional<Pane> nextInFocusRing(std::optional<Pane> from, bool backward);

}  // namespace pivora::studio
