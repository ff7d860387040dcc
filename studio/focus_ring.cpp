/*
 * Steps the Tab-key focus through a fixed ring of seven panes, forward or backward, wrapping
 * around at both ends.
 */
#include "studio/focus_ring.h"

#include <algorithm>
#include <array>

namespace pivora::studio {
namespace {

constexpr std::array<Pane, 7> kRing = {Pane::TreeView, Pane::PropTab,  Pane::PropList, Pane::PropEdit,
                                       Pane::DescEdit, Pane::PrevTab, Pane::Browser};

}  // namespace

std::optional<Pane> nextInFocusRing(std::optional<Pane> from, bool backward) {
  // The drop-down list keeps the focus: no next pane at all.
  if (from == Pane::DropDown) return std::nullopt;
  const auto it = from ? std::find(kRing.begin(), kRing.end(), *from) : kRing.end();
  // No pane, or one not in the ring, enters the ring at its start going forward or at its
  // second-last entry going backward.
  if (it == kRing.end()) return backward ? Pane::PrevTab : Pane::TreeView;
  const auto at = static_cast<std::size_t>(it - kRing.begin());
  const std::size_t n = kRing.size();
  // Adding n before subtracting avoids unsigned underflow: backward from TreeView (0) gives
  // (0+7-1)%7 = 6, Browser; forward from Browser gives (6+1)%7 = 0.
  return kRing[backward ? (at + n - 1) % n : (at + 1) % n];
}

}  // namespace pivora::studio
