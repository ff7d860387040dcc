// The Properties pane on an offscreen window: editing, committing and
// cancelling values with the keyboard, lists, the views and the tree link.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include "studio/grid/grid_view.h"
#include "tests/model/model_fixture.h"

namespace pivora::studio::grid {
namespace {

// Builds the pane's widgets by hand and hands them to GridView together with hooks. The two tree
// nodes carry the root and item objects as raw pointer numbers in UserRole, which objectOf reads
// back. committed and rejected record property names, and pick records the row kind and returns
// pickAnswer. The first node, the root, is made current at the end, so each test starts on the
// root's properties.
class GridViewTest : public ::testing::Test {
 protected:
  GridViewTest() {
    window.resize(400, 600);
    tabs = new QTabBar(&window);
    tabs->addTab(QStringLiteral("Alphabetic"));
    tabs->addTab(QStringLiteral("Categorized"));
    list = new QListWidget(&window);
    list->setGeometry(0, 20, 400, 400);
    edit = new QLineEdit(&window);
    dropDown = new QComboBox(&window);
    description = new QTextEdit(&window);
    description->setGeometry(0, 430, 400, 100);
    tree = new QTreeWidget(&window);
    tree->setGeometry(0, 540, 400, 60);
    // QVariant holds only the number; the objects stay owned by model, which outlives window and
    // its tree.
    for (IDispatch* object : {static_cast<IDispatch*>(model.root.get()), static_cast<IDispatch*>(model.item.get())}) {
      auto* node = new QTreeWidgetItem(tree, {QStringLiteral("node")});
      node->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(object)));
    }
    GridHooks hooks;
    hooks.objectOf = [](QTreeWidgetItem* node) {
      return reinterpret_cast<IDispatch*>(node->data(0, Qt::UserRole).value<quintptr>());
    };
    hooks.root = [this] { return static_cast<IUnknown*>(model.root.get()); };
    hooks.committed = [this](const PropertyRow& row) { committed.push_back(QString::fromStdU16String(row.name)); };
    hooks.rejected = [this](const QString& name) { rejected.push_back(name); };
    hooks.pick = [this](const PropertyRow& row, const QPoint&) -> std::optional<QString> {
      picked.push_back(row.kind);
      return pickAnswer;
    };
    view = std::make_unique<GridView>(GridWidgets{tabs, list, edit, dropDown, description}, settings, hooks);
    // followTree ties the grid to the tree's current node, so setting the current item below loads
    // the root's rows.
    view->followTree(tree);
    window.show();
    tree->setCurrentItem(tree->topLevelItem(0));
  }

  // Finds the row by property name and makes it current through the list widget, as a click would;
  // the check confirms the view followed.
  void select(const char16_t* name) {
    const int row = view->grid().find(name);
    ASSERT_GE(row, 0);
    list->setCurrentRow(row);
    ASSERT_EQ(view->selectedRow(), row);
  }
  // The second node is the item object, which has Caption and Enabled.
  void showItem() { tree->setCurrentItem(tree->topLevelItem(1)); }

  pivora::testing::Tree model;
  ui::AppSettings settings;
  QWidget window;
  QTabBar* tabs;
  QListWidget* list;
  QLineEdit* edit;
  QComboBox* dropDown;
  QTextEdit* description;
  QTreeWidget* tree;
  std::unique_ptr<GridView> view;
  QStringList committed;
  QStringList rejected;
  std::vector<int> picked;
  std::optional<QString> pickAnswer;
};

TEST_F(GridViewTest, EnterCommitsTheTypedValue) {
  showItem();
  select(u"Caption");
  EXPECT_TRUE(edit->isVisible());
  EXPECT_FALSE(edit->isReadOnly());
  EXPECT_TRUE(description->toPlainText().contains(QStringLiteral("Returns/sets the caption text of the item object.")));
  QTest::keyClicks(edit, QStringLiteral("Home"));
  QTest::keyClick(edit, Qt::Key_Return);
  // bytes() gives the stored text, so the typed value reached the model on Return.
  EXPECT_EQ(model.item->values().Caption.bytes(), "Home");
  EXPECT_EQ(committed, QStringList{QStringLiteral("Caption")});
  EXPECT_EQ(edit->text(), QStringLiteral("Home"));
  // Enter again with the same text changes nothing.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(committed.size(), 1);
}

// Escape restores the row's text; with the edit then clean, leaving the row commits nothing.
TEST_F(GridViewTest, EscapeDiscardsTheEdit) {
  select(u"ZIndex");
  const QString before = edit->text();
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("77"));
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(edit->text(), before);
  // Moving to another row after Escape commits nothing.
  select(u"HideTimer");
  EXPECT_TRUE(committed.isEmpty());
  EXPECT_EQ(QString::number(model.root->values().ZIndex), before);
}

// BorderSize takes a number, so "abc" is refused through the rejected hook and the edit shows the
// model's 2 again.
TEST_F(GridViewTest, RejectedValueIsReportedAndTheModelKeepsItsValue) {
  select(u"BorderSize");
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("abc"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(rejected, QStringList{QStringLiteral("BorderSize")});
  EXPECT_TRUE(committed.isEmpty());
  EXPECT_EQ(model.root->values().BorderSize, 2);
  EXPECT_EQ(edit->text(), QStringLiteral("2"));
}

// Leaving a row commits its edit first. "my prefix" is refused, so the list is moved back to the
// prefix row and the model keeps "qvpv"; the valid "menu" then commits on the same move.
TEST_F(GridViewTest, RowChangeCommitsAndAFailureKeepsTheRow) {
  select(u"GeneratedPrefix");
  const int prefixRow = view->selectedRow();
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("my prefix"));
  list->setCurrentRow(view->grid().find(u"ZIndex"));
  EXPECT_EQ(rejected, QStringList{QStringLiteral("GeneratedPrefix")});
  EXPECT_EQ(view->selectedRow(), prefixRow);
  EXPECT_EQ(list->currentRow(), prefixRow);
  EXPECT_EQ(model.root->values().GeneratedPrefix.bytes(), "qvpv");

  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("menu"));
  list->setCurrentRow(view->grid().find(u"ZIndex"));
  EXPECT_EQ(model.root->values().GeneratedPrefix.bytes(), "menu");
  EXPECT_EQ(committed, QStringList{QStringLiteral("GeneratedPrefix")});
}

// A refused commit also blocks the change of tree node, so the root stays current with its rows.
TEST_F(GridViewTest, FailedCommitKeepsTheTreeSelection) {
  select(u"GeneratedPrefix");
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("a b"));
  showItem();
  EXPECT_EQ(rejected.size(), 1);
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
  EXPECT_GE(view->grid().find(u"GeneratedPrefix"), 0);

  showItem();  // the rejected text is gone: the node changes now
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1));
  EXPECT_GE(view->grid().find(u"Caption"), 0);
}

// The Enabled edit is read-only. Letters don't type into it, Down moves from True to False and
// stops at the last entry, Return stores False as 0, and a letter jumps to the entry that starts
// with it.
TEST_F(GridViewTest, BooleanIsChosenFromItsListNotTyped) {
  showItem();
  select(u"Enabled");
  EXPECT_EQ(edit->text(), QStringLiteral("True"));
  EXPECT_TRUE(edit->isReadOnly());
  QTest::keyClicks(edit, QStringLiteral("x"));
  EXPECT_EQ(edit->text(), QStringLiteral("True"));
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(edit->text(), QStringLiteral("False"));
  QTest::keyClick(edit, Qt::Key_Down);  // stops at the end
  EXPECT_EQ(edit->text(), QStringLiteral("False"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(model.item->values().Enabled, 0);
  // A letter picks the entry that begins with it.
  QTest::keyClicks(edit, QStringLiteral("t"));
  EXPECT_EQ(edit->text(), QStringLiteral("True"));
}

// openList shows the drop-down with entries in the form "number - name". Activating index 1 stores
// 1, shows the entry's text and hides the list.
TEST_F(GridViewTest, ChoosingAnEnumerationEntryStoresItsNumber) {
  select(u"Effect");
  view->openList();
  EXPECT_TRUE(dropDown->isVisible());
  ASSERT_GT(dropDown->count(), 2);
  EXPECT_EQ(dropDown->itemText(1), QStringLiteral("1 - Fade"));
  dropDown->hidePopup();
  // The signal is emitted directly, in place of a click on the popup entry.
  emit dropDown->activated(1);
  EXPECT_EQ(static_cast<int>(model.root->values().Effect), 1);
  EXPECT_EQ(edit->text(), QStringLiteral("1 - Fade"));
  EXPECT_FALSE(dropDown->isVisible());
}

// The Categorized tab writes 1 to settings.categorized and lists category headers. Return on the
// Appearance header sets bit 6 of settings.collapsed and removes its rows, so BackgroundColor is
// no longer found; a second Return clears the bit again. The Alphabetic tab starts with
// AccessorKeyCode.
TEST_F(GridViewTest, CategorizedTabShowsHeadersThatCollapse) {
  tabs->setCurrentIndex(1);
  EXPECT_EQ(settings.categorized, 1);
  ASSERT_GT(list->count(), 0);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("Appearance"));
  EXPECT_FALSE(edit->isVisible());  // a header has no value
  const int before = list->count();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(settings.collapsed, 1u << 6);
  EXPECT_LT(list->count(), before);
  EXPECT_EQ(view->grid().find(u"BackgroundColor"), -1);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(settings.collapsed, 0u);
  EXPECT_EQ(list->count(), before);
  tabs->setCurrentIndex(0);
  EXPECT_EQ(settings.categorized, 0);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("AccessorKeyCode"));
}

// Ctrl+Insert on the list copies the selected value "qvpv". A printable key typed on the list
// moves to the edit and starts it with that key.
TEST_F(GridViewTest, CtrlInsertCopiesTheValueAndTypingMovesToTheEdit) {
  select(u"GeneratedPrefix");
  QTest::keyClick(list, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("qvpv"));
  QTest::keyClicks(list, QStringLiteral("m"));
  EXPECT_EQ(edit->text(), QStringLiteral("m"));
}

// With BoldNonDefault on, a value that differs from its default is shown bold. Once it is switched
// off, selecting another row and then this one again shows it plain.
TEST_F(GridViewTest, BoldOnlyForChangedValuesWhenSwitchedOn) {
  showItem();
  select(u"Caption");
  QTest::keyClicks(edit, QStringLiteral("Home"));
  QTest::keyClick(edit, Qt::Key_Return);
  select(u"BackgroundColor");
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("#ff0000"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(edit->font().bold());
  settings.set(ui::Switch::BoldNonDefault, false);
  select(u"Caption");
  select(u"BackgroundColor");
  EXPECT_FALSE(edit->font().bold());
}

// Alt+Down, from the edit or from the list, calls the pick hook with the row's kind. An empty
// pickAnswer commits nothing; an answer is stored, committed and shown in the edit.
TEST_F(GridViewTest, AltDownOpensTheRowsBrowserAndCommitsItsAnswer) {
  select(u"PopupIcon");
  QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);  // cancelled
  EXPECT_EQ(picked, std::vector<int>{kImage});
  EXPECT_TRUE(committed.isEmpty());
  pickAnswer = QStringLiteral("/img/arrow.gif");
  QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(model.root->values().PopupIcon.bytes(), "/img/arrow.gif");
  EXPECT_EQ(committed, QStringList{QStringLiteral("PopupIcon")});
  EXPECT_EQ(edit->text(), QStringLiteral("/img/arrow.gif"));
}

}  // namespace
}  // namespace pivora::studio::grid
