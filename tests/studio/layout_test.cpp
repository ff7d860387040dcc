/*
 * Tests `computeLayout`, which turns a window size, a row height of 13 and the `AppSettings` into
 * a box per Pane. It also yields the splitter and divider positions, their drag zones and the
 * caption buttons. The helpers `percentOf`, `applyCaptionAction` and `statusBarParts` are tested
 * too. Tests change the fixture's settings first and then call `layout()`.
 */
#include <gtest/gtest.h>

#include "studio/main_layout.h"

namespace pivora::studio {
namespace {

using ui::Switch;

// `computeLayout` gets a pointer to `settings`, so changes made in a test show in its next
// `layout()` call.
class LayoutTest : public ::testing::Test {
 protected:
  MainLayout layout(int width = 800, int height = 600) { return computeLayout({width, height, 13, &settings}); }
  ui::AppSettings settings;
};

TEST_F(LayoutTest, DefaultsPlaceEveryStrip) {
  const MainLayout l = layout();
  EXPECT_EQ(l.splitter, 368);  // 46 % of 800
  EXPECT_EQ(l.divider, 258);   // 43 % of 600
  EXPECT_EQ(l[Pane::Toolbar], (Box{0, 0, 800, 24}));
  EXPECT_EQ(l[Pane::StatusBar], (Box{0, 582, 800, 600}));
  EXPECT_EQ(l[Pane::PrevCap].top, 28);  // gap of 4 under the toolbar
  // Caption and separator together take the row height 13 plus 4.
  EXPECT_EQ(l[Pane::PrevCap].height() + l[Pane::PrevSep].height(), 17);  // row height + 4
  EXPECT_EQ(l[Pane::TreeBar].height(), 24);
  EXPECT_EQ(l[Pane::PropTab].height(), 24);
  EXPECT_EQ(l[Pane::DescEdit].height(), 35);
  // The preview column is left of the splitter, the objects column right.
  EXPECT_EQ(l[Pane::Browser].right, 367);
  EXPECT_EQ(l[Pane::TreeView].left, 369);
  EXPECT_EQ(l[Pane::TreeView].bottom, 257);
  // Each drag zone is two pixels across the split line. The splitter zone runs from the toolbar's
  // bottom, 24, to the status bar's top, 582.
  EXPECT_EQ(l.splitterZone, (Box{367, 24, 369, 582}));
  EXPECT_EQ(l.dividerZone, (Box{369, 257, 800, 259}));
}

// With every strip off, each strip has zero height and no caption buttons remain. `StandardLayout`
// off puts the tree column at the left and the browser from 369 down to the full 600.
TEST_F(LayoutTest, HiddenStripsTakeNoRoomAndColumnsSwap) {
  for (Switch s : {Switch::ShowToolBar, Switch::ShowPaneCaps, Switch::ShowTreeBar, Switch::ShowPropTab,
                   Switch::ShowDescEdit, Switch::ShowStatusBar, Switch::StandardLayout})
    settings.set(s, false);
  const MainLayout l = layout();
  for (Pane p : {Pane::Toolbar, Pane::PrevCap, Pane::PrevSep, Pane::TreeCap, Pane::TreeBar, Pane::PropCap,
                 Pane::PropTab, Pane::DescEdit, Pane::StatusBar})
    EXPECT_EQ(l[p].height(), 0) << static_cast<int>(p);
  EXPECT_TRUE(l.captionButtons.empty());
  EXPECT_EQ(l[Pane::TreeView].left, 0);
  EXPECT_EQ(l[Pane::Browser].left, 369);
  EXPECT_EQ(l[Pane::Browser].bottom, 600);
}

// Traced at width 800: 0.2 % is 1.6, raised to 5; 99.9 % is 799.2, lowered to 800 - 5 = 795.
TEST_F(LayoutTest, SplitterStaysFivePixelsFromEitherEdge) {
  const std::pair<double, int> cases[] = {{0, 5}, {0.2, 5}, {50, 400}, {99.9, 795}, {100, 795}, {140, 795}};
  for (auto [percent, x] : cases) {
    settings.splitterPercent = percent;
    EXPECT_EQ(layout().splitter, x) << percent;
  }
}

// 50 % of 600 is 300 and stays, while 90 % is 540 and is lowered to 495.
TEST_F(LayoutTest, DividerLeavesRoomForBothHalves) {
  // Lowest: 600 - (4 + 17 caption, 24 tabs, 35 description, 18 status, 7).
  // Highest: 24 toolbar + 4 + 17 caption + 24 object toolbar + 5.
  const std::pair<double, int> cases[] = {{0, 74}, {10, 74}, {50, 300}, {90, 495}, {100, 495}};
  for (auto [percent, y] : cases) {
    settings.dividerPercent = percent;
    EXPECT_EQ(layout().divider, y) << percent;
  }
  // A window too small for both: the tree's strips win.
  settings.dividerPercent = 50;
  // At height 100 the upper bound 100 - 105 is below 74, so the lower bound 74 holds.
  EXPECT_EQ(layout(300, 100).divider, 74);
}

// 333 / 800 * 100 gives 41.625. A total of 0 gives 0 rather than a division by zero.
TEST_F(LayoutTest, DraggingGivesUnroundedPercentages) {
  EXPECT_DOUBLE_EQ(percentOf(333, 800), 41.625);
  EXPECT_DOUBLE_EQ(percentOf(10, 0), 0.0);
}

// Collapsing stores the current percent in the restore field. Pressing the opposite button at 0 or
// 100 brings that value back, while from a middle value it collapses the other way.
TEST_F(LayoutTest, CaptionButtonsCollapseAndRestore) {
  settings.splitterPercent = 37.5;
  applyCaptionAction(CaptionAction::CollapseLeft, settings);
  EXPECT_EQ(settings.splitterPercent, 0);
  EXPECT_EQ(settings.splitterRestore, 37.5);
  applyCaptionAction(CaptionAction::CollapseRight, settings);  // from 0: restore
  EXPECT_EQ(settings.splitterPercent, 37.5);
  applyCaptionAction(CaptionAction::CollapseRight, settings);
  EXPECT_EQ(settings.splitterPercent, 100);
  applyCaptionAction(CaptionAction::CollapseLeft, settings);  // left fills the window: restore
  EXPECT_EQ(settings.splitterPercent, 37.5);

  settings.dividerPercent = 60;
  applyCaptionAction(CaptionAction::DividerUp, settings);
  EXPECT_EQ(settings.dividerPercent, 0);
  EXPECT_EQ(settings.dividerRestore, 60);
  applyCaptionAction(CaptionAction::DividerDown, settings);
  EXPECT_EQ(settings.dividerPercent, 60);
  applyCaptionAction(CaptionAction::DividerDown, settings);
  EXPECT_EQ(settings.dividerPercent, 100);
  applyCaptionAction(CaptionAction::DividerUp, settings);
  EXPECT_EQ(settings.dividerPercent, 60);
}

// In the standard layout the preview caption's button comes first, at its right end. The tree
// caption's button lies at left 0 even though the tree caption starts at 369, so button boxes are
// in the caption's own coordinates. Swapping the columns swaps the order.
TEST_F(LayoutTest, CaptionButtonsFollowTheColumns) {
  MainLayout l = layout();
  ASSERT_EQ(l.captionButtons.size(), 4u);
  EXPECT_EQ(l.captionButtons[0].caption, Pane::PrevCap);
  EXPECT_EQ(l.captionButtons[0].box.right, l[Pane::PrevCap].width());  // at its right end
  EXPECT_EQ(l.captionButtons[1].caption, Pane::TreeCap);
  EXPECT_EQ(l.captionButtons[1].box.left, 0);  // at its left end
  settings.set(Switch::StandardLayout, false);
  l = layout();
  EXPECT_EQ(l.captionButtons[0].caption, Pane::TreeCap);
  EXPECT_EQ(l.captionButtons[1].caption, Pane::PrevCap);
}

// Each value is a part's right edge: the last is width - 16 and each earlier part is 112 to the
// left. At 800 that gives 784, 672 and 560. Once the first edge would fall below 200, as at 440
// and 100, the edges are fixed at 200, 312 and 424.
TEST(StatusBar, ThreePartsWithAMinimumFirstPart) {
  EXPECT_EQ(statusBarParts(800), (std::array<int, 3>{560, 672, 784}));
  EXPECT_EQ(statusBarParts(440), (std::array<int, 3>{200, 312, 424}));
  EXPECT_EQ(statusBarParts(100), (std::array<int, 3>{200, 312, 424}));
}

}  // namespace
}  // namespace pivora::studio
