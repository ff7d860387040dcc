// The Edit commands in the real main window (offscreen): the tree follows
// each edit in place, the document turns dirty, the clipboard carries the
// payload under the studio's formats.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>

#include "model/objects/collection.h"
#include "model/objects/group.h"
#include "model/objects/item.h"
#include "model/objects/process_settings.h"
#include "studio/document/studio_documents.h"
#include "studio/studio_app.h"
#include "ui/container.h"
#include "ui/control_site.h"

namespace pivora::studio {
namespace {

// Labels with children in brackets, for the widget and for the model.
QString dump(const QTreeWidgetItem* item) {
  // Only nodes with children get brackets, so a leaf prints as its label alone.
  QString out = item->text(0);
  if (item->childCount() == 0) return out;
  out += '[';
  for (int i = 0; i < item->childCount(); ++i) out += (i ? "," : "") + dump(item->child(i));
  return out + ']';
}

// Builds the same notation from the model's tree, so widgetTree() == modelTree() shows that the
// widget matches the model node for node.
QString dump(const TreeNode& node) {
  QString out = QString::fromStdU16String(node.label);
  if (node.children.empty()) return out;
  out += '[';
  for (std::size_t i = 0; i < node.children.size(); ++i) out += (i ? "," : "") + dump(node.children[i]);
  return out + ']';
}

class TreeEditWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The studio's limits hold during each test. TearDown restores the initial ones.
    setModelLimits(kStudioLimits);
    studio = new StudioApp(QCoreApplication::applicationFilePath());
    // Starts from default settings, which keep delete confirmation on;
    // DeleteAsksWhenTheSettingSaysSo relies on this.
    studio->settings() = ui::AppSettings{};
    ASSERT_EQ(studio->Initialise(false, false, {}), S_OK);
    // Questions go to this sink instead of a dialog. Each text is recorded and the answer field is
    // returned, so a test chooses Yes or No in advance.
    studio->documents()->setQuestionSink([this](std::string_view text, bool) {
      questions.emplace_back(text);
      return answer;
    });
    studio->container()->resize(800, 600);
    studio->container()->show();
    // Key clicks and focus checks need a shown, exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(studio->container()));
    tree = studio->pane(Pane::TreeView)->as<QTreeWidget>();
    // Products[Tools,More[Sub Group[Archive]]] Support
    QVPivoraGroups& groups = *studio->model()->groups();
    // Replaces the model's starting content with a fixed menu. fillTree then rebuilds the widget
    // from that menu.
    ASSERT_EQ(groups.Clear(), S_OK);
    Ref<QVPivoraGroup> products, support, nested;
    Ref<QVPivoraItem> tools, more, archive;
    ASSERT_EQ(groups.Add(Variant(), products.put()), S_OK);
    products->put_Caption(WideText(u"Products"));
    ASSERT_EQ(groups.Add(Variant(), support.put()), S_OK);
    support->put_Caption(WideText(u"Support"));
    products->items()->Add(Variant(), tools.put());
    tools->put_Caption(WideText(u"Tools"));
    products->items()->Add(Variant(), more.put());
    more->put_Caption(WideText(u"More"));
    more->AddGroup(nested.put());
    nested->items()->Add(Variant(), archive.put());
    archive->put_Caption(WideText(u"Archive"));
    studio->fillTree();
    tree->setFocus();
    // Lets pending events run so that focus and the tree are settled before the test starts.
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // Shutdown runs before the final Release drops the studio object.
    studio->Shutdown();
    studio->Release();
    setModelLimits(kInitialLimits);
  }

  // The single top-level node stands for the model root. Its children are the root groups first,
  // then MenuBar, ButtonFont and ItemFont.
  QTreeWidgetItem* rootNode() { return tree->topLevelItem(0); }
  void select(QTreeWidgetItem* node) {
    tree->setCurrentItem(node);
    // UpdateCommands refreshes which actions are enabled for the new selection. Every isEnabled
    // check depends on it.
    studio->UpdateCommands();
  }
  // Through the Edit menu entry, as a click would.
  void command(int id) { studio->menuAction(id)->trigger(); }
  std::string widgetTree() { return dump(rootNode()).toStdString(); }
  // Labels the model root "Pivora", like the widget's top node, so the two dumps can match.
  std::string modelTree() { return dump(buildModelTree(*studio->model(), u"Pivora")).toStdString(); }
  // Turns true once an edit changes the open document. A copy or a refused paste leaves it false.
  bool dirty() { return studio->documents()->document().dirty(); }

  StudioApp* studio = nullptr;
  QTreeWidget* tree = nullptr;
  std::vector<std::string> questions;
  Answer answer = Answer::Yes;
};

TEST_F(TreeEditWindow, InsertAddsTheNodeInPlaceAndStartsNamingIt) {
  const std::string start = widgetTree();
  select(rootNode());
  QTest::keyClick(tree, Qt::Key_Insert);
  QTreeWidgetItem* added = tree->currentItem();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->text(0), "New Group");
  // Index 2 comes after Products and Support, so root groups stay ahead of MenuBar.
  EXPECT_EQ(rootNode()->indexOfChild(added), 2);  // before "MenuBar"
  // The new node opens in a label editor, and Escape keeps the name "New Group".
  EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);  // label editing
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(widgetTree(), modelTree());
  EXPECT_TRUE(dirty());

  // An item on the group, then a nested group on that item.
  tree->setFocus();
  select(added);
  // On a group, Insert adds an item and opens its label editor. Escape closes the editor, and the
  // new item stays current.
  command(cmd::kInsert);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  tree->setFocus();
  select(tree->currentItem());
  EXPECT_EQ(tree->currentItem()->text(0), "New Item");
  // On an item with no nested group, Insert adds one named "Sub Group".
  command(cmd::kInsert);
  EXPECT_EQ(tree->currentItem()->text(0), "Sub Group");
  EXPECT_EQ(widgetTree(), modelTree());
  // Insert is greyed on an item that has its nested group already.
  select(tree->currentItem()->parent());
  EXPECT_FALSE(studio->menuAction(cmd::kInsert)->isEnabled());
  EXPECT_NE(widgetTree(), start);
}

TEST_F(TreeEditWindow, CopyAndPasteAGroupWithItsNestedGroups) {
  select(rootNode()->child(0));
  command(cmd::kCopy);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // A copied group goes out under the primary format only. A cut item uses the secondary format,
  // as the cut test shows.
  EXPECT_TRUE(data->hasFormat("PivoraPrimaryFormat"));
  EXPECT_FALSE(data->hasFormat("PivoraSecondaryFormat"));
  // Copying leaves the document clean.
  EXPECT_FALSE(dirty());

  select(rootNode());
  EXPECT_TRUE(studio->menuAction(cmd::kPaste)->isEnabled());
  command(cmd::kPaste);
  // The pasted group is appended after Support and becomes the current node.
  EXPECT_EQ(tree->currentItem(), rootNode()->child(2));
  EXPECT_EQ(widgetTree(),
            "Pivora[Products[Tools,More[Sub Group[Archive]]],Support,Products[Tools,More[Sub Group[Archive]]],"
            "MenuBar,ButtonFont,ItemFont]");
  EXPECT_EQ(widgetTree(), modelTree());
  EXPECT_TRUE(dirty());

  // The pasted nodes show the new objects.
  auto* pasted = reinterpret_cast<IDispatch*>(tree->currentItem()->data(0, Qt::UserRole + 1).value<quintptr>());
  EXPECT_EQ(pasted, static_cast<IDispatch*>(studio->model()->groups()->at(2)));
}

TEST_F(TreeEditWindow, CutPastesAnItemElsewhereWithoutAsking) {
  select(rootNode()->child(0)->child(1));  // More, with its nested group
  // Cut asks no question, unlike Delete.
  command(cmd::kCut);
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("PivoraSecondaryFormat"));
  // After the cut, the selection falls on the previous sibling, Tools.
  EXPECT_EQ(tree->currentItem()->text(0), "Tools");
  select(rootNode()->child(1));  // Support
  // Pasting an item on a root group appends it there together with its nested group.
  command(cmd::kPaste);
  EXPECT_EQ(widgetTree(),
            "Pivora[Products[Tools],Support[More[Sub Group[Archive]]],MenuBar,ButtonFont,ItemFont]");
  EXPECT_EQ(widgetTree(), modelTree());
}

TEST_F(TreeEditWindow, DeleteAsksWhenTheSettingSaysSo) {
  select(rootNode()->child(1));
  // With No, the question is still asked and recorded, but the group stays and the document stays
  // clean.
  answer = Answer::No;
  command(cmd::kDelete);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Do you want to delete the selected object?");
  EXPECT_EQ(studio->model()->groups()->count(), 2);
  EXPECT_FALSE(dirty());

  answer = Answer::Yes;
  command(cmd::kDelete);
  EXPECT_EQ(studio->model()->groups()->count(), 1);
  EXPECT_EQ(widgetTree(), modelTree());
  EXPECT_TRUE(dirty());

  // With the switch off, Delete asks nothing, so the question count stays at two.
  studio->settings().set(ui::Switch::ConfirmDelete, false);
  // Deleting the nested group leaves More as a plain item.
  select(rootNode()->child(0)->child(1)->child(0));  // the nested group
  command(cmd::kDelete);
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(widgetTree(), "Pivora[Products[Tools,More],MenuBar,ButtonFont,ItemFont]");
  EXPECT_EQ(widgetTree(), modelTree());
}

TEST_F(TreeEditWindow, MoveKeepsTheNodeExpandedAndSelected) {
  QTreeWidgetItem* products = rootNode()->child(0);
  products->setExpanded(true);
  select(products);
  // Shift+Down moves the selected node one place down among its siblings.
  QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
  QTreeWidgetItem* moved = rootNode()->child(1);
  EXPECT_EQ(moved->text(0), "Products");
  EXPECT_EQ(tree->currentItem(), moved);
  // The moved node keeps its expanded state after the tree is updated.
  EXPECT_TRUE(moved->isExpanded());
  EXPECT_EQ(widgetTree(), modelTree());
  // The last root group goes no further; "MenuBar" never moves.
  EXPECT_FALSE(studio->menuAction(cmd::kMoveDown)->isEnabled());
  // Triggering a disabled QAction does nothing, so the order must stay as it was.
  command(cmd::kMoveDown);
  EXPECT_EQ(rootNode()->child(1)->text(0), "Products");
  // An item moves up among its siblings.
  select(moved->child(1));
  // Moving More up places it ahead of Tools, together with its nested group.
  command(cmd::kMoveUp);
  EXPECT_EQ(widgetTree(),
            "Pivora[Support,Products[More[Sub Group[Archive]],Tools],MenuBar,ButtonFont,ItemFont]");
  EXPECT_EQ(widgetTree(), modelTree());
}

TEST_F(TreeEditWindow, ObjectToolbarButtonsCarryOutTheirCommands) {
  select(rootNode()->child(0)->child(0));  // Tools
  // The toolbar's own action, separate from the menu entry, carries out the same command.
  studio->toolAction(cmd::kMoveDown)->trigger();
  EXPECT_EQ(tree->currentItem()->text(0), "Tools");
  // Tools moves below More and stays selected.
  EXPECT_EQ(rootNode()->child(0)->indexOfChild(tree->currentItem()), 1);
  studio->toolAction(cmd::kDelete)->trigger();
  EXPECT_EQ(widgetTree(), "Pivora[Products[More[Sub Group[Archive]]],Support,MenuBar,ButtonFont,ItemFont]");
  EXPECT_EQ(widgetTree(), modelTree());
  // Greyed, the button does nothing.
  select(rootNode()->child(2));  // MenuBar
  EXPECT_FALSE(studio->toolAction(cmd::kDelete)->isEnabled());
  // Calling OnCommand directly, with the tree bar as sender, bypasses the greyed button. MenuBar
  // still cannot be deleted.
  studio->OnCommand(cmd::kDelete, studio->pane(Pane::TreeBar));
  EXPECT_EQ(widgetTree(), modelTree());
  // The five children are the two groups, MenuBar, ButtonFont and ItemFont.
  EXPECT_EQ(rootNode()->childCount(), 5);
}

TEST_F(TreeEditWindow, PasteAtTheGroupLimitChangesNothing) {
  select(rootNode()->child(0));
  command(cmd::kCopy);
  // Two root groups are allowed and two already exist, so the paste must be refused.
  setModelLimits({2, 3000, 1000});
  select(rootNode());
  const std::string before = widgetTree();
  command(cmd::kPaste);
  EXPECT_EQ(studio->model()->groups()->count(), 2);
  EXPECT_EQ(widgetTree(), before);
  // A refused paste leaves the document clean and the tree as it was. TearDown restores the
  // limits.
  EXPECT_FALSE(dirty());
}

}  // namespace
}  // namespace pivora::studio
