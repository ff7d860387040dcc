/*
 * Tests `nextInFocusRing`, which steps Tab focus forward or backward round seven panes and wraps
 * at both ends. Panes outside the ring, or no pane at all, restart at the ring's first or
 * second-to-last pane. `DropDown` gives no next pane.
 */
#include <gtest/gtest.h>

#include "studio/focus_ring.h"

namespace pivora::studio {
namespace {

// The forward order: from `Browser` the next pane wraps to `TreeView`.
constexpr Pane kForward[] = {Pane::TreeView, Pane::PropTab, Pane::PropList, Pane::PropEdit,
                             Pane::DescEdit, Pane::PrevTab, Pane::Browser};

TEST(FocusRing, WalksForwardAndBackRound) {
  const std::size_t n = std::size(kForward);
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_EQ(nextInFocusRing(kForward[i], false), kForward[(i + 1) % n]) << i;
    EXPECT_EQ(nextInFocusRing(kForward[(i + 1) % n], true), kForward[i]) << i;
  }
}

// Forward goes to `TreeView`, backward to `PrevTab` rather than to the last pane, `Browser`.
TEST(FocusRing, PanesOutsideTheRingFallBack) {
  for (std::optional<Pane> from : {std::optional<Pane>(Pane::Toolbar), std::optional<Pane>(Pane::TreeBar),
                                   std::optional<Pane>(Pane::StatusBar), std::optional<Pane>()}) {
    EXPECT_EQ(nextInFocusRing(from, false), Pane::TreeView);
    EXPECT_EQ(nextInFocusRing(from, true), Pane::PrevTab);
  }
  EXPECT_EQ(nextInFocusRing(Pane::DropDown, false), std::nullopt);
}

}  // namespace
}  // namespace pivora::studio
