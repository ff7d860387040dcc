// New, Open, Save, Save As and the save prompt, with every answer a person
// can give, on real state files.
#include <regex>

#include "tests/persist/legacy_state_file.h"

#include "document_fixture.h"

namespace pivora::studio::testing {
namespace {

// Every window title ends with this text, except where a long title is cut.
constexpr const char* kSuffix = " - Quorvel Pivora Studio";

TEST_F(DocumentTest, NewDocumentHasDefaultsAndOneGroupWithOneItem) {
  EXPECT_EQ(window.title, std::string("Untitled") + kSuffix);
  // status[1] shows the program's build. status[2] shows the open file's build, marked NEW until
  // the file is saved or opened.
  EXPECT_EQ(window.status[1], "APP: 6.0 - Build 100");
  EXPECT_EQ(window.status[2], "NEW: 6.0 - Build 100");
  EXPECT_FALSE(document->dirty());
  const QVPivora::Values& v = root().values();
  EXPECT_EQ(v.ClearPixelImage.bytes(), "/ClearPixel.gif");
  EXPECT_EQ(v.PopupIcon.bytes(), "/Popup.gif");
  EXPECT_EQ(v.ScrollDownActiveImage.bytes(), "/ScrollDownActive.gif");
  EXPECT_EQ(v.ScrollDownEnabledImage.bytes(), "/ScrollDownEnabled.gif");
  EXPECT_EQ(v.ScrollUpActiveImage.bytes(), "/ScrollUpActive.gif");
  EXPECT_EQ(v.ScrollUpEnabledImage.bytes(), "/ScrollUpEnabled.gif");
  EXPECT_EQ(v.SelectedPopupIcon.bytes(), "/SelectedPopup.gif");
  ASSERT_EQ(root().groups()->count(), 1);
  const QVPivoraGroup* group = root().groups()->at(0);
  EXPECT_EQ(group->values().Caption.bytes(), "New Group");
  // The generated ID is "Group_" plus four lowercase hex digits.
  EXPECT_TRUE(std::regex_match(std::string(group->values().ID.bytes()), std::regex("Group_[0-9a-f]{4}")));
  ASSERT_EQ(group->items()->count(), 1);
  EXPECT_EQ(group->items()->at(0)->values().Caption.bytes(), "New Item");
  // Only the low 16 bits are kept: 0x12345ABCD gives "abcd".
  EXPECT_EQ(ProjectDocument::defaultGroupId(0x12345ABCD), "Group_abcd");
  EXPECT_EQ(ProjectDocument::defaultGroupId(0x1234F00D), "Group_f00d");
}

TEST_F(DocumentTest, TitleShowsPathAndStarAndIsCut) {
  document->markDirty();
  EXPECT_EQ(window.title, std::string("Untitled*") + kSuffix);
  saveAs("menu.pvs");
  EXPECT_EQ(window.title, path("menu.pvs") + kSuffix);
  document->markDirty();
  EXPECT_EQ(window.title, path("menu.pvs") + "*" + kSuffix);

  // Three 120-character folder names push the full path well past 360 characters.
  const std::string folder = path(std::string(120, 'x') + "/" + std::string(120, 'y') + "/" + std::string(120, 'z'));
  std::filesystem::create_directories(folder);
  const std::string longName = folder + "/menu.pvs";
  window.openChoices.push_back(longName);
  document->save();  // write the dirty document first
  std::filesystem::copy_file(path("menu.pvs"), longName);
  // The save left the document clean, so opening asks nothing and no answer needs to be queued.
  document->openDocument();
  EXPECT_EQ(window.title.size(), 360u);
  // The title is cut to its first 360 characters, so neither the file name nor the suffix shows.
  EXPECT_EQ(window.title, longName.substr(0, 360));
}

TEST_F(DocumentTest, FirstSaveAsFillsProjectPathsAndRecordsTheFile) {
  document->markDirty();
  window.saveChoices.push_back(std::nullopt);  // cancelled
  document->save();
  // With no file name the dialog is offered "untitled", and a cancelled dialog leaves the document
  // dirty and unnamed.
  EXPECT_EQ(window.saveInitialNames, std::vector<std::string>{"untitled"});
  EXPECT_TRUE(document->dirty());
  EXPECT_TRUE(document->fileName().empty());

  window.saveChoices.push_back(SaveChoice{path("first.pvs"), 0});
  document->save();
  EXPECT_FALSE(document->dirty());
  EXPECT_EQ(document->fileName(), path("first.pvs"));
  EXPECT_TRUE(std::filesystem::exists(path("first.pvs")));
  const QVPivora::ProjectSettings& s = root().projectSettings();
  // The first save fills empty project paths: "." for images and URL root, "./Compile" for the
  // compile folder.
  EXPECT_EQ(s.LocalImagePath.bytes(), ".");
  EXPECT_EQ(s.LocalUrlRootPath.bytes(), ".");
  EXPECT_EQ(s.LocalCompilePath.bytes(), "./Compile");
  EXPECT_EQ(window.status[2], "PVS: 6.0 - Build 100");
  EXPECT_EQ(window.recent[0], path("first.pvs"));
  // At least two preview refreshes have happened by this point.
  EXPECT_GE(window.previewRefreshes, 2);

  // The next Save As starts from the name without its extension and keeps
  // paths that are set.
  root().put_LocalCompilePath(u"out");
  saveAs("second.pvs");
  // The dialog starts from the full path of the current file minus its extension.
  EXPECT_EQ(window.saveInitialNames.back(), path("first"));
  EXPECT_EQ(root().projectSettings().LocalCompilePath.bytes(), "out");
  EXPECT_EQ(window.recent[0], path("second.pvs"));
  // The newest file goes to slot 0 and the earlier one moves down.
  EXPECT_EQ(window.recent[1], path("first.pvs"));
}

TEST_F(DocumentTest, InitialSaveNameCutsFromTheFirstDotOfTheFileName) {
  EXPECT_EQ(ProjectDocument::initialSaveName(""), "untitled");
  // Dots in folder names are ignored. The cut is at the first dot of the last part, so
  // "menu.v2.pvs" gives "menu".
  EXPECT_EQ(ProjectDocument::initialSaveName("/a.b/menu.v2.pvs"), "/a.b/menu");
  EXPECT_EQ(ProjectDocument::initialSaveName("/a.b/menu"), "/a.b/menu");
}

TEST_F(DocumentTest, SavePromptAnswers) {
  saveAs("kept.pvs");
  const std::string before = readBytes(path("kept.pvs"));

  // Cancel: nothing happens.
  root().groups()->at(0)->put_Caption(u"Changed");
  document->markDirty();
  // Each prompt takes the next queued answer. Cancel keeps the file name and the dirty flag.
  window.answers = {Answer::Cancel};
  document->newDocument();
  EXPECT_EQ(window.questions.back(), "Do you want to save the changes you made?");
  EXPECT_EQ(document->fileName(), path("kept.pvs"));
  EXPECT_TRUE(document->dirty());

  // No: the changes are dropped and the file stays as it was.
  window.answers = {Answer::No};
  document->newDocument();
  EXPECT_TRUE(document->fileName().empty());
  // No discards the edit without writing, so the saved bytes are unchanged.
  EXPECT_EQ(readBytes(path("kept.pvs")), before);

  // Yes on an untitled document whose Save As is cancelled: stop.
  document->markDirty();
  window.answers = {Answer::Yes};
  window.saveChoices.push_back(std::nullopt);
  // close returns false whenever saving does not finish, here because the Save As dialog is
  // cancelled.
  EXPECT_FALSE(document->close());
  EXPECT_TRUE(document->dirty());

  // Yes with a save that fails: stop, still dirty.
  window.answers = {Answer::Yes};
  // The folder does not exist, so writing fails and an error message is shown.
  window.saveChoices.push_back(SaveChoice{path("no/such/folder/x.pvs"), 0});
  EXPECT_FALSE(document->close());
  EXPECT_EQ(window.lastMessage(), "Error writing to file");
  EXPECT_TRUE(document->dirty());

  // Yes with a save that works: go on.
  window.answers = {Answer::Yes};
  window.saveChoices.push_back(SaveChoice{path("saved.pvs"), 0});
  const int deletes = window.previewDeletes;
  EXPECT_TRUE(document->close());
  EXPECT_FALSE(document->dirty());
  // A successful close also deletes the preview page at least once more.
  EXPECT_GT(window.previewDeletes, deletes);
}

// Names are compared without regard to case, so "MENU.PVS" matches "Menu.pvs" and the open stops
// before any prompt or model install.
TEST_F(DocumentTest, OpeningTheOpenFileInOtherCaseDoesNothing) {
  saveAs("Menu.pvs");
  document->markDirty();
  const int installs = window.installs;
  window.openChoices.push_back(path("MENU.PVS"));
  document->openDocument();  // no prompt: the scripted window would fail on one
  EXPECT_TRUE(window.questions.empty());
  EXPECT_EQ(window.installs, installs);
  EXPECT_TRUE(document->dirty());
}

TEST_F(DocumentTest, OpenLoadsAFileAndRecordsIt) {
  root().groups()->at(0)->put_Caption(u"Stored");
  saveAs("stored.pvs");
  window.answers = {Answer::No};
  // No drops the caption edit, and the new document is back to the default group.
  document->newDocument();
  ASSERT_EQ(groupCaption(root(), 0), "New Group");

  window.openChoices.push_back(path("stored.pvs"));
  document->openDocument();
  EXPECT_EQ(groupCaption(root(), 0), "Stored");
  EXPECT_EQ(root().groups()->count(), 1);
  EXPECT_EQ(document->fileName(), path("stored.pvs"));
  EXPECT_EQ(window.status[2], "PVS: 6.0 - Build 100");
  // The window is given the loaded model, the same object root() now returns.
  EXPECT_EQ(window.installed.root.get(), &root());
  EXPECT_FALSE(document->dirty());
}

TEST_F(DocumentTest, FailedOpenKeepsTheDocumentAsItWas) {
  saveAs("good.pvs");
  root().groups()->at(0)->put_Caption(u"Unsaved edit");
  document->markDirty();
  QVPivora* before = &root();
  const std::string title = window.title;

  // A state file cut in the middle: the model would read part of it.
  const std::string whole = readBytes(path("good.pvs"));
  // A half file, an empty file and a missing file must each fail the same way.
  writeBytes(path("cut.pvs"), whole.substr(0, whole.size() / 2));
  writeBytes(path("empty.pvs"), "");
  for (const char* name : {"cut.pvs", "empty.pvs", "missing.pvs"}) {
    SCOPED_TRACE(name);
    window.answers = {Answer::No};
    window.openChoices.push_back(path(name));
    document->openDocument();
    EXPECT_EQ(window.lastMessage(), "Error reading from file");
    // The root pointer is unchanged, so the model was never replaced, and the unsaved edit
    // survives.
    EXPECT_EQ(&root(), before);
    EXPECT_EQ(groupCaption(root(), 0), "Unsaved edit");
    EXPECT_EQ(document->fileName(), path("good.pvs"));
    EXPECT_TRUE(document->dirty());
    EXPECT_EQ(window.title, title);
  }
  EXPECT_EQ(window.recent[0], path("good.pvs"));
  // Failed opens add nothing to the recent list.
  EXPECT_TRUE(window.recent[1].empty());
}

TEST_F(DocumentTest, UpgradeQuestionForOlderBuilds) {
  saveAs("old.pvs");
  const std::string before = readBytes(path("old.pvs"));
  root().groups()->at(0)->put_Caption(u"Edited");
  document->markDirty();
  // An older build than the program's makes the next save ask about upgrading first.
  root().setFileVersion({6, 0, 99});

  window.answers = {Answer::No};
  // No stops the save: the file stays unwritten and the document stays dirty.
  document->save();
  EXPECT_EQ(window.questions.back(),
            "Do you want to upgrade this file to the newer format?\r\n\r\n"
            "(This will make the file incompatible with older versions)");
  EXPECT_EQ(readBytes(path("old.pvs")), before);
  EXPECT_TRUE(document->dirty());

  window.answers = {Answer::Yes};
  document->save();
  EXPECT_NE(readBytes(path("old.pvs")), before);
  EXPECT_FALSE(document->dirty());

  // Build 100 and a never-loaded build 0 are saved without asking.
  const std::size_t asked = window.questions.size();
  document->markDirty();
  document->save();
  EXPECT_EQ(window.questions.size(), asked);
}

TEST_F(DocumentTest, RecentEntriesOpenAndAnEmptyOneDoesNothing) {
  saveAs("one.pvs");
  saveAs("two.pvs");
  ASSERT_EQ(window.recent[1], path("one.pvs"));
  const int installs = window.installs;
  // Slot 3 holds nothing, so no model is installed.
  document->openRecent(3);  // empty
  EXPECT_EQ(window.installs, installs);

  // A stored Windows path with backslashes still opens.
  std::string stored = path("one.pvs");
  // The stored entry uses "\" between folders and is turned back into a path that opens.
  std::replace(stored.begin(), stored.end(), '/', '\\');
  window.recent[1] = stored;
  document->openRecent(1);
  EXPECT_EQ(document->fileName(), path("one.pvs"));
  // The reopened file moves to the front of the recent list.
  EXPECT_EQ(window.recent[0], path("one.pvs"));
}

TEST_F(DocumentTest, CompileModeLeavesTheRecentFilesAlone) {
  saveAs("x.pvs");  // through the interactive document
  document.reset();
  // The list is cleared so the entry from the interactive save above cannot satisfy the check.
  window.recent = {};
  ProjectDocument::Options options;
  options.compileMode = true;
  options.executablePath = path("pivora-studio");
  ProjectDocument unattended(window, options, makeModel);
  EXPECT_TRUE(succeeded(unattended.openFile(path("x.pvs"))));
  // In compile mode openFile loads the file but records nothing in the recent list.
  EXPECT_TRUE(window.recent[0].empty());
}

TEST_F(DocumentTest, HostCloseRequestClearsDirtyAndAsksToClose) {
  document->markDirty();
  document->hostRequestsClose();
  EXPECT_FALSE(document->dirty());
  EXPECT_EQ(window.closeRequests, 1);
  // The host's request left the document clean, so close needs no queued answer.
  EXPECT_TRUE(document->close());  // no prompt
}

}  // namespace
}  // namespace pivora::studio::testing

namespace pivora::studio::testing {
namespace {

// Files of older builds, written field by field in their own layout.
TEST_F(DocumentTest, OldFilesAreMigratedAndAskBeforeUpgrading) {
  // Builds 60 and 69 get the default images and URL root after loading. Builds 70 and 99 keep what
  // the file held.
  struct Case {
    int build;
    bool migrated;
  };
  for (const Case c : {Case{60, true}, Case{69, true}, Case{70, false}, Case{99, false}}) {
    SCOPED_TRACE(c.build);
    const std::string name = "build" + std::to_string(c.build) + ".pvs";
    // Writes a state file in the layout of that build, with one group.
    writeBytes(path(name), pivora::testing::legacyStateFile(c.build, {{{"Main", 2}}}));
    window.answers = {Answer::No};
    window.openChoices.push_back(path(name));
    document->openDocument();
    ASSERT_EQ(document->fileName(), path(name)) << window.lastMessage();
    // The status line shows the build read from the file, not the program's.
    EXPECT_EQ(window.status[2], "PVS: 6.0 - Build " + std::to_string(c.build));
    EXPECT_FALSE(document->dirty());
    const QVPivora::Values& v = root().values();
    EXPECT_EQ(v.ScrollUpActiveImage.equals("/ScrollUpActive.gif"), c.migrated);
    EXPECT_EQ(v.ScrollDownEnabledImage.equals("/ScrollDownEnabled.gif"), c.migrated);
    EXPECT_EQ(root().projectSettings().LocalUrlRootPath.equals("."), c.migrated);

    // Saving asks first; No keeps the old file as it was.
    const std::string before = readBytes(path(name));
    window.answers = {Answer::No};
    document->save();
    // Only the first 48 characters are compared, which is enough to tell this question apart from
    // the save-changes prompt.
    EXPECT_EQ(window.questions.back().substr(0, 48), "Do you want to upgrade this file to the newer fo");
    EXPECT_EQ(readBytes(path(name)), before);
  }
}

}  // namespace
}  // namespace pivora::studio::testing
