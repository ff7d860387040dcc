// The compile end to end in a temporary folder: files, folders, reporting,
// refused names and the generation switches around it.
#include "generate/compile/compile.h"

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "generate/text_builder.h"
#include "generate_fixture.h"
#include "run_program.h"

namespace pivora::testing {
namespace {

namespace fs = std::filesystem;

// Records what a person would see.
struct RecordingReporter : CompileReporter {
  std::vector<std::string> events;
  std::function<void()> onEditSettings;
  void status(std::string_view text) override { events.push_back("status: " + std::string(text)); }
  void message(std::string_view text, MessageIcon icon) override {
    const char* kind = icon == MessageIcon::Error ? "error: " : icon == MessageIcon::Warning ? "warning: " : "info: ";
    events.push_back(kind + std::string(text));
  }
  void editProjectSettings() override {
    events.push_back("settings dialog");
    if (onEditSettings) onEditSettings();
  }
};

const char* const kIncludeFiles[] = {"ie6.js", "ie7.js", "ie8.js", "ie9.js", "ie10.js",
                                     "moz1.js", "op7.js", "op8.js", "op9.js", "fallback.js"};
constexpr std::int32_t kIncludeTypes[] = {5, 11, 12, 13, 14, 6, 7, 8, 10, 0};

class Compile : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    char pattern[] = "/tmp/pivora-compile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    temp = pattern;
    fs::create_directories(temp / "proj");
    project = (temp / "proj" / "menu.pvs").string();
    settings().LocalCompilePath = T(".");
    settings().ServerIncludePath = T("/includes");
    addItem(*addGroup(*root, "File"), "Open \"it\"")->mutableValues().URL = T("open.htm");
  }
  void TearDown() override { fs::remove_all(temp); }

  QVPivora::ProjectSettings& settings() { return root->mutableProjectSettings(); }
  CompileResult compile(bool unattended = false, bool compileMessage = true) {
    return compileProject(*root, project, {unattended, compileMessage}, reporter);
  }
  // The include script the compile should have written for `type`.
  std::string expectedInclude(std::int32_t type) {
    const Switches compiling(false, false, true);
    WideText text;
    EXPECT_EQ(root->GenerateIncludeScript(type, &text), S_OK);
    return text.toUtf8();
  }
  std::size_t fileCount(const fs::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) count += entry.is_regular_file();
    return count;
  }

  fs::path temp;
  std::string project;
  RecordingReporter reporter;
};

// "." is the project's folder. The loader and snippets files are as written
// out in their golden files; every include script is what the root generates
// for its type in compile mode; the switches come back as they were.
TEST_F(Compile, WritesTwelveFilesIntoTheProjectFolder) {
  const Switches studio(false, true, false);
  EXPECT_EQ(compile(), CompileResult::Written);
  EXPECT_EQ(reporter.events, (std::vector<std::string>{"status: Compiling...", "info: Compile finished", "status: Done"}));
  const fs::path folder = temp / "proj";
  EXPECT_EQ(fileCount(folder), 12u);

  std::string loader = readGolden("compile_loader.txt");
  std::string escapedSheet;
  {
    const Switches compiling(false, false, true);
    TextBuilder builder;
    builder.appendEscaped(WideText::fromUtf8(styleSheet(*root)).view());
    WideText text;
    builder.take(text);
    escapedSheet = text.toUtf8();
  }
  ASSERT_EQ(escapedSheet.find('\n'), std::string::npos);
  loader.replace(loader.find("{STYLE}"), 7, escapedSheet);
  EXPECT_EQ(readFile(folder / "loader.js"), loader);
  EXPECT_TRUE(matchesGolden("compile_snippets.txt", readFile(folder / "snippets.txt")));
  for (std::size_t i = 0; i < std::size(kIncludeFiles); ++i) {
    const std::string text = readFile(folder / kIncludeFiles[i]);
    EXPECT_EQ(text, expectedInclude(kIncludeTypes[i])) << kIncludeFiles[i];
    EXPECT_NE(text.find("Quorvel Pivora Studio"), std::string::npos) << kIncludeFiles[i];
    EXPECT_EQ(text.find("<style"), std::string::npos) << kIncludeFiles[i];
  }
  EXPECT_NE(readFile(folder / "fallback.js").find("Drop Through"), std::string::npos);
  const GenerationSwitches after = generationSwitches();
  EXPECT_TRUE(after.designMode);
  EXPECT_FALSE(after.compileMode);
}

// A stored Windows path with backslashes: the missing folders are created.
TEST_F(Compile, CreatesNestedFoldersFromABackslashPath) {
  settings().LocalCompilePath = T(".\\out\\deep\\er");
  EXPECT_EQ(compile(), CompileResult::Written);
  EXPECT_EQ(fileCount(temp / "proj" / "out" / "deep" / "er"), 12u);
  settings().LocalCompilePath = T((temp / "abs" / "x").string().c_str());
  EXPECT_EQ(compile(), CompileResult::Written);
  EXPECT_EQ(fileCount(temp / "abs" / "x"), 12u);
}

// A file that cannot be opened (a folder stands in its place) is reported,
// also when unattended; the other eleven are written.
TEST_F(Compile, UnwritableFileIsReportedAndTheOthersWritten) {
  fs::create_directories(temp / "proj" / "ie7.js");
  EXPECT_EQ(compile(true), CompileResult::WriteFailed);
  EXPECT_EQ(reporter.events, (std::vector<std::string>{"status: Compiling...", "error: Error writing to destination file",
                                                       "status: Done"}));
  EXPECT_EQ(fileCount(temp / "proj"), 11u);
}

// Names that would leave the compile folder, or name it, are refused like a
// file that cannot be opened; nothing lands outside the folder.
TEST_F(Compile, FileNamesWithPathsAreRefused) {
  settings().LocalCompilePath = T("./out");
  settings().IE6File = T("../escape.js");
  settings().Op7File = T("sub/x.js");
  settings().Op8File = T(".");
  settings().Moz1File = T("..");
  settings().SnippetsFile = T("..\\snippets.txt");
  EXPECT_EQ(compile(), CompileResult::WriteFailed);
  EXPECT_EQ(reporter.events.at(1), "error: Error writing to destination file");
  EXPECT_EQ(fileCount(temp), 7u);  // all inside out/
  EXPECT_EQ(fileCount(temp / "proj" / "out"), 7u);
}

TEST_F(Compile, UnattendedReporting) {
  EXPECT_EQ(compile(true, true), CompileResult::Written);
  EXPECT_EQ(reporter.events, std::vector<std::string>{"status: Compiling..."});
  reporter.events.clear();
  EXPECT_EQ(compile(true, false), CompileResult::Written);
  EXPECT_EQ(reporter.events, (std::vector<std::string>{"status: Compiling...", "status: Done"}));
  reporter.events.clear();
  EXPECT_EQ(compile(false, false), CompileResult::Written);
  EXPECT_EQ(reporter.events, (std::vector<std::string>{"status: Compiling...", "status: Done"}));
}

TEST_F(Compile, UnsavedProjectWritesNothing) {
  project.clear();
  EXPECT_EQ(compile(), CompileResult::NotSaved);
  EXPECT_EQ(reporter.events, std::vector<std::string>{
                                 "warning: You need to save your current project,\r\nbefore continuing with this feature."});
  reporter.events.clear();
  EXPECT_EQ(compile(true), CompileResult::NotSaved);
  EXPECT_TRUE(reporter.events.empty());
  EXPECT_EQ(fileCount(temp), 0u);
}

// Without a compile path the person may fill it in; unattended, or still
// empty, the compile stops silently. A missing file name stops it too.
TEST_F(Compile, MissingSettingsStopSilently) {
  settings().LocalCompilePath = Text();
  EXPECT_EQ(compile(true), CompileResult::Stopped);
  EXPECT_TRUE(reporter.events.empty());
  EXPECT_EQ(compile(), CompileResult::Stopped);
  EXPECT_EQ(reporter.events, std::vector<std::string>{"settings dialog"});

  reporter.events.clear();
  reporter.onEditSettings = [&] { settings().LocalCompilePath = T("./late"); };
  EXPECT_EQ(compile(), CompileResult::Written);
  EXPECT_EQ(fileCount(temp / "proj" / "late"), 12u);

  settings().Op9File = T("");
  reporter.events.clear();
  EXPECT_EQ(compile(true, false), CompileResult::Stopped);
  EXPECT_TRUE(reporter.events.empty());
}

// A set user agent makes all ten include scripts generate for its browser.
TEST_F(Compile, UserAgentAppliesToEveryIncludeScript) {
  root->mutableValues().UserAgent = T("Mozilla/5.0 (Windows; U; rv:1.7) Gecko/20040803");
  EXPECT_EQ(compile(), CompileResult::Written);
  const std::string mozilla = readFile(temp / "proj" / "moz1.js");
  EXPECT_NE(mozilla.find("Moz1 DHTML"), std::string::npos);
  for (const char* file : kIncludeFiles) EXPECT_EQ(readFile(temp / "proj" / file), mozilla) << file;
}

TEST(CompileFolder, Resolution) {
  const struct {
    const char* stored;
    const char* project;
    const char* folder;
  } cases[] = {
      {".", "/p/menu.pvs", "/p"},
      {".\\Compile", "/p/menu.pvs", "/p/Compile"},
      {"./Compile", "/p/q/menu.pvs", "/p/q/Compile"},
      {"..\\out", "/p/q/menu.pvs", "/p/q/../out"},
      {"/srv/www\\js", "/p/menu.pvs", "/srv/www/js"},
      {"Compile", "/p/menu.pvs", "Compile"},
  };
  for (const auto& c : cases) EXPECT_EQ(resolveCompileFolder(c.stored, c.project), c.folder) << c.stored;
  EXPECT_EQ(resolveCompileFolder(std::string(5000, 'x'), "/p/menu.pvs"), "");
}

TEST(CompileFolder, PlainFileNames) {
  for (const char* name : {"ie6.js", "loader.js", "a..b", ".hidden"}) EXPECT_TRUE(isPlainFileName(name)) << name;
  for (const char* name : {"", ".", "..", "a/b", "a\\b", "/abs", "../x"}) EXPECT_FALSE(isPlainFileName(name)) << name;
}

}  // namespace
}  // namespace pivora::testing
