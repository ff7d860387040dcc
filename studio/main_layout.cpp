/*
 * Turns the window size, the row height and the switches in the settings into one rectangle per
 * pane. computeLayout sizes each strip first, pins the toolbar to the top and the status bar to
 * the bottom, places the splitter and stacks the preview column, then places the divider and
 * stacks the objects column around it. percentOf and applyCaptionAction only store percentages in
 * the settings, and the next computeLayout clamps them.
 */
#include "studio/main_layout.h"

#include <algorithm>
#include <cmath>

namespace pivora::studio {
namespace {

using ui::Switch;

// A hidden strip takes zero height, so the running y below never advances for it and the placing
// code never tests the switch itself.
int shown(const ui::AppSettings& s, Switch sw, int height) { return s.on(sw) ? height : 0; }

// Collapsing to `target` saves the old value; a second click from the
// collapsed side brings it back.
void toggle(double& percent, double& restore, bool toZero) {
  const bool collapsed = toZero ? percent >= 100 : percent <= 0;
  if (collapsed) {
    percent = restore;
    return;
  }
  restore = percent;
  percent = toZero ? 0 : 100;
}

}  // namespace

std::array<int, 3> statusBarParts(int clientWidth) {
  // Keeps 240 pixels for the last two parts and never lets the first end before 200: width 1000
  // gives {760, 872, 984}, width 300 gives {200, 312, 424}.
  const int w = std::max(clientWidth - 240, 200);
  return {w, w + 112, w + 224};
}

double percentOf(int position, int extent) {
  // A drag at 300 in a width of 1200 gives 25.0; a zero or negative extent gives 0 instead of
  // dividing by it.
  return extent > 0 ? static_cast<double>(position) / extent * 100.0 : 0.0;
}

void applyCaptionAction(CaptionAction action, ui::AppSettings& s) {
  switch (action) {
    case CaptionAction::CollapseLeft: toggle(s.splitterPercent, s.splitterRestore, true); break;
    case CaptionAction::CollapseRight: toggle(s.splitterPercent, s.splitterRestore, false); break;
    case CaptionAction::DividerUp: toggle(s.dividerPercent, s.dividerRestore, true); break;
    case CaptionAction::DividerDown: toggle(s.dividerPercent, s.dividerRestore, false); break;
  }
}

MainLayout computeLayout(const LayoutInput& in) {
  // settings is dereferenced without a check, so every caller must set it.
  const ui::AppSettings& s = *in.settings;
  const int W = in.width;
  const int H = in.height;
  MainLayout out;
  auto place = [&](Pane pane, Box box) { out.panes[index(pane)] = box; };

  const int toolbar = shown(s, Switch::ShowToolBar, strip::kToolbar);
  const int status = shown(s, Switch::ShowStatusBar, strip::kStatusBar);
  const bool captions = s.on(Switch::ShowPaneCaps);
  const int caption = captions ? in.rowHeight + 4 : 0;
  const int captionBlock = captions ? strip::kCaptionGap + caption : 0;
  const int prevTab = shown(s, Switch::ShowPrevTab, strip::kTabStrip);
  const int treeBar = shown(s, Switch::ShowTreeBar, strip::kObjectToolbar);
  const int propTab = shown(s, Switch::ShowPropTab, strip::kTabStrip);
  const int desc = shown(s, Switch::ShowDescEdit, strip::kDescription);
  const int top = toolbar;
  const int bottom = H - status;

  place(Pane::Toolbar, {0, 0, W, toolbar});
  place(Pane::StatusBar, {0, bottom, W, H});
  out.statusParts = statusBarParts(W);

  // The splitter: two pixel columns, x - 1 and x.
  int x = static_cast<int>(std::lround(W * s.splitterPercent / 100.0));
  // The upper bound never drops below the margin, which keeps std::clamp's low-not-above-high
  // precondition on windows narrower than 10 pixels; width 1000 at 30 percent gives x = 300,
  // within 5..995.
  x = std::clamp(x, strip::kEdgeMargin, std::max(strip::kEdgeMargin, W - strip::kEdgeMargin));
  out.splitter = x;
  out.splitterZone = {x - 1, top, x + 1, bottom};
  const Box leftColumn{0, top, x - 1, bottom};
  const Box rightColumn{x + 1, top, W, bottom};
  const bool standard = s.on(Switch::StandardLayout);
  const Box preview = standard ? leftColumn : rightColumn;
  const Box objects = standard ? rightColumn : leftColumn;

  // Preview column: caption with its separator, tab strip, page view.
  int y = preview.top + (captions ? strip::kCaptionGap : 0);
  place(Pane::PrevCap, {preview.left, y, preview.right, y + caption - (captions ? strip::kSeparator : 0)});
  place(Pane::PrevSep, captions ? Box{preview.left, y + caption - strip::kSeparator, preview.right, y + caption} : Box{});
  y += caption;
  place(Pane::PrevTab, {preview.left, y, preview.right, y + prevTab});
  y += prevTab;
  place(Pane::Browser, {preview.left, y, preview.right, preview.bottom});

  // The divider: two pixel rows, y - 1 and y, kept where both halves fit.
  const int lowest = H - (captionBlock + propTab + desc + status + strip::kBelowDivider);
  const int highest = toolbar + captionBlock + treeBar + strip::kAboveDivider;
  int d = static_cast<int>(std::lround(H * s.dividerPercent / 100.0));
  // When the window is too short for both halves the upper limit wins, since min caps d at lowest
  // before max lifts it to highest. At height 600 with every strip shown and row height 13, lowest
  // is 495 and highest 74, so 50 percent gives 300.
  d = std::max(std::min(d, lowest), highest);
  out.divider = d;
  out.dividerZone = {objects.left, d - 1, objects.right, d + 1};

  y = objects.top + (captions ? strip::kCaptionGap : 0);
  place(Pane::TreeCap, {objects.left, y, objects.right, y + caption});
  y += caption;
  place(Pane::TreeBar, {objects.left, y, objects.right, y + treeBar});
  y += treeBar;
  // The tree view stops at d - 1 and the lower half starts at d + 1, leaving rows d - 1 and d to
  // the divider zone.
  place(Pane::TreeView, {objects.left, y, objects.right, d - 1});

  y = d + 1 + (captions ? strip::kCaptionGap - 2 : 0);
  place(Pane::PropCap, {objects.left, y, objects.right, y + caption - (captions ? strip::kSeparator : 0)});
  place(Pane::PropSep, captions ? Box{objects.left, y + caption - strip::kSeparator, objects.right, y + caption} : Box{});
  y += caption;
  place(Pane::PropTab, {objects.left, y, objects.right, y + propTab});
  y += propTab;
  const Box list{objects.left, y, objects.right, objects.bottom - desc};
  place(Pane::PropList, list);
  place(Pane::DescEdit, {objects.left, objects.bottom - desc, objects.right, objects.bottom});
  // The value edit sits over the value column of the selected row, the first
  // one until the grid moves it; the drop-down list shows only when opened.
  const int row = in.rowHeight + 3;
  // Covers the right half of the list and one row of row height plus 3, clipped to the list's
  // bottom when the list is shorter than a row.
  place(Pane::PropEdit, {list.left + list.width() / 2, list.top, list.right, std::min(list.top + row, list.bottom)});
  place(Pane::DropDown, {});

  if (captions) {
    const Pane leftCaption = standard ? Pane::PrevCap : Pane::TreeCap;
    const Pane rightCaption = standard ? Pane::TreeCap : Pane::PrevCap;
    // Button boxes are relative to their caption, so only caption sizes are needed: the left
    // caption's button sits at its right end, the right caption's at its left end, and DividerUp
    // and DividerDown sit side by side at the property caption's right end, each 14 wide.
    const int lw = out[leftCaption].width();
    const int ch = out[leftCaption].height();
    const int rh = out[rightCaption].height();
    const int pw = out[Pane::PropCap].width();
    const int ph = out[Pane::PropCap].height();
    const int b = strip::kCaptionButton;
    out.captionButtons = {
        {leftCaption, {lw - b, 0, lw, ch}, CaptionAction::CollapseLeft},
        {rightCaption, {0, 0, b, rh}, CaptionAction::CollapseRight},
        {Pane::PropCap, {pw - 2 * b, 0, pw - b, ph}, CaptionAction::DividerUp},
        {Pane::PropCap, {pw - b, 0, pw, ph}, CaptionAction::DividerDown},
    };
  }
  return out;
}

}  // namespace pivora::studio
