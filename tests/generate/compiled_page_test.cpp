// The compiled files in a real browser: a page that includes only the
// loader gets the style sheet and the include script of the browser the
// loader detects, and the menu's markup ends up in the document.
#include <filesystem>

#include "generate/compile/compile.h"
#include "generate_fixture.h"
#include "run_program.h"

namespace pivora::testing {
namespace {

namespace fs = std::filesystem;

struct SilentReporter : CompileReporter {
  void status(std::string_view) override {}
  void message(std::string_view, MessageIcon) override {}
};

class CompiledPage : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    char pattern[] = "/tmp/pivora-page-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    auto& settings = root->mutableProjectSettings();
    settings.LocalCompilePath = T(".");
    settings.ServerIncludePath = T(".");
    QVPivoraGroup* group = addGroup(*root, "File");
    group->mutableValues().Caption = T("File");
    group->mutableValues().DownLevelURL = T("down.htm");
    addItem(*group, "Say \"hi\" \\ there")->mutableValues().URL = T("hi.htm");
    SilentReporter reporter;
    ASSERT_EQ(compileProject(*root, (dir / "menu.pvs").string(), {true, false}, reporter), CompileResult::Written);
    std::ofstream(dir / "page.htm") << "<html><head><title>menu</title></head><body>\n"
                                       "<script type=\"text/javascript\" src=\"loader.js\"></script>\n"
                                       "</body></html>\n";
  }
  void TearDown() override { fs::remove_all(dir); }

  // The document as the browser built it, for a visitor with `userAgent`.
  std::string pageAs(const std::string& userAgent) {
    std::vector<std::string> args{"--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + (dir / "profile").string(),
                                  "--dump-dom"};
    if (!userAgent.empty()) args.push_back("--user-agent=" + userAgent);
    args.push_back("file://" + (dir / "page.htm").string());
    const Outcome outcome = runProgram("/usr/bin/chromium", args, dir);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return outcome.out;
  }

  fs::path dir;
};

TEST_F(CompiledPage, LoaderPicksTheFileOfTheDetectedBrowser) {
  ASSERT_TRUE(fs::exists("/usr/bin/chromium")) << "scripts/install-deps.sh installs chromium";
  const struct {
    const char* userAgent;
    const char* marker;  // written only by the markup of the expected family
  } cases[] = {
      // Chromium reports navigator.product "Gecko": the Mozilla family.
      {"", "class=\"qvpvPB\" style=\"-moz-user-select:none;-webkit-user-select:none;\""},
      {"Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.1)",
       "onselectstart=\"return false;\" style=\"left:-2500px;top:-2500px;display:block;\""},
      {"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)", "class=\"qvpvPB\" onselectstart=\"return false;\">"},
      {"Opera/9.80 (Windows NT 6.1; U; en)", "class=\"qvpvPB\" unselectable=\"on\""},
      {"Opera/6.05 (Windows 2000; U)", "<a href=\"down.htm\">"},
  };
  for (const auto& c : cases) {
    const std::string dom = pageAs(c.userAgent);
    EXPECT_NE(dom.find(c.marker), std::string::npos) << c.userAgent << "\n" << dom;
    EXPECT_NE(dom.find(".qvpvReset * {margin:0px;padding:0px;}"), std::string::npos) << c.userAgent;
  }
  // The escaped caption arrives intact.
  EXPECT_NE(pageAs("").find("Say \"hi\" \\ there"), std::string::npos);
}

}  // namespace
}  // namespace pivora::testing
