// The browsers of the grid: local folders, filters and the values they give,
// with the dialogs replaced by their answers.
#include <gtest/gtest.h>

#include "studio/grid/browse_paths.h"
#include "studio/grid/value_pickers.h"

namespace pivora::studio::grid {
namespace {

// localBrowsePath resolves the local setting against the folder of the project file. "." is that
// folder, "./images" is a folder below it, an absolute path is kept as it is, and backslashes
// become slashes. An empty setting, or one longer than 260 characters, gives no folder.
TEST(BrowsePaths, LocalFolderOfTheProject) {
  EXPECT_EQ(localBrowsePath(".", "/home/ann/site/menu.pvs"), "/home/ann/site");
  EXPECT_EQ(localBrowsePath("./images", "/home/ann/site/menu.pvs"), "/home/ann/site/images");
  EXPECT_EQ(localBrowsePath("/var/www/img", "/home/ann/site/menu.pvs"), "/var/www/img");
  EXPECT_EQ(localBrowsePath(".\\img", "C:\\site\\menu.pvs"), "C:/site/img");
  EXPECT_EQ(localBrowsePath("", "/home/ann/site/menu.pvs"), std::nullopt);
  EXPECT_EQ(localBrowsePath(std::string(261, 'a'), "/p/menu.pvs"), std::nullopt);
}

// pathBelow returns the chosen file's path from the folder, starting with "/", ignoring letter
// case and a trailing slash on the folder. It refuses a file outside the folder, a sibling whose
// name only starts with the folder's name (siteold), and the folder itself.
TEST(BrowsePaths, ChosenFileBecomesThePathBelowTheFolder) {
  EXPECT_EQ(pathBelow("/home/ann/site", "/home/ann/site/images/logo.gif"), "/images/logo.gif");
  EXPECT_EQ(pathBelow("/home/ann/site", "/HOME/ann/Site/a.gif"), "/a.gif");
  EXPECT_EQ(pathBelow("/home/ann/site/", "/home/ann/site/a.gif"), "/a.gif");
  EXPECT_EQ(pathBelow("/home/ann/site", "/home/ann/other/a.gif"), std::nullopt);
  EXPECT_EQ(pathBelow("/home/ann/site", "/home/ann/siteold/a.gif"), std::nullopt);
  EXPECT_EQ(pathBelow("/home/ann/site", "/home/ann/site"), std::nullopt);
}

// The patterns are joined with spaces instead of semicolons behind a label for their kind, and in
// each case the text ends with All Files. With no patterns, only All Files is left.
// fileBrowserFilter takes its label and pattern from the property name.
TEST(BrowsePaths, Filters) {
  EXPECT_EQ(localRootFilter(LocalRoot::Images, "*.gif;*.png"), "Image Files (*.gif *.png);;All Files (*.*)");
  EXPECT_EQ(localRootFilter(LocalRoot::Urls, "*.htm"), "URL Files (*.htm);;All Files (*.*)");
  EXPECT_EQ(localRootFilter(LocalRoot::Urls, ""), "All Files (*.*)");
  EXPECT_EQ(fileBrowserFilter("TrayIcon"), "Icon Files (*.ico);;All Files (*.*)");
  EXPECT_EQ(fileBrowserFilter("ClickSound"), "Wave Files (*.wav);;All Files (*.*)");
}

// Every dialog and setting of ValuePickers goes through these hooks. The project file comes from
// project, the Images root is "." and every other root is "/srv/www". Each browser records its
// title, folder and filter and returns answer. The colour hook appends "!" to the value it gets.
struct PickerFixture : ::testing::Test {
  PickerFixture() {
    hooks.projectFile = [this] { return project; };
    hooks.localSetting = [](LocalRoot root) { return root == LocalRoot::Images ? QStringLiteral(".") : QString("/srv/www"); };
    hooks.patterns = [](LocalRoot) { return QStringLiteral("*.gif"); };
    hooks.message = [this](QMessageBox::Icon icon, const QString& text) { messages.push_back({icon, text}); };
    hooks.chooseFolder = [this](const QString& title) {
      titles << title;
      return answer;
    };
    hooks.chooseColor = [](const QString& value, const QPoint&) -> std::optional<QString> { return value + "!"; };
    hooks.chooseFile = [this](const QString& title, const QString& folder, const QString& filter) {
      titles << title;
      folders << folder;
      filters << filter;
      return answer;
    };
  }
  // Builds a bare row with kind and editorKind set alike and runs the picker on it.
  std::optional<QString> pick(int kind, const char16_t* name = u"X") {
    PropertyRow row;
    row.kind = row.editorKind = kind;
    row.name = name;
    return ValuePickers(nullptr, hooks).pick(row, QPoint());
  }
  PickerHooks hooks;
  QString project = QStringLiteral("/home/ann/site/menu.pvs");
  // An empty answer is taken as a cancel, giving no value and no message.
  QString answer;
  QStringList titles, folders, filters;
  std::vector<std::pair<QMessageBox::Icon, QString>> messages;
};

TEST_F(PickerFixture, ImageFromASubfolderOfTheProject) {
  answer = QStringLiteral("/home/ann/site/img/logo.gif");
  // The Images setting "." resolves to /home/ann/site, so the chosen /home/ann/site/img/logo.gif
  // becomes /img/logo.gif.
  EXPECT_EQ(pick(kImage), QStringLiteral("/img/logo.gif"));
  EXPECT_EQ(folders, QStringList{QStringLiteral("/home/ann/site")});
  EXPECT_EQ(titles, QStringList{QStringLiteral("Browse")});
  EXPECT_EQ(filters, QStringList{QStringLiteral("Image Files (*.gif);;All Files (*.*)")});
}

TEST_F(PickerFixture, RefusalsAndCancels) {
  answer = QStringLiteral("/tmp/page.htm");
  // The URL root is /srv/www and /tmp/page.htm is not below it, so the picker refuses with an
  // error and gives no value.
  EXPECT_EQ(pick(kUrl), std::nullopt);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, QMessageBox::Critical);
  EXPECT_EQ(messages[0].second, QStringLiteral("File not in Local URL root path"));

  answer.clear();
  EXPECT_EQ(pick(kImage), std::nullopt);
  EXPECT_EQ(messages.size(), 1u);

  // Without a project file there is no folder to start from, so the picker warns that the project
  // must be saved first.
  project.clear();
  EXPECT_EQ(pick(kImage), std::nullopt);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].first, QMessageBox::Warning);
  EXPECT_EQ(messages[1].second,
            QStringLiteral("You need to save your current project,\r\nbefore continuing with this feature."));
}

TEST_F(PickerFixture, FolderAndFileBrowsers) {
  answer = QStringLiteral("/var/sounds/click.wav");
  // A file browser gives only the file name, without its folder.
  EXPECT_EQ(pick(kFile, u"ClickSound"), QStringLiteral("click.wav"));
  EXPECT_EQ(filters.last(), QStringLiteral("Wave Files (*.wav);;All Files (*.*)"));
  answer = QStringLiteral("/var/out");
  // A path browser gives the chosen folder unchanged.
  EXPECT_EQ(pick(kPath), QStringLiteral("/var/out"));
  EXPECT_EQ(titles.last(), QStringLiteral("Select path:"));
  // A plain text row has no browser.
  EXPECT_EQ(pick(kText), std::nullopt);
  // The bare row's value is empty, so the result is just the appended "!".
  EXPECT_EQ(pick(kColor), QStringLiteral("!"));  // the colour picker gets the row's value
}

}  // namespace
}  // namespace pivora::studio::grid
