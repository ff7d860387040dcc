// The `pivora generate` and `pivora compile` commands, run as the real
// program on projects saved by the model.
#include <filesystem>
#include <vector>

#include "generate_fixture.h"
#include "run_program.h"

namespace pivora::testing {
namespace {

namespace fs = std::filesystem;

class PivoraCommands : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the name of the folder it
    // created.
    char pattern[] = "/tmp/pivora-cli-gen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    project = dir / "menu.pvs";
    QVPivoraGroup* group = addGroup(*root, "File");
    group->mutableValues().Caption = T("File");
    addItem(*group, "Open \"it\"")->mutableValues().URL = T("open.htm");
    root->menuBar()->mutableValues().DisplayStyle = qvPivoraDisplayStyleTabStrip;
  }
  void TearDown() override { fs::remove_all(dir); }

  void save() { ASSERT_EQ(root->SaveState(WideText::fromUtf8(project.string())), S_OK); }

  Outcome run(std::vector<std::string> args) { return runProgram(PIVORA_PROGRAM, std::move(args), dir); }

  fs::path dir;
  fs::path project;
};

// Every kind prints exactly what the model generates under the same
// switches and user agent.
TEST_F(PivoraCommands, GeneratePrintsTheTextAsGenerated) {
  save();
  const std::string file = project.string();
  auto expectSame = [&](std::vector<std::string> args, const std::string& expected) {
    // Puts the command and project path first, so args[2] is the kind named in failure messages.
    args.insert(args.begin(), {"generate", file});
    const Outcome outcome = run(args);
    EXPECT_EQ(outcome.status, 0) << args[2] << outcome.err;
    EXPECT_EQ(outcome.out, expected) << args[2];
  };
  expectSame({"markup", "5"}, markup(*root, 5));
  // Leaving out the type gives the same text as type 0.
  expectSame({"markup"}, markup(*root, 0));
  expectSame({"stylesheet"}, styleSheet(*root));
  expectSame({"script", "6"}, script(*root, 6));
  expectSame({"onload"}, "qvpvMenuBarInit()");
  expectSame({"onresize"}, "qvpvRefresh()");
  {
    // Sets the in-process switches to match --preview and --design, so the expected markup is
    // generated under the same conditions. The block then restores the switches.
    const Switches switches(true, true, false);
    expectSame({"markup", "7", "--preview", "--design"}, markup(*root, 7));
  }
  WideText include;
  {
    const Switches switches(false, false, true);
    // The expected text is for type 11 in compile mode. The command below asks for type 5 but sets
    // an MSIE 7 user agent, so its output must follow the user agent.
    EXPECT_EQ(root->GenerateIncludeScript(11, &include), S_OK);
  }
  expectSame({"include", "5", "--compile-mode", "--user-agent", "Mozilla/4.0 (compatible; MSIE 7.0)"}, include.toUtf8());
  expectSame({"detect", "--user-agent", "Opera/8.5"}, "8\n");
  // Without a user agent, detect prints -1.
  expectSame({"detect"}, "-1\n");
}

TEST_F(PivoraCommands, GenerateRefusesWrongArguments) {
  save();
  const std::string file = project.string();
  // Usage errors exit with status 2: a missing kind, an unknown kind, a non-numeric type, or an
  // extra argument.
  EXPECT_EQ(run({"generate", file}).status, 2);
  EXPECT_EQ(run({"generate", file, "html"}).status, 2);
  EXPECT_EQ(run({"generate", file, "markup", "five"}).status, 2);
  EXPECT_EQ(run({"generate", file, "markup", "5", "6"}).status, 2);
  // A type that parses but is refused exits with status 1, prints the failing code in hex on
  // stderr and writes nothing to stdout.
  const Outcome badType = run({"generate", file, "markup", "15"});
  EXPECT_EQ(badType.status, 1);
  EXPECT_NE(badType.err.find("0x80029C43"), std::string::npos);
  EXPECT_EQ(badType.out, "");
  EXPECT_EQ(run({"generate", (dir / "missing.pvs").string(), "markup"}).status, 1);
}

TEST_F(PivoraCommands, CompileWritesTheFilesAndReportsFailures) {
  // The backslash path is taken relative to the project's folder, giving dir/site/js.
  root->put_LocalCompilePath(WideText(u".\\site\\js"));
  save();
  const Outcome ok = run({"compile", project.string()});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out, "Compiling...\nDone\n");
  EXPECT_EQ(ok.err, "");
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir / "site" / "js")) files += entry.is_regular_file();
  EXPECT_EQ(files, 12u);

  fs::remove(dir / "site" / "js" / "snippets.txt");
  // A folder standing where snippets.txt goes makes that one write fail. Done is still printed,
  // but the status is 1 and the error goes to stderr.
  fs::create_directory(dir / "site" / "js" / "snippets.txt");
  const Outcome failedWrite = run({"compile", project.string()});
  EXPECT_EQ(failedWrite.status, 1);
  EXPECT_EQ(failedWrite.out, "Compiling...\nDone\n");
  EXPECT_EQ(failedWrite.err, "Error writing to destination file\n");

  // With an empty compile path, nothing is compiled and nothing is printed to stdout.
  root->put_LocalCompilePath(WideText(u""));
  save();
  const Outcome nothing = run({"compile", project.string()});
  EXPECT_EQ(nothing.status, 1);
  EXPECT_EQ(nothing.out, "");
  EXPECT_NE(nothing.err.find("Nothing was compiled"), std::string::npos);
}

}  // namespace
}  // namespace pivora::testing
