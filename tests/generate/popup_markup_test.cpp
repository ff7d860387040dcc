// The popup groups of the menu markup, against golden files, and the rules
// around them: type checks, the browser override, banners, failures.
#include "generate_fixture.h"

namespace pivora::testing {
namespace {

class PopupMarkup : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    root->menuBar()->mutableValues().DisplayMode = qvPivoraDisplayModeNone;
    root->mutableValues().BorderSize = 0;
  }
  QVPivora::Values& r() { return root->mutableValues(); }
};

// File's second item opens the first nested group (key 0), Edit's the second
// (key 1): the counter runs over the whole page and each nested box follows
// its parent's. The nested box highlights its opening item (File_1, depth 1)
// on mouse-over; the opening item passes the nested key to ST. Only items
// with a URL get an onclick (final output keeps URLs as they are).
TEST_F(PopupMarkup, NestedGroupsAreNumberedAcrossThePage) {
  const Switches switches(false, false, false);
  r().PopupIcon = T("arrow.gif");
  root->mutableProjectSettings().ServerImagePath = T("/img/");
  QVPivoraGroup* file = addGroup(*root, "File");
  addItem(*file, "New")->mutableValues().URL = T("new.htm");
  addItem(*addNested(*addItem(*file, "Open")), "Recent")->mutableValues().URL = T("r.htm");
  QVPivoraGroup* edit = addGroup(*root, "Edit");
  addItem(*edit, "Cut");
  addItem(*addNested(*addItem(*edit, "Paste")), "Special");
  EXPECT_TRUE(matchesGolden("popup_nested_keys_ie6.txt", markup(*root, qvPivoraGenerateIE6DHTML)));
}

// Dividers count in the positions (the first normal item is G_1). A divider
// gets KN 3, NHM('space'), its alignment in lower case, colour, background
// image, height and image. A disabled item uses NHM, has no onclick despite
// its URL, shows its disabled icon and wraps its caption in the Dis span.
// The third item carries the status text and the author's handlers, its
// CSS class span, and is shortened to MaxTextLength characters plus "...".
TEST_F(PopupMarkup, DividersDisabledItemsAndCaptions) {
  const Switches switches(true, false, false);
  r().BorderSize = 1;
  r().AccessorKeyCode = 76;
  r().MaxTextLength = 8;
  r().HideTimer = 500;
  QVPivoraGroup* group = addGroup(*root, "G");
  auto& divider = addDivider(*group)->mutableValues();
  divider.DividerImage = T("line.gif");
  divider.DividerImageAlignment = T("Center");
  divider.DividerHeight = 2;
  divider.DividerBackgroundImage = T("dbg.gif");
  auto& disabled = addItem(*group, "Disabled")->mutableValues();
  disabled.Enabled = 0;
  disabled.URL = T("x.htm");
  disabled.IconImage = T("ico.gif");
  disabled.DisabledIconImage = T("dis.gif");
  auto& rich = addItem(*group, "A rather long caption")->mutableValues();
  rich.CssClass = T("hot");
  rich.StatusBar = T("Go there");
  rich.OnMouseOver = T("a()");
  rich.OnMouseOut = T("b()");
  rich.OnClick = T("go()");
  EXPECT_TRUE(matchesGolden("popup_dividers_disabled_ie7.txt", markup(*root, qvPivoraGenerateIE7DHTML)));
}

// Mozilla's forms: the user-select style on the box, icon lookups through
// getElementById, handlers without the final semicolon, the 1-wide icon
// cell, the icon padding as a margin, and the divider spacer image.
TEST_F(PopupMarkup, MozillaIconsAndDividers) {
  const Switches switches(true, false, false);
  r().ClearPixelImage = T("c.gif");
  root->mutableProjectSettings().ServerImagePath = T("/i/");
  QVPivoraGroup* group = addGroup(*root, "M");
  auto& save = addItem(*group, "Save")->mutableValues();
  save.IconImage = T("s.gif");
  save.SelectedIconImage = T("s2.gif");
  save.IconWidth = 16;
  save.IconHeight = 15;
  save.IconPaddingRight = 4;
  save.OnClick = T("save()");
  addDivider(*group)->mutableValues().DividerImageAlignment = Text();
  auto& link = addItem(*group, "Link")->mutableValues();
  link.URL = T("l.htm");
  link.IconImage = T("l.gif");
  EXPECT_TRUE(matchesGolden("popup_icons_mozilla.txt", markup(*root, qvPivoraGenerateMoz1DHTML)));
}

// The frame colours fall back to the root's when the group's are empty or
// "Inherited" in any letter case; the popup background image is the root's.
// Items resolve colours and images item, group, root; markers appear only
// where the item or group says something of its own.
TEST_F(PopupMarkup, InheritedColoursAndImages) {
  const Switches switches(true, false, false);
  r().BorderSize = 2;
  r().BackgroundImage = T("root.gif");
  r().SelectedHighlightColor = T("#aaaaaa");
  QVPivoraGroup* group = addGroup(*root, "O");
  auto& g = group->mutableValues();
  g.OuterHighlightColor = T("#111111");
  g.OuterShadowColor = T("INHERITED");
  g.InnerShadowColor = T("");
  g.BackgroundColor = T("#eeeeee");
  g.SelectedColor = T("inherited");
  addItem(*group, "Plain");
  auto& own = addItem(*group, "Own")->mutableValues();
  own.BackgroundColor = T("");
  own.BackgroundImage = T("ibg.gif");
  own.SelectedBackgroundImage = T("sel.gif");
  own.SelectedHighlightColor = T("#ff0000");
  own.SelectedShadowColor = T("");
  own.SelectedColor = T("#00ff00");
  auto& bare = addItem(*group, "NoBorder")->mutableValues();
  bare.SelectedHighlightColor = T("");
  bare.SelectedShadowColor = T("");
  EXPECT_TRUE(matchesGolden("popup_inheritance_opera7.txt", markup(*root, qvPivoraGenerateOp7DHTML)));
}

// Horizontal popups put the items in one row (cells instead of rows, the
// divider's size becomes a width); Internet Explorer 8 with XHTML parks the
// box off screen; the two scroll buttons follow the box.
TEST_F(PopupMarkup, HorizontalPopupWithScrollButtons) {
  const Switches switches(true, false, false);
  r().PopupMode = qvPivoraPopupModeHorizontal;
  r().ScrollEnabled = -1;
  r().ScrollUpEnabledImage = T("up.gif");
  r().ScrollDownEnabledImage = T("down.gif");
  root->mutableProjectSettings().ServerImagePath = T("s/");
  QVPivoraGroup* group = addGroup(*root, "H");
  addItem(*group, "One");
  addDivider(*group)->mutableValues().DividerHeight = 3;
  addItem(*group, "Two");
  EXPECT_TRUE(matchesGolden("popup_horizontal_scroll_ie8.txt", markup(*root, qvPivoraGenerateIE8DHTML)));
}

// Design output neutralises the item; compile mode makes the same menu final
// output again.
TEST_F(PopupMarkup, DesignOutputAgainstCompileOutput) {
  r().ClearPixelImage = T("c.gif");
  root->mutableProjectSettings().LocalImagePath = T("local/");
  root->mutableProjectSettings().ServerImagePath = T("server/");
  auto& item = addItem(*addGroup(*root, "D"), "Go")->mutableValues();
  item.URL = T("go.htm");
  item.OnClick = T("run()");
  item.OnMouseOver = T("over()");
  item.OnMouseOut = T("out()");
  item.IconImage = T("g.gif");
  item.IconPaddingRight = 3;
  {
    const Switches design(false, true, false);
    EXPECT_TRUE(matchesGolden("popup_design_output_ie6.txt", markup(*root, qvPivoraGenerateIE6DHTML)));
  }
  const Switches compile(false, true, true);
  EXPECT_TRUE(matchesGolden("popup_compile_output_ie6.txt", markup(*root, qvPivoraGenerateIE6DHTML)));
}

TEST_F(PopupMarkup, TypesOutsideTheRangeAreRefused) {
  for (const std::int32_t type : {-1, 15}) {
    WideText text = WideText(u"stale");
    EXPECT_EQ(root->GeneratePivora(type, &text), QV_E_INVALID_TYPE) << type;
    EXPECT_EQ(root->GenerateJavaScript(type, &text), QV_E_INVALID_TYPE) << type;
    EXPECT_EQ(root->GenerateIncludeScript(type, &text), QV_E_INVALID_TYPE) << type;
  }
  root->mutableValues().UserAgent = T("Mozilla/4.0 (compatible; MSIE 7.0)");
  WideText text;
  EXPECT_EQ(root->GenerateJavaScript(15, &text), QV_E_INVALID_TYPE);
}

// The unnamed types and the fall-back write no popups: the banners and the
// empty container only.
TEST_F(PopupMarkup, UnnamedAndFallbackTypesWriteNoPopups) {
  const Switches switches(false, false, false);
  addItem(*addNested(*addItem(*addGroup(*root, "File"), "Open")), "Recent");
  const std::string empty =
      "\r\n<!-- Quorvel Pivora for ASP -->\r\n<!-- Menu markup: popup groups, then the menu bar -->\r\n"
      "<div class=\"qvpvReset\"></div>\r\n<!-- End Pivora -->\r\n";
  for (const std::int32_t type : {0, 1, 2, 3, 4, 9}) EXPECT_EQ(markup(*root, type), empty) << type;
}

// With the user agent of Internet Explorer 8 every request generates for
// type 12; an unknown browser keeps the request; an old Opera gets type 0.
TEST_F(PopupMarkup, UserAgentOverridesTheRequestedType) {
  const Switches switches(true, false, false);
  addItem(*addGroup(*root, "A"), "a");
  const std::string ie8 = markup(*root, qvPivoraGenerateIE8DHTML);
  const std::string ie6 = markup(*root, qvPivoraGenerateIE6DHTML);
  const std::string none = markup(*root, qvPivoraGenerateNone);
  ASSERT_NE(ie8, ie6);
  const struct {
    const char* agent;
    std::int32_t requested;
    const std::string& expected;
  } cases[] = {
      {"Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.1)", qvPivoraGenerateIE6DHTML, ie8},
      {"Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.1)", qvPivoraGenerateNone, ie8},
      {"Mozilla/4.0 (compatible; MSIE 5.5; Windows 98)", qvPivoraGenerateIE6DHTML, ie6},
      {"Opera/6.05 (Windows 2000; U)", qvPivoraGenerateIE8DHTML, none},
  };
  for (const auto& c : cases) {
    r().UserAgent = T(c.agent);
    EXPECT_EQ(markup(*root, c.requested), c.expected) << c.agent;
  }
}

// A top-level group without an ID fails the whole call, with no text.
TEST_F(PopupMarkup, GroupWithoutIdFailsTheCall) {
  addItem(*addGroup(*root, "Good"), "a");
  addItem(*addGroup(*root, ""), "b");
  addGroup(*root, "Absent")->mutableValues().ID = Text();
  for (const std::int32_t type : {0, 5, 6, 7}) {
    WideText text(u"stale");
    EXPECT_EQ(root->GeneratePivora(type, &text), E_FAIL) << type;
    EXPECT_TRUE(text.isNull()) << type;
  }
}

// A divider never opens a group: one that holds a nested group (possible
// through the object model) writes no box for it and does not break the
// numbering of the real nested groups.
TEST_F(PopupMarkup, NestedGroupUnderADividerIsLeftOut) {
  const Switches switches(true, false, false);
  QVPivoraGroup* group = addGroup(*root, "G");
  QVPivoraItem* divider = addItem(*group, "x");
  addItem(*addNested(*divider), "hidden");
  divider->mutableValues().Style = qvPivoraStyleDivider;
  addItem(*addNested(*addItem(*group, "Open")), "shown");
  const std::string text = markup(*root, qvPivoraGenerateIE6DHTML);
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  EXPECT_NE(text.find("<div id=\"qvpvPop0\" class=\"qvpvPB\" onselectstart=\"return false;\" "
                      "onmouseover=\"qvpvHiI('G_1',1);\">"),
            std::string::npos);
  EXPECT_EQ(text.find("qvpvPop1"), std::string::npos);
}

// An empty prefix leaves every name bare; another prefix replaces "qvpv"
// everywhere, so two menus can share a page.
TEST_F(PopupMarkup, PrefixGoesBeforeEveryName) {
  const Switches switches(true, false, false);
  addItem(*addGroup(*root, "12"), "a");
  const std::string standard = markup(*root, qvPivoraGenerateIE6DHTML);
  r().GeneratedPrefix = T("");
  const std::string bare = markup(*root, qvPivoraGenerateIE6DHTML);
  EXPECT_NE(bare.find("<div id=\"Pop12\" class=\"PB\""), std::string::npos);
  EXPECT_EQ(bare.find("qvpv"), std::string::npos);
  r().GeneratedPrefix = T("m2_");
  std::string renamed = markup(*root, qvPivoraGenerateIE6DHTML);
  for (std::size_t at; (at = renamed.find("m2_")) != std::string::npos;) renamed.replace(at, 3, "qvpv");
  EXPECT_EQ(renamed, standard);
}

// Captions are counted in characters, not bytes, when shortened.
TEST_F(PopupMarkup, ShortenedCaptionsCountCharacters) {
  const Switches switches(true, false, false);
  r().MaxTextLength = 3;
  QVPivoraGroup* group = addGroup(*root, "G");
  addItem(*group, "\xc3\xa9t\xc3\xa9s");  // 4 characters, 6 bytes
  addItem(*group, "\xc3\xa9t\xc3\xa9");   // 3 characters: whole
  const std::string text = markup(*root, qvPivoraGenerateIE6DHTML);
  EXPECT_NE(text.find(">\xc3\xa9t\xc3\xa9...</td>"), std::string::npos);
  EXPECT_NE(text.find(">\xc3\xa9t\xc3\xa9</td>"), std::string::npos);
}

}  // namespace
}  // namespace pivora::testing
