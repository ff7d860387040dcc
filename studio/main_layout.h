#pragma once
// The arithmetic of the main window's layout: strip heights, the splitter
// between the preview and objects columns, the divider between the tree and
// the property grid, the caption buttons and the status bar parts. Plain
// data in, rectangles out.
#include <array>
#include <vector>

#include "studio/panes.h"
#include "ui/app_settings.h"

namespace pivora::studio {

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  friend bool operator==(const Box&, const Box&) = default;
};

namespace strip {
inline constexpr int kToolbar = 24;
inline constexpr int kCaptionGap = 4;
inline constexpr int kTabStrip = 24;
inline constexpr int kObjectToolbar = 24;
inline constexpr int kDescription = 35;
inline constexpr int kStatusBar = 18;
inline constexpr int kSeparator = 2;
inline constexpr int kEdgeMargin = 5;     // closest the splitter comes to an edge
inline constexpr int kBelowDivider = 7;   // room kept under the property strips
inline constexpr int kAboveDivider = 5;   // room kept under the tree strips
inline constexpr int kCaptionButton = 14; // width of a caption button
}  // namespace strip

// Which strips are shown: the switches, with the preview tab strip as the
// edition and mode decide.
struct LayoutInput {
  int width = 0;
  int height = 0;
  int rowHeight = 13;
  const ui::AppSettings* settings = nullptr;
};

enum class CaptionAction { CollapseLeft, CollapseRight, DividerUp, DividerDown };

struct CaptionButtonBox {
  Pane caption;
  Box box;  // in the caption's own coordinates
  CaptionAction action;
};

struct MainLayout {
  std::array<Box, kPaneCount> panes{};
  int splitter = 0;  // x of the splitter column
  int divider = 0;   // y of the divider row
  Box splitterZone;  // where the west-east sizing cursor shows
  Box dividerZone;   // where the north-south sizing cursor shows
  std::vector<CaptionButtonBox> captionButtons;
  std::array<int, 3> statusParts{};

  const Box& operator[](Pane pane) const { return panes[index(pane)]; }
};

MainLayout computeLayout(const LayoutInput& input);

// Right edges of the three status bar parts for a client width.
std::array<int, 3> statusBarParts(int clientWidth);

// A percentage from a drag position; unrounded, the layout applies limits.
double percentOf(int position, int extent);

// Clicking a caption button: collapse to 0 or 100, or restore.
void applyCaptionAction(CaptionAction action, ui::AppSettings& settings);

}  // namespace pivora::studio
