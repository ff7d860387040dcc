// The menu bar of the markup, per display mode and browser family. The
// golden files hold the bar alone: the markup with the bar minus the same
// markup without it (the popups are identical).
#include "generate_fixture.h"

namespace pivora::testing {
namespace {

class MenuBarMarkup : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    root->mutableValues().BorderSize = 0;
    root->mutableValues().ClearPixelImage = T("c.gif");
    root->mutableProjectSettings().ServerImagePath = T("/s/");
    root->mutableProjectSettings().LocalImagePath = T("/l/");
  }
  QVPivoraMenuBar::Values& bar() { return root->menuBar()->mutableValues(); }
  QVPivoraGroup* groupWithItem(const char* id) {
    QVPivoraGroup* group = addGroup(*root, id);
    group->mutableValues().Caption = T(id);
    addItem(*group, "a");
    return group;
  }
  // The bar's markup, checked to sit between the popups and the end of the
  // container.
  std::string barMarkup(std::int32_t type) {
    const std::string withBar = markup(*root, type);
    const std::int32_t mode = bar().DisplayMode;
    bar().DisplayMode = qvPivoraDisplayModeNone;
    const std::string without = markup(*root, type);
    bar().DisplayMode = mode;
    const std::size_t popups = without.size() - 6;  // before the closing "</div>"
    EXPECT_EQ(withBar.compare(0, popups, without, 0, popups), 0);
    EXPECT_TRUE(withBar.ends_with("</div>"));
    return withBar.substr(popups, withBar.size() - without.size());
  }
};

// Docking and dragging on: dock placeholder, a bar sized to its content,
// the handle, the overlay frame one below the root's z-index. The three
// button kinds: a group with items opening on mouse-down, a group without
// items acting at once with its own click action on click, and a group with
// items and a click action guarded by BCS. Hidden is left off the bar.
TEST_F(MenuBarMarkup, InternetExplorerHorizontal) {
  const Switches switches(true, false, false);
  groupWithItem("File");
  auto& home = addGroup(*root, "Home")->mutableValues();
  home.Caption = T("[home]");
  home.IconImage = T("h.gif");
  home.IconWidth = 16;
  home.IconHeight = 16;
  home.IconToolTip = T("Home page");
  home.IconPaddingRight = 2;
  home.ClickOnMouseDown = 0;
  home.OnMenuBarClick = T("go('home')");
  groupWithItem("Hidden")->mutableValues().ShowMenuBarItem = 0;
  auto& empty = groupWithItem("Empty")->mutableValues();
  empty.Caption = T("");
  empty.OnMenuBarClick = T("log()");
  EXPECT_TRUE(matchesGolden("bar_ie6_horizontal.txt", barMarkup(qvPivoraGenerateIE6DHTML)));
}

// Later Internet Explorers in XHTML: the inner box sizes itself, the handle
// has no style; in final output it holds a spacer (10 high for IE 10), in
// design output it is a div.
TEST_F(MenuBarMarkup, LaterInternetExplorerHandle) {
  root->mutableValues().OverlayIEObjects = 0;
  bar().AbsoluteDockEnabled = 0;
  bar().BackgroundColor = T("Transparent");
  bar().ShowOnMouseOver = -1;
  groupWithItem("A");
  {
    const Switches final(true, false, false);
    EXPECT_TRUE(matchesGolden("bar_ie10_xhtml.txt", barMarkup(qvPivoraGenerateIE10DHTML)));
  }
  const Switches design(true, true, false);
  EXPECT_TRUE(matchesGolden("bar_ie8_design.txt", barMarkup(qvPivoraGenerateIE8DHTML)));
}

TEST_F(MenuBarMarkup, OperaTabStrip) {
  const Switches switches(true, false, false);
  bar().DisplayStyle = qvPivoraDisplayStyleTabStrip;
  groupWithItem("A");
  auto& b = addGroup(*root, "B")->mutableValues();
  b.Caption = T("B");
  b.OnMenuBarClick = T("b()");
  EXPECT_TRUE(matchesGolden("bar_opera9_tabstrip.txt", barMarkup(qvPivoraGenerateOp9DHTML)));
}

TEST_F(MenuBarMarkup, MozillaFixedAndDocking) {
  const Switches switches(true, false, false);
  auto& a = groupWithItem("A")->mutableValues();
  EXPECT_TRUE(matchesGolden("bar_mozilla_docking.txt", barMarkup(qvPivoraGenerateMoz1DHTML)));
  bar().AbsoluteDockEnabled = 0;
  bar().AbsoluteDragEnabled = 0;
  bar().BackgroundColor = T("");
  a.IconImage = T("a.gif");
  a.IconPaddingRight = 5;
  a.IconToolTip = T("tip");
  EXPECT_TRUE(matchesGolden("bar_mozilla_fixed.txt", barMarkup(qvPivoraGenerateMoz1DHTML)));
}

// One vertical button per family; the caption sits in its own cell. In
// design output the width is left to the page; HTML 4.01 quirks (doc type
// 1) takes the full width.
TEST_F(MenuBarMarkup, VerticalPerFamily) {
  bar().DisplayMode = qvPivoraDisplayModeVertical;
  groupWithItem("A");
  {
    const Switches final(true, false, false);
    EXPECT_TRUE(matchesGolden("bar_vertical_ie6.txt", barMarkup(qvPivoraGenerateIE6DHTML)));
    EXPECT_TRUE(matchesGolden("bar_vertical_opera7.txt", barMarkup(qvPivoraGenerateOp7DHTML)));
    root->mutableValues().DocType = qvPivoraDocTypeHTML401Quirks;
    EXPECT_NE(barMarkup(qvPivoraGenerateIE6DHTML).find("padding-right:7px;width:100%\">"), std::string::npos);
  }
  {
    const Switches design(true, true, false);
    EXPECT_NE(barMarkup(qvPivoraGenerateIE6DHTML).find("padding-right:7px;\">"), std::string::npos);
  }
  const Switches final(true, false, false);
  bar().BackgroundColor = T("");
  EXPECT_TRUE(matchesGolden("bar_vertical_mozilla.txt", barMarkup(qvPivoraGenerateMoz1DHTML)));
}

// The down-level bar: a frame of coloured cells around plain links, the
// popups left out entirely.
TEST_F(MenuBarMarkup, FallbackFrames) {
  const Switches switches(true, false, false);
  auto& a = groupWithItem("A")->mutableValues();
  a.DownLevelURL = T("a.htm");
  a.IconImage = T("i.gif");
  a.IconHeight = 10;
  a.IconToolTip = T("t");
  a.IconPaddingRight = 2;
  groupWithItem("B")->mutableValues().DownLevelURL = T("b.htm");
  EXPECT_TRUE(matchesGolden("fallback_horizontal_border2.txt", markup(*root, qvPivoraGenerateNone)));

  root->groups()->Clear();
  groupWithItem("A")->mutableValues().DownLevelURL = T("a.htm");
  bar().DisplayMode = qvPivoraDisplayModeVertical;
  bar().BorderSize = 1;
  EXPECT_TRUE(matchesGolden("fallback_vertical_border1.txt", markup(*root, qvPivoraGenerateNone)));

  bar().BorderSize = 0;
  EXPECT_EQ(markup(*root, qvPivoraGenerateNone),
            "<div class=\"qvpvReset\"><table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">"
            "<tr><td bgcolor=\"#d4d0c8\" width=\"100%\"><table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\" "
            "border=\"0\"><tr><td width=\"100%\">&nbsp;&nbsp;<a href=\"a.htm\"><font color=\"#000000\" "
            "face=\"arial,helvetica,sans-serif\">A</font></a>&nbsp;&nbsp;</td></tr></table></td></tr></table></div>");
}

// Display mode None and the unnamed types write no bar.
TEST_F(MenuBarMarkup, NoBarWithoutDisplayModeOrForUnnamedTypes) {
  const Switches switches(true, false, false);
  groupWithItem("A");
  for (const std::int32_t type : {1, 2, 3, 4, 9}) EXPECT_EQ(barMarkup(type), "") << type;
  bar().DisplayMode = qvPivoraDisplayModeNone;
  EXPECT_EQ(markup(*root, qvPivoraGenerateNone), "<div class=\"qvpvReset\"></div>");
}

// Design output leaves the author's click action out of the bar.
TEST_F(MenuBarMarkup, DesignOutputDropsClickActions) {
  auto& a = groupWithItem("A")->mutableValues();
  a.OnMenuBarClick = T("track()");
  const Switches design(true, true, false);
  const std::string text = barMarkup(qvPivoraGenerateIE6DHTML);
  EXPECT_EQ(text.find("track()"), std::string::npos);
  EXPECT_NE(text.find("onmousedown=\"qvpvBD(this.id, 'A');\""), std::string::npos);
}

}  // namespace
}  // namespace pivora::testing
