// The documents on the real main window (offscreen): the File commands,
// title, status bar, File menu, preview page and Compile with its messages.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <filesystem>

#include "studio/commands.h"
#include "studio/document/studio_documents.h"
#include "studio/studio_app.h"
#include "ui/container.h"
#include "ui/control_site.h"
#include "ui/status_pane.h"

namespace pivora::studio {
namespace {

// One message box that went through the studio's sink; its caption is checked as it arrives and is
// not kept.
struct Shown {
  QMessageBox::Icon icon;
  QString text;
};

// Builds a real StudioApp with a shown 800x600 main window, then routes its dialogs to sinks.
// Messages are recorded, each question is recorded and answered with the answer field, and Save As
// returns the path in saveAs with filter 0 every time.
class StudioDocumentsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    studio = new StudioApp(QCoreApplication::applicationFilePath());
    // Starts from default settings, so the File menu begins with no recent entries.
    studio->settings() = ui::AppSettings{};
    studio->setMessageSink([this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
      EXPECT_EQ(caption, QStringLiteral("Quorvel Pivora Studio"));
      messages.push_back({icon, text});
    });
    ASSERT_EQ(studio->Initialise(false, false, {}), S_OK);
    studio->container()->resize(800, 600);
    studio->container()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(studio->container()));
    documents = studio->documents();
    ASSERT_TRUE(documents);
    documents->setQuestionSink([this](std::string_view text, bool) {
      questions.emplace_back(text);
      return answer;
    });
    documents->setSaveSink([this](const std::string&) { return std::optional<SaveChoice>(SaveChoice{saveAs, 0}); });
  }
  void TearDown() override {
    studio->Shutdown();
    studio->Release();
  }

  // Every file a test writes goes into the temporary folder, which QTemporaryDir removes when the
  // fixture ends.
  std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
  QString status(int part) { return studio->pane(Pane::StatusBar)->as<ui::StatusPane>()->text(part); }
  QStringList fileMenu() {
    QStringList texts;
    QMenu* menu = nullptr;
    // The File menu is found as the menu that holds the Exit action; separators are listed as "-"
    // so a whole menu can be compared as one list.
    for (QObject* o : studio->menuAction(cmd::kExit)->associatedObjects())
      if ((menu = qobject_cast<QMenu*>(o))) break;
    for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
  }

  QTemporaryDir dir;
  StudioApp* studio = nullptr;
  StudioDocuments* documents = nullptr;
  std::vector<Shown> messages;
  std::vector<std::string> questions;
  Answer answer = Answer::Cancel;
  std::string saveAs;
};

TEST_F(StudioDocumentsWindow, NewDocumentTitleStatusAndPreview) {
  EXPECT_EQ(studio->container()->windowTitle(), QStringLiteral("Untitled - Quorvel Pivora Studio"));
  // Part 1 shows the program's version. Part 2 shows the document's source with its version: NEW
  // while untitled, PVS after saving a state file.
  EXPECT_EQ(status(1), QStringLiteral("APP: 6.0 - Build 100"));
  EXPECT_EQ(status(2), QStringLiteral("NEW: 6.0 - Build 100"));
  ASSERT_EQ(studio->model()->groups()->count(), 1);
  // The preview page of an unsaved project lies beside the program.
  char name[32];
  // The process id is written as eight hex digits, so a pid of 4660 gives "ZUDevazo6_00001234.htm"
  // and each running studio gets its own page.
  std::snprintf(name, sizeof name, "ZUDevazo6_%.8x.htm", static_cast<unsigned>(QCoreApplication::applicationPid()));
  const std::string page = QCoreApplication::applicationDirPath().toStdString() + "/" + name;
  EXPECT_TRUE(std::filesystem::exists(page));
  auto* view = qobject_cast<QWebEngineView*>(studio->GetBrowser());
  ASSERT_TRUE(view);
  const QUrl expected = QUrl::fromLocalFile(QString::fromStdString(page));
  // The page may load after the window is shown, so this polls the view's URL for up to ten
  // seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return view->url() == expected; }, 10000)) << view->url().toString().toStdString();
  // With no recent files there is no numbered entry and only one separator, the one before Exit.
  EXPECT_EQ(fileMenu(), (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "-", "E&xit"}));
}

TEST_F(StudioDocumentsWindow, SaveAsThenCompileAndCloseWithThePrompt) {
  // Compile before the first save asks for one.
  studio->OnCommand(cmd::kCompile, nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
  EXPECT_EQ(messages[0].text, QStringLiteral("You need to save your current project,\r\nbefore continuing with this feature."));

  saveAs = path("menu.pvs");
  studio->OnCommand(cmd::kSaveAs, nullptr);
  EXPECT_EQ(studio->container()->windowTitle(), QString::fromStdString(path("menu.pvs")) + " - Quorvel Pivora Studio");
  EXPECT_EQ(status(2), QStringLiteral("PVS: 6.0 - Build 100"));
  // Starting at index 4 come the separator at kRecentMenuPosition, the single recent entry, and
  // then the separator before Exit.
  EXPECT_EQ(fileMenu().mid(4), (QStringList{"-", QString::fromStdString("&1 " + path("menu.pvs")), "-", "E&xit"}));
  EXPECT_EQ(studio->settings().recentFiles[0], path("menu.pvs"));

  messages.clear();
  studio->OnCommand(cmd::kCompile, nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, QMessageBox::Information);
  EXPECT_EQ(messages[0].text, QStringLiteral("Compile finished"));
  EXPECT_EQ(status(0), QStringLiteral("Done"));
  // The compile output lands in a Compile folder beside the saved project.
  EXPECT_TRUE(std::filesystem::exists(path("Compile/loader.js")));
  EXPECT_EQ(documents->lastCompile(), CompileResult::Written);

  // A rename through the tree makes the document dirty; closing asks.
  documents->markDirty();
  // A dirty document shows "*" right after the file name in the title.
  EXPECT_TRUE(studio->container()->windowTitle().endsWith(QStringLiteral("* - Quorvel Pivora Studio")));
  answer = Answer::Cancel;
  // When the save question is answered Cancel, close() returns false and the window stays shown;
  // the No answer below closes without saving.
  EXPECT_FALSE(studio->container()->close());
  EXPECT_EQ(questions.back(), "Do you want to save the changes you made?");
  EXPECT_TRUE(studio->container()->isVisible());
  answer = Answer::No;
  EXPECT_TRUE(studio->container()->close());
}

TEST_F(StudioDocumentsWindow, FailedOpenFromTheRecentListKeepsTheModel) {
  QVPivora* before = studio->model();
  // Writing the first recent entry straight into the settings makes kRecentFirst open a file that
  // does not exist.
  studio->settings().recentFiles[0] = path("missing.pvs");
  studio->OnCommand(cmd::kRecentFirst, nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
  EXPECT_EQ(messages[0].text, QStringLiteral("Error reading from file"));
  // After the failed open, the window still shows the same model object under the untitled title.
  EXPECT_EQ(studio->model(), before);
  EXPECT_EQ(studio->container()->windowTitle(), QStringLiteral("Untitled - Quorvel Pivora Studio"));
}

TEST_F(StudioDocumentsWindow, NewReplacesTheModelTheWindowShows) {
  QVPivora* before = studio->model();
  studio->OnCommand(cmd::kNew, nullptr);
  EXPECT_NE(studio->model(), before);
  // The window's model is the root of the document's new model, not a separate object.
  EXPECT_EQ(studio->model(), documents->document().model().root.get());
  EXPECT_EQ(studio->model()->groups()->count(), 1);
}

}  // namespace
}  // namespace pivora::studio
