// Writes the pages the browser tests drive: for each scenario and browser
// family one HTML page made of the generated style sheet, client script and
// markup, with page elements that open the groups through Show and Hide the
// way page authors do.
//
//   script_page_writer FOLDER
//
// Pages are named SCENARIO-TYPE.html. Opera's runtime measures the window
// through document.body, as Opera does, so its pages are in quirks mode.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "generate/generators.h"
#include "model/objects/root.h"

namespace pivora {
namespace {

Text T(const std::string& utf8) { return Text::fromBytes(utf8); }

QVPivoraGroup* addGroup(QVPivora& root, const char* id) {
  Ref<QVPivoraGroup> group;
  root.groups()->Add(Variant::missing(), group.put());
  group->mutableValues().ID = T(id);
  group->mutableValues().Caption = T(id);
  return group.get();
}

QVPivoraItem* addItem(QVPivoraGroup& group, const std::string& caption) {
  Ref<QVPivoraItem> item;
  group.items()->Add(Variant::missing(), item.put());
  item->mutableValues().Caption = T(caption);
  item->mutableValues().URL = T("#" + caption);
  return item.get();
}

// File: Open, Recent > (One, Two, Three), a divider, Exit. Long: 60 items.
Ref<QVPivora> buildMenu() {
  Ref<QVPivora> root = QVPivora::create();
  root->menuBar()->mutableValues().DisplayMode = qvPivoraDisplayModeNone;
  auto& v = root->mutableValues();
  v.ScrollEnabled = VARIANT_TRUE;
  v.ShowTimer = 300;
  v.HideTimer = 400;
  v.SelectedColor = T("#0a246a");
  v.SelectedTextColor = T("#ffffff");
  v.BackgroundColor = T("#d4d0c8");

  QVPivoraGroup* file = addGroup(*root, "File");
  addItem(*file, "Open");
  Ref<QVPivoraGroup> recent;
  addItem(*file, "Recent files")->AddGroup(recent.put());
  for (const char* caption : {"One", "Two", "Three"}) addItem(*recent, caption);
  addItem(*file, "")->mutableValues().Style = qvPivoraStyleDivider;
  addItem(*file, "Exit");

  QVPivoraGroup* longGroup = addGroup(*root, "Long");
  for (int i = 1; i <= 60; ++i) addItem(*longGroup, "Entry " + std::to_string(i));
  return root;
}

std::string utf8(const WideText& text) { return text.toUtf8(); }

// Bar pages: both groups on the bar with looks of their own, the accessor
// Alt+M, and the author's drag and dock code keeping a log in the page.
void addBar(QVPivora& root, QVPivoraDisplayModeConstants mode) {
  auto& bar = root.menuBar()->mutableValues();
  bar.DisplayMode = mode;
  bar.HoverColor = T("#ffffcc");
  bar.HoverTextColor = T("#0000ff");
  bar.SelectedColor = T("#cce0ff");
  bar.SelectedTextColor = T("#ff0000");
  bar.OnDragEnd = T("window.barLog.push('drag-end '+MenuBarLeft+','+MenuBarTop)");
  bar.OnDock = T("window.barLog.push('dock '+DockLocation+' '+MenuBarHeight)");
  bar.OnUnDock = T("window.barLog.push('undock')");
  root.mutableValues().AccessorKeyCode = 77;
  root.mutableValues().AccessorModifier = qvPivoraAccessorModifierAlt;
}

void writePage(const std::filesystem::path& file, QVPivora& root, std::int32_t type) {
  WideText style, script, markup;
  root.GenerateStyleSheet(&style);
  root.GenerateJavaScript(type, &script);
  root.GeneratePivora(type, &markup);
  const bool quirks = type == 7 || type == 8 || type == 10;
  const auto source = [](const char* id, const char* group, const char* side, const char* place) {
    return std::string("<a id=\"") + id + "\" href=\"#\" style=\"position:absolute;" + place +
           "\" onmouseover=\"qvpvShow('" + group + "','" + id + "','" + side +
           "')\" onmouseout=\"qvpvHide()\">" + id + "</a>\n";
  };
  std::ofstream page(file, std::ios::binary);
  page << (quirks ? "" : "<!DOCTYPE html>\n") << "<html><head><meta charset=\"utf-8\">\n<style type=\"text/css\">"
       << utf8(style) << "</style>\n<script type=\"text/javascript\">" << utf8(script)
       << "</script>\n</head>\n<body style=\"margin:0px\">\n"
       // The first source sits in a positioned box, so its offsets add up.
       << "<div style=\"position:absolute;left:60px;top:80px;padding:20px\">"
       << source("src", "File", "below", "left:20px;top:20px") << "</div>\n"
       << source("srcMid", "File", "below", "left:380px;top:260px")
       << source("srcRight", "File", "below", "right:0px;top:150px")
       << source("srcSide", "File", "right", "right:0px;top:300px")
       << source("srcBottom", "File", "below", "left:300px;bottom:4px")
       << source("srcLong", "Long", "below", "left:480px;top:10px")
       << "<select id=\"pageSelect\" style=\"position:absolute;left:90px;top:140px\"><option>A</option></select>\n";
  // A page starts its bar on load unless the script registers itself; a
  // vertical bar stands in a narrow column.
  const auto& bar = root.menuBar()->values();
  if (bar.DisplayMode != qvPivoraDisplayModeNone) {
    page << "<script>window.barLog=[];";
    if (!root.values().InsertHandlers) page << "window.addEventListener('load',function(){qvpvMenuBarInit();});";
    page << "</script>\n";
  }
  const bool column = bar.DisplayMode == qvPivoraDisplayModeVertical;
  page << (column ? "<div style=\"position:absolute;left:200px;top:200px;width:120px\">" : "") << utf8(markup)
       << (column ? "</div>" : "") << "\n</body></html>\n";
}

}  // namespace
}  // namespace pivora

int main(int argc, char** argv) {
  using namespace pivora;
  if (argc != 2) {
    std::fprintf(stderr, "usage: script_page_writer FOLDER\n");
    return 2;
  }
  installGenerators();
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  struct Scenario {
    const char* name;
    void (*apply)(QVPivora&);
    std::vector<std::int32_t> types;
  };
  const std::vector<std::int32_t> families = {5, 6, 10};
  const Scenario scenarios[] = {
      // A floating bar that drags and docks, registering its own start-up.
      // IE8 (type 12) in XHTML opens the groups without offsets.
      {"bar",
       [](QVPivora& r) {
         addBar(r, qvPivoraDisplayModeHorizontal);
         r.mutableValues().InsertHandlers = VARIANT_TRUE;
       },
       {5, 6, 10, 12}},
      // A bar in the page flow that opens its groups on mouse-over.
      {"bar-hover",
       [](QVPivora& r) {
         addBar(r, qvPivoraDisplayModeHorizontal);
         auto& bar = r.menuBar()->mutableValues();
         bar.ShowOnMouseOver = VARIANT_TRUE;
         bar.AbsoluteDragEnabled = VARIANT_FALSE;
         bar.AbsoluteDockEnabled = VARIANT_FALSE;
       },
       families},
      // A vertical bar whose buttons act on click rather than on mouse-down.
      {"bar-vertical",
       [](QVPivora& r) {
         addBar(r, qvPivoraDisplayModeVertical);
         r.mutableValues().AccessorModifier = qvPivoraAccessorModifierNone;
         for (const auto& group : r.groups()->members()) group->mutableValues().ClickOnMouseDown = VARIANT_FALSE;
       },
       families},
      // A tab strip whose Home tab is selected; Home and About have no items
      // and log their clicks.
      {"tabs",
       [](QVPivora& r) {
         addBar(r, qvPivoraDisplayModeHorizontal);
         auto& bar = r.menuBar()->mutableValues();
         bar.DisplayStyle = qvPivoraDisplayStyleTabStrip;
         bar.AbsoluteDragEnabled = VARIANT_FALSE;
         bar.AbsoluteDockEnabled = VARIANT_FALSE;
         addGroup(r, "Home")->mutableValues().OnMenuBarClick = T("window.barLog.push('tab Home')");
         addGroup(r, "About")->mutableValues().OnMenuBarClick = T("window.barLog.push('tab About')");
         r.mutableValues().GroupSelected = T("Home");
       },
       families},
      // Docked at the bottom from the start.
      {"bar-bottom",
       [](QVPivora& r) {
         addBar(r, qvPivoraDisplayModeHorizontal);
         r.menuBar()->mutableValues().AbsoluteDockState = qvPivoraAbsoluteDockStateBottom;
       },
       families},
      {"basic", [](QVPivora&) {}, families},
      {"stay-open", [](QVPivora& r) { r.mutableValues().HideOnMouseOut = VARIANT_FALSE; }, families},
      {"horizontal", [](QVPivora& r) { r.mutableValues().PopupMode = qvPivoraPopupModeHorizontal; }, families},
      // The IE extras that Chromium can show: IE10's opacity fade, shadows,
      // overlay frames, the clip of the scroll effect, select-box hiding.
      {"ie-fade",
       [](QVPivora& r) {
         r.mutableValues().Effect = qvPivoraEffectFade;
         r.mutableValues().ShadowEnabled = VARIANT_TRUE;
       },
       {14}},
      {"ie-scroll", [](QVPivora& r) { r.mutableValues().Effect = qvPivoraEffectScroll; }, {13}},
      {"ie-selects",
       [](QVPivora& r) {
         r.mutableValues().OverlayIEObjects = VARIANT_FALSE;
         r.mutableValues().HideSelectBoxes = VARIANT_TRUE;
       },
       {5}},
  };
  for (const Scenario& scenario : scenarios) {
    for (const std::int32_t type : scenario.types) {
      Ref<QVPivora> root = buildMenu();
      scenario.apply(*root);
      writePage(folder / (std::string(scenario.name) + "-" + std::to_string(type) + ".html"), *root, type);
    }
  }
  return 0;
}
