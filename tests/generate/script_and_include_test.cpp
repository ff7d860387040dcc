// The client script's frame and stub, and the include script that combines
// style sheet, script and markup.
#include "generate_fixture.h"

namespace pivora::testing {
namespace {

class ScriptAndInclude : public GeneratorTest {};

const std::string kStub =
    "var qvpvDetectedBrowser='None';function qvpvShow(){}function qvpvShowInFrame(){}function qvpvHide(){}"
    "function qvpvHideNow(){}function qvpvHideSelectBox(){}function qvpvRefresh(){}function qvpvMenuBarInit(){}";
const std::string kBuildLine = "// Build 100 - Copyright Quorvel. All rights reserved.\r\n";

// The stub is the same whatever the menu holds; it ends without a line
// break. Compile mode names the studio, preview mode drops both banner lines
// and keeps the comment opening.
TEST_F(ScriptAndInclude, StubScriptForTypeZero) {
  root->mutableValues().Effect = qvPivoraEffectFade;
  {
    const Switches switches(false, false, false);
    EXPECT_EQ(script(*root, 0), "\r\n<!--\r\n// Quorvel Pivora for ASP - Drop Through Script\r\n" + kBuildLine + kStub +
                                    "\r\n//-->");
  }
  {
    const Switches switches(false, false, true);
    EXPECT_EQ(script(*root, 0), "\r\n<!--\r\n// Quorvel Pivora Studio - Drop Through Script\r\n" + kBuildLine + kStub +
                                    "\r\n//-->");
  }
  const Switches switches(true, false, false);
  EXPECT_EQ(script(*root, 0), "\r\n<!--\r\n" + kStub + "\r\n//-->");
}

TEST_F(ScriptAndInclude, UnnamedTypesHaveAnEmptyScript) {
  for (const std::int32_t type : {1, 2, 3, 4, 9}) EXPECT_EQ(script(*root, type), "") << type;
}

// Each family's script sits in the frame with its family's banner.
TEST_F(ScriptAndInclude, FamilyFrames) {
  const Switches switches(false, false, false);
  const struct {
    std::int32_t type;
    const char* family;
  } cases[] = {{5, "IE6 thru 10 DHTML"}, {11, "IE6 thru 10 DHTML"}, {14, "IE6 thru 10 DHTML"},
               {6, "Moz1 DHTML"},        {7, "Op7/8/9 DHTML"},      {10, "Op7/8/9 DHTML"}};
  for (const auto& c : cases) {
    const std::string text = script(*root, c.type);
    EXPECT_TRUE(text.starts_with("\r\n<!--\r\n// Quorvel Pivora for ASP - " + std::string(c.family) + " Script\r\n" +
                                 kBuildLine))
        << c.type;
    EXPECT_TRUE(text.ends_with("\r\n//-->\r\n")) << c.type;
  }
}

TEST_F(ScriptAndInclude, EventSnippetsFollowThePrefix) {
  WideText text;
  EXPECT_EQ(root->GenerateOnLoadEvent(&text), S_OK);
  EXPECT_EQ(utf8(text), "qvpvMenuBarInit()");
  root->mutableValues().GeneratedPrefix = T("m_");
  EXPECT_EQ(root->GenerateOnResizeEvent(&text), S_OK);
  EXPECT_EQ(utf8(text), "m_Refresh()");
}

// The expected escaping, written out for the test.
std::string escapedForScript(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\'': out += "\\'"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

std::string includeScript(QVPivora& root, std::int32_t type) {
  WideText text;
  EXPECT_EQ(root.GenerateIncludeScript(type, &text), S_OK);
  return utf8(text);
}

// Style element, script, markup: each part as its own operation gives it,
// the style sheet and markup escaped inside document.write strings.
TEST_F(ScriptAndInclude, IncludeScriptCombinesTheThreeParts) {
  const Switches switches(false, false, false);
  auto& item = addItem(*addGroup(*root, "File"), "Say \"hi\"")->mutableValues();
  item.OnClick = T("alert('x\\y')");
  const std::string expected = "document.write(\"<style type=\\\"text/css\\\">" + escapedForScript(styleSheet(*root)) +
                               "</style>\");\r\n" + script(*root, 5) + "\r\ndocument.write(\"" +
                               escapedForScript(markup(*root, 5)) + "\");\r\n";
  EXPECT_EQ(includeScript(*root, 5), expected);
  EXPECT_NE(expected.find("alert(\\'x\\\\y\\')"), std::string::npos);
}

// In compile mode the loader carries the style sheet, so the include script
// starts with the client script.
TEST_F(ScriptAndInclude, IncludeScriptInCompileModeHasNoStyleSheet) {
  const Switches switches(false, false, true);
  addItem(*addGroup(*root, "File"), "a");
  EXPECT_EQ(includeScript(*root, 7),
            script(*root, 7) + "\r\ndocument.write(\"" + escapedForScript(markup(*root, 7)) + "\");\r\n");
  EXPECT_TRUE(includeScript(*root, 7).starts_with("\r\n<!--"));
}

// An empty script (unnamed types) is left out together with its line end;
// the user agent's browser replaces the requested type in every part.
TEST_F(ScriptAndInclude, IncludeScriptPartsFollowTheirOperations) {
  const Switches switches(false, false, true);
  addItem(*addGroup(*root, "File"), "a");
  EXPECT_EQ(includeScript(*root, 3), "document.write(\"" + escapedForScript(markup(*root, 3)) + "\");\r\n");
  const std::string ie7 = includeScript(*root, 11);
  root->mutableValues().UserAgent = T("Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1)");
  EXPECT_EQ(includeScript(*root, 0), ie7);
  EXPECT_EQ(includeScript(*root, 6), ie7);
}

// A failing part is skipped without failing the include script.
TEST_F(ScriptAndInclude, FailingMarkupIsLeftOut) {
  const Switches switches(false, false, true);
  addGroup(*root, "");
  EXPECT_EQ(includeScript(*root, 5), script(*root, 5) + "\r\n");
}

}  // namespace
}  // namespace pivora::testing
