// The Compile command's messages, status texts and cursor, on real folders.
#include "document_fixture.h"
#include "studio/document/compile_command.h"

namespace pivora::studio::testing {
namespace {

// Runs the compile command on the shared document and window. The callback passed in counts how
// often the settings would have been opened.
class CompileCommandTest : public DocumentTest {
 protected:
  CompileResult compile(bool unattended, bool compileMessage = true) {
    // The counter is reset on each run, so a test reads the count for that call alone.
    settingsOpened = 0;
    return runCompileCommand(*document, window,
                             {unattended, compileMessage, [this] { ++settingsOpened; }});
  }
  int settingsOpened = 0;
};

TEST_F(CompileCommandTest, UnsavedProjectAsksToSaveFirst) {
  // Before any save, an interactive run warns while an unattended run returns NotSaved silently.
  EXPECT_EQ(compile(false), CompileResult::NotSaved);
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(window.messages[0].text, "You need to save your current project,\r\nbefore continuing with this feature.");
  window.messages.clear();
  EXPECT_EQ(compile(true), CompileResult::NotSaved);
  EXPECT_TRUE(window.messages.empty());
}

TEST_F(CompileCommandTest, SavedProjectCompilesIntoItsFolder) {
  saveAs("menu.pvs");
  EXPECT_EQ(compile(false), CompileResult::Written);
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(window.messages[0].text, "Compile finished");
  // A successful interactive run ends with "Done" in the first status part and the wait depth back
  // at zero.
  EXPECT_EQ(window.status[0], "Done");
  EXPECT_EQ(window.waitDepth, 0);
  // Each listed output file appears in a Compile folder beside the saved project.
  for (const char* name : {"loader.js", "snippets.txt", "ie6.js", "moz1.js", "fallback.js"})
    EXPECT_TRUE(std::filesystem::exists(path(std::string("Compile/") + name))) << name;

  // Unattended with the finished message on shows nothing at all.
  window.messages.clear();
  window.status[0].clear();
  EXPECT_EQ(compile(true), CompileResult::Written);
  EXPECT_TRUE(window.messages.empty());
  // Unattended, "Compiling..." remains as the last status text.
  EXPECT_EQ(window.status[0], "Compiling...");
  EXPECT_EQ(window.waitDepth, 0);

  // With the option off: no box, only "Done".
  EXPECT_EQ(compile(false, false), CompileResult::Written);
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(window.status[0], "Done");
}

TEST_F(CompileCommandTest, UnwritableFolderReportsEvenUnattended) {
  saveAs("menu.pvs");
  // A plain file named blocked sits where the compile folder would go, so writing fails and the
  // error box appears in both modes.
  writeBytes(path("blocked"), "a file where the folder should be");
  root().put_LocalCompilePath(u"./blocked");
  for (bool unattended : {false, true}) {
    window.messages.clear();
    EXPECT_EQ(compile(unattended), CompileResult::WriteFailed);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(window.messages[0].text, "Error writing to destination file");
    EXPECT_EQ(window.status[0], "Done");
    EXPECT_EQ(window.waitDepth, 0);
  }
}

TEST_F(CompileCommandTest, EmptyCompilePathOpensTheSettingsOnlyInteractively) {
  saveAs("menu.pvs");
  root().put_LocalCompilePath(u"");
  // An empty compile path stops the command with no message, and the settings are opened only in
  // the interactive run.
  EXPECT_EQ(compile(false), CompileResult::Stopped);
  EXPECT_EQ(settingsOpened, 1);
  EXPECT_EQ(compile(true), CompileResult::Stopped);
  EXPECT_EQ(settingsOpened, 0);
  EXPECT_TRUE(window.messages.empty());
}

}  // namespace
}  // namespace pivora::studio::testing
