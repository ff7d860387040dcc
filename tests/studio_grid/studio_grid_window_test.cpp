// The grid inside the real studio window: the tree selection chooses the
// object, a committed value reaches the model, the tree and the document, a
// rejected one shows its message and changes nothing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include "studio/commands.h"
#include "studio/grid/grid_view.h"
#include "studio/studio_app.h"
#include "ui/container.h"
#include "ui/control_site.h"

namespace pivora::studio {
namespace {

// Each test builds its own StudioApp, shows its window and adds one group, so a change made by one
// test never reaches another.
class StudioGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    studio = new StudioApp(QCoreApplication::applicationFilePath());
    // The settings are reset to their defaults so that stored preferences cannot change what the
    // window shows.
    studio->settings() = ui::AppSettings{};
    // Messages are recorded rather than shown, so a test can check the icon, caption and text of
    // each one.
    studio->setMessageSink([this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
      messages.push_back({icon, caption, text});
    });
    ASSERT_EQ(studio->Initialise(false, false, {}), S_OK);
    studio->container()->resize(800, 600);
    studio->container()->show();
    // Waiting until the window is exposed lets the key clicks sent later reach the edit box.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(studio->container()));
    Ref<QVPivoraGroup> group;
    ASSERT_EQ(studio->model()->groups()->Add(Variant(), group.put()), S_OK);
    group->put_Caption(WideText(u"File"));
    // fillTree runs after the group is added, so the tree gets a node for "File".
    studio->fillTree();
    tree = studio->pane(Pane::TreeView)->as<QTreeWidget>();
    edit = studio->pane(Pane::PropEdit)->as<QLineEdit>();
    list = studio->pane(Pane::PropList)->as<QListWidget>();
  }
  void TearDown() override {
    studio->Shutdown();
    studio->Release();
  }
  // The first child of the first top-level node is the single group added in SetUp.
  QTreeWidgetItem* groupNode() { return tree->topLevelItem(0)->child(0); }
  // The list row is the grid's row index; this works because the list has one entry per grid row,
  // as the first test checks.
  void select(const char16_t* name) {
    const int row = studio->propertyGrid()->grid().find(name);
    ASSERT_GE(row, 0);
    list->setCurrentRow(row);
  }
  // The text is selected first so that the typed text replaces it, and Return commits the edit.
  void type(const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  struct Shown {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
  };
  StudioApp* studio = nullptr;
  QTreeWidget* tree = nullptr;
  QLineEdit* edit = nullptr;
  QListWidget* list = nullptr;
  std::vector<Shown> messages;
};

TEST_F(StudioGrid, TreeSelectionChoosesTheObjectShown) {
  EXPECT_GE(studio->propertyGrid()->grid().find(u"GeneratedPrefix"), 0);
  tree->setCurrentItem(groupNode());
  EXPECT_EQ(studio->propertyGrid()->grid().find(u"GeneratedPrefix"), -1);
  EXPECT_GE(studio->propertyGrid()->grid().find(u"ShowMenuBarItem"), 0);
  EXPECT_EQ(list->count(), static_cast<int>(studio->propertyGrid()->grid().rows().size()));
}

TEST_F(StudioGrid, CommittedCaptionRenamesTheNodeAndDirtiesTheDocument) {
  tree->setCurrentItem(groupNode());
  select(u"Caption");
  EXPECT_EQ(edit->text(), groupNode()->text(0));
  type(QStringLiteral("Edit"));
  EXPECT_EQ(groupNode()->text(0), QStringLiteral("Edit"));
  Ref<QVPivoraGroup> group;
  ASSERT_EQ(studio->model()->groups()->Item(Variant::fromInt32(0), group.put()), S_OK);
  EXPECT_EQ(group->values().Caption.bytes(), "Edit");
  // A '*' in the window title marks the document as changed.
  EXPECT_TRUE(studio->container()->windowTitle().contains(QLatin1Char('*')));
  EXPECT_TRUE(messages.empty());
}

TEST_F(StudioGrid, RejectedValueShowsItsMessageAndChangesNothing) {
  const QString title = studio->container()->windowTitle();
  select(u"GeneratedPrefix");
  type(QStringLiteral("my menu"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
  EXPECT_EQ(messages[0].caption, QStringLiteral("Quorvel Pivora Studio"));
  EXPECT_EQ(messages[0].text,
            QStringLiteral("Invalid property value\r\n\r\n(Please note, the GeneratedPrefix property requires a\r\n "
                           "unique alphanumeric value and must not contain spaces)"));
  EXPECT_EQ(studio->model()->values().GeneratedPrefix.bytes(), "qvpv");
  // After the rejection the edit box shows the stored value again, not the text that was typed.
  EXPECT_EQ(edit->text(), QStringLiteral("qvpv"));
  EXPECT_EQ(studio->container()->windowTitle(), title);

  select(u"BorderSize");
  type(QStringLiteral("9"));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, QStringLiteral("Invalid property value"));
}

// The typed value is not committed before the compile command, which commits it on its own.
TEST_F(StudioGrid, ValueStillBeingTypedIsCommittedBeforeACompile) {
  select(u"ZIndex");
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("42"));
  studio->OnCommand(cmd::kCompile, nullptr);
  EXPECT_EQ(studio->model()->values().ZIndex, 42);

  // A rejected value stops the command; the edit shows the stored value again.
  const std::size_t before = messages.size();
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("x"));
  studio->OnCommand(cmd::kCompile, nullptr);
  // The rejected "x" adds exactly one message, and the edit box goes back to the stored 42.
  ASSERT_EQ(messages.size(), before + 1);
  EXPECT_EQ(messages.back().text, QStringLiteral("Invalid property value"));
  EXPECT_EQ(edit->text(), QStringLiteral("42"));
}

}  // namespace
}  // namespace pivora::studio
