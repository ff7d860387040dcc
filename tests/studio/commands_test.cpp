/*
 * Tests the fixed command tables and the rules built on them. Covered are the main and popup
 * menus, the accelerator list, tree-view keys and both toolbars. Also covered are the status-bar
 * texts, which sources count as commands, and how `editCommandStates` enables edit commands from
 * an `EditContext`.
 */
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>
#include <set>

#include "studio/command_states.h"
#include "studio/commands.h"

namespace pivora::studio {
namespace {

// The six menus must come in this order. Every positive id must occur once across all of them, and
// together the ids must form exactly this set. Entries with id 0 or below are not counted.
TEST(Commands, MainMenuEntriesAndIds) {
  const auto menus = mainMenu();
  ASSERT_EQ(menus.size(), 6u);
  const char* titles[] = {"&File", "&Edit", "&Options", "&Build", "&Tools", "&Help"};
  std::set<int> ids;
  for (std::size_t i = 0; i < menus.size(); ++i) {
    EXPECT_EQ(menus[i].title, titles[i]);
    for (const MenuEntry& e : menus[i].entries)
      if (e.id > 0) {
        // `insert().second` is false when the id was already seen, so a duplicate id fails here.
        EXPECT_TRUE(ids.insert(e.id).second) << e.id;
      }
  }
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 28}));
  // An entry's text holds the accelerator after a tab, as in index 8 of the Edit menu.
  EXPECT_EQ(menus[1].entries[8].text, "Move Do&wn\tCtrl+W");
  EXPECT_EQ(menus[5].entries[3].text, "C&heck for Updates...");
  EXPECT_EQ(popupMenu().entries[0].id, 30);
}

// Keys are compared as (key, ctrl) pairs. The count is checked on the list itself because the set
// would hide duplicates.
TEST(Commands, AcceleratorsOfTheKeys) {
  std::set<std::pair<int, bool>> keys;
  for (const AcceleratorKey& a : accelerators()) keys.insert({a.key, a.ctrl});
  EXPECT_EQ(accelerators().size(), 13u);
  EXPECT_TRUE(keys.contains({Qt::Key_W, true}));
  EXPECT_TRUE(keys.contains({Qt::Key_F7, false}));
  EXPECT_TRUE(keys.contains({Qt::Key_F1, false}));
}

// 0 means no command. The modifiers must match exactly, so Shift+Ctrl+Delete and plain Up both
// give 0.
TEST(Commands, TreeKeysNeedExactlyTheirModifier) {
  EXPECT_EQ(treeKeyCommand(Qt::Key_Delete, Qt::NoModifier), cmd::kDelete);
  EXPECT_EQ(treeKeyCommand(Qt::Key_Delete, Qt::ShiftModifier), cmd::kCut);
  EXPECT_EQ(treeKeyCommand(Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier), 0);
  EXPECT_EQ(treeKeyCommand(Qt::Key_Insert, Qt::ControlModifier), cmd::kCopy);
  EXPECT_EQ(treeKeyCommand(Qt::Key_Insert, Qt::ShiftModifier), cmd::kPaste);
  EXPECT_EQ(treeKeyCommand(Qt::Key_Insert, Qt::NoModifier), cmd::kInsert);
  EXPECT_EQ(treeKeyCommand(Qt::Key_Up, Qt::ShiftModifier), cmd::kMoveUp);
  EXPECT_EQ(treeKeyCommand(Qt::Key_Up, Qt::NoModifier), 0);
  // The keypad flag is not a modifier.
  EXPECT_EQ(treeKeyCommand(Qt::Key_Down, Qt::ShiftModifier | Qt::KeypadModifier), cmd::kMoveDown);
}

// Across both toolbars, in order, every button except `kSeparator` must use the next image index.
// For the 13 tips below that means indexes 0 to 12, and the final count must equal
// `kToolbarImageCount`.
TEST(Commands, ToolbarsKeepTheImageStripOrder) {
  std::vector<std::string_view> tips;
  int image = 0;
  for (auto bar : {applicationToolbar(), objectToolbar()})
    for (const ToolButton& b : bar)
      if (b.id != kSeparator) {
        tips.push_back(b.tooltip);
        EXPECT_EQ(b.image, image++) << b.tooltip;
      }
  EXPECT_EQ(image, kToolbarImageCount);
  EXPECT_EQ(tips, (std::vector<std::string_view>{"New", "Open", "Save", "Compile", "Help", "About", "Cut", "Copy",
                                                  "Paste", "Insert", "Delete", "Move Up", "Move Down"}));
}

// Ids 5 to 8 share one text. Ids 0, 21, 29, 30 (the popup's first entry) and -1 give an empty
// string.
TEST(Commands, StatusDescriptions) {
  EXPECT_EQ(commandDescription(1), "Creates a new project");
  for (int id = 5; id <= 8; ++id) EXPECT_EQ(commandDescription(id), "Opens this recent project");
  EXPECT_EQ(commandDescription(27), "Starts live chat, if in session");
  EXPECT_EQ(commandDescription(28), "Displays program information, version number, and copyright");
  for (int id : {0, 21, 29, 30, -1}) EXPECT_EQ(commandDescription(id), "") << id;
  EXPECT_EQ(windowMenuDescription(WindowMenuEntry::Close), "Closes the active window and prompts to save the project");
}

// Of the four sources, only `OtherChild` does not count as a command source.
TEST(Commands, OnlyMenusAcceleratorsAndToolbarsCommand) {
  EXPECT_TRUE(isCommandSource(CommandSource::MenuOrAccelerator));
  EXPECT_TRUE(isCommandSource(CommandSource::ApplicationToolbar));
  EXPECT_TRUE(isCommandSource(CommandSource::ObjectToolbar));
  EXPECT_FALSE(isCommandSource(CommandSource::OtherChild));
}

// One named context with the eight states it should yield.
struct StateCase {
  const char* name;
  EditContext context;
  CommandStates expected;
};

// Builds a context whose first two flags are true. The last two flags are the ones the case names
// call "group copied" and "item copied".
EditContext focused(NodeKind kind, bool rootGroup, bool nested, int index, int count, bool group = false,
                    bool item = false) {
  return {true, true, {kind, rootGroup, nested, index, count}, group, item};
}

// Move up is off at index 0 and move down at index count - 1. Root allows paste only with a group
// copied. An item with a nested group loses paste and insert. Unfocused, menu bar and font
// contexts give all false.
TEST(Commands, EditStatesFollowTheSelectedNode) {
  // cut copy paste insert delete up down rename
  const StateCase cases[] = {
      {"unfocused", {false, true, {NodeKind::Group, true, false, 1, 3}, true, true}, {}},
      {"root", focused(NodeKind::Root, false, false, 0, 1), {false, false, false, true, false, false, false, false}},
      {"root, group copied", focused(NodeKind::Root, false, false, 0, 1, true),
       {false, false, true, true, false, false, false, false}},
      {"first of three root groups", focused(NodeKind::Group, true, false, 0, 3),
       {true, true, false, true, true, false, true, true}},
      {"last root group, item copied", focused(NodeKind::Group, true, false, 2, 3, false, true),
       {true, true, true, true, true, true, false, true}},
      {"nested group", focused(NodeKind::Group, false, false, 0, 1),
       {true, true, false, true, true, false, false, false}},
      {"item without nested group, group copied", focused(NodeKind::Item, false, false, 1, 3, true),
       {true, true, true, true, true, true, true, true}},
      {"item with nested group", focused(NodeKind::Item, false, true, 0, 1, true),
       {true, true, false, false, true, false, false, true}},
      {"menu bar", focused(NodeKind::MenuBar, false, false, 3, 6), {}},
      {"font", focused(NodeKind::Font, false, false, 4, 6), {}},
  };
  for (const StateCase& c : cases) {
    const CommandStates s = editCommandStates(c.context);
    const CommandStates& e = c.expected;
    // Comparing all eight states as one array reports every mismatch of a case at once.
    EXPECT_EQ((std::array{s.cut, s.copy, s.paste, s.insert, s.remove, s.moveUp, s.moveDown, s.rename}),
              (std::array{e.cut, e.copy, e.paste, e.insert, e.remove, e.moveUp, e.moveDown, e.rename}))
        << c.name;
  }
}

}  // namespace
}  // namespace pivora::studio
