#pragma once
// The panes of the main window, in creation order, with the window
// description each is made from and the text shown when that fails.
#include <array>

namespace pivora::studio {

enum class Pane {
  Toolbar,
  PrevCap,
  PrevSep,
  PrevTab,
  Browser,
  TreeCap,
  TreeBar,
  TreeView,
  PropCap,
  PropSep,
  PropTab,
  PropList,
  PropEdit,
  DropDown,
  DescEdit,
  StatusBar,
};
inline constexpr std::size_t kPaneCount = 16;

struct PaneInfo {
  Pane pane;
  int description;  // 0: the page view, which is not made from a description
  const char* failure;
};

inline constexpr std::array<PaneInfo, kPaneCount> kPanes = {{
    {Pane::Toolbar, 7, "Could not create toolbar control"},
    {Pane::PrevCap, 8, "Could not create prevcap control"},
    {Pane::PrevSep, 9, "Could not create prevsep control"},
    {Pane::PrevTab, 10, "Could not create prevtab control"},
    {Pane::Browser, 0, "Could not create webbrowser control"},
    {Pane::TreeCap, 11, "Could not create treecap control"},
    {Pane::TreeBar, 12, "Could not create treebar control"},
    {Pane::TreeView, 13, "Could not create treeview control"},
    {Pane::PropCap, 14, "Could not create propcap control"},
    {Pane::PropSep, 15, "Could not create propsep control"},
    {Pane::PropTab, 16, "Could not create proptab control"},
    {Pane::PropList, 17, "Could not create proplist control"},
    {Pane::PropEdit, 18, "Could not create propedit control"},
    {Pane::DropDown, 19, "Could not create dropdown control"},
    {Pane::DescEdit, 20, "Could not create descedit control"},
    {Pane::StatusBar, 21, "Could not create statusbar control"},
}};

constexpr std::size_t index(Pane pane) { return static_cast<std::size_t>(pane); }

}  // namespace pivora::studio
