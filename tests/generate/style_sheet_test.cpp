#include "generate_fixture.h"

namespace pivora::testing {
namespace {

class StyleSheet : public GeneratorTest {
 protected:
  QVPivoraMenuBar::Values& bar() { return root->menuBar()->mutableValues(); }
};

TEST_F(StyleSheet, DefaultMenu) { EXPECT_TRUE(matchesGolden("style_default_horizontal.txt", styleSheet(*root))); }

TEST_F(StyleSheet, FixedBarWithScrolling) {
  bar().AbsoluteDockEnabled = 0;
  bar().AbsoluteDragEnabled = 0;
  bar().BorderSize = 0;
  auto& r = root->mutableValues();
  r.ScrollEnabled = -1;
  r.ZIndex = 500;
  r.MouseCursor = T("pointer");
  r.SelectedHighlightColor = T("#aaaaaa");
  r.BackgroundColor = T("#eeeeee");
  EXPECT_TRUE(matchesGolden("style_fixed_bar_scroll.txt", styleSheet(*root)));
}

TEST_F(StyleSheet, VerticalBar) {
  bar().DisplayMode = qvPivoraDisplayModeVertical;
  bar().BorderSize = 1;
  EXPECT_TRUE(matchesGolden("style_vertical_border1.txt", styleSheet(*root)));
}

// Docking alone brings the borders back whatever the border size says.
TEST_F(StyleSheet, DockingForcesBarBorders) {
  bar().BorderSize = 0;
  bar().AbsoluteDragEnabled = 0;
  const std::string text = styleSheet(*root);
  EXPECT_NE(text.find("Btns{position:absolute;z-index:999;text-align:left;top:0px;left:0px;background-color:#d4d0c8;"
                      "border-top:solid #d4d0c8 1px;"),
            std::string::npos);
  EXPECT_NE(text.find("IBr{background-color:#d4d0c8;border-top:solid #ffffff 1px;"), std::string::npos);
  EXPECT_NE(text.find("cursor:default;width:auto;}"), std::string::npos);
}

// Without a menu bar the sheet holds the item rules only; the sheet does
// not depend on the switches.
TEST_F(StyleSheet, NoMenuBarRules) {
  bar().DisplayMode = qvPivoraDisplayModeNone;
  const std::string full = readGolden("style_default_horizontal.txt");
  const std::string items = full.substr(full.find("\r\n.qvpvItm "));
  EXPECT_EQ(styleSheet(*root), "\r\n.qvpvReset * {margin:0px;padding:0px;}" + items);
  const Switches switches(true, true, true);
  EXPECT_EQ(styleSheet(*root), "\r\n.qvpvReset * {margin:0px;padding:0px;}" + items);
}

// ZIndex is unchecked: the popups' z-index wraps around in 32 bits instead
// of overflowing.
TEST_F(StyleSheet, LargestZIndexWraps) {
  root->mutableValues().ZIndex = 2147483647;
  EXPECT_NE(styleSheet(*root).find("display:none;z-index:-2147482649;text-align:left;}"), std::string::npos);
}

}  // namespace
}  // namespace pivora::testing
