/*
 * Checks TreeEditor's insert, remove and move on TreeEditTest's menu. Each result is compared with
 * the one-line outline, and each refusal with the unchanged state-file bytes. Every table case
 * rebuilds the menu first, so no case depends on another. Insert and move report the address of
 * the node to select. A nested group's address reuses the index path of the item that owns it, so
 * item {0,0} and group {0,0} are a1 and its group.
 */
#include "tree_fixture.h"

namespace pivora::studio {
namespace {

const NodeAddress kRoot{NodeKind::Root, {}};

// One table row: the address acted on, the expected outline, and the address expected back for
// selection.
struct EditCase {
  const char* name;
  NodeAddress at;
  std::string outline;   // empty: the model stays as it was
  NodeAddress selected;
};

TEST_F(TreeEditTest, InsertAddsAtTheEndOfTheSelectedNode) {
  const EditCase cases[] = {
      {"root", kRoot, "A[a1,a2{x1,x2{y1}}] B[b1] C[] New Group[]", {NodeKind::Group, {3}}},
      {"root group", {NodeKind::Group, {1}}, "A[a1,a2{x1,x2{y1}}] B[b1,New Item] C[]", {NodeKind::Item, {1, 1}}},
      {"nested group", {NodeKind::Group, {0, 1}}, "A[a1,a2{x1,x2{y1},New Item}] B[b1] C[]",
       {NodeKind::Item, {0, 1, 2}}},
      {"item", {NodeKind::Item, {0, 0}}, "A[a1{},a2{x1,x2{y1}}] B[b1] C[]", {NodeKind::Group, {0, 0}}},
      {"deep item", {NodeKind::Item, {0, 1, 1, 0}}, "A[a1,a2{x1,x2{y1{}}}] B[b1] C[]",
       {NodeKind::Group, {0, 1, 1, 0}}},
      {"item with a nested group", {NodeKind::Item, {0, 1}}, "", {}},
      {"path past the end", {NodeKind::Group, {7}}, "", {}},
      {"menu bar", {NodeKind::MenuBar, {}}, "", {}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    // TearDown drops the studio limits, then SetUp sets them again and fills the fresh root,
    // because a successful edit changes the menu.
    TearDown();
    root = QVPivora::create();
    SetUp();
    const std::string before = stateBytes(*root);
    NodeAddress selected;
    const HRESULT code = editor(*root).insert(c.at, selected);
    // A refused insert must report failure and leave every byte of the state as it was.
    if (c.outline.empty()) {
      EXPECT_TRUE(failed(code));
      EXPECT_EQ(stateBytes(*root), before);
      continue;
    }
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(outline(*root), c.outline);
    EXPECT_EQ(selected, c.selected);
  }
}

// The clock that TreeEditTest::editor supplies always returns 1000, so the ID here depends only on
// the root group count.
TEST_F(TreeEditTest, InsertedRootGroupGetsATimeMadeIdUnlikeTheOthers) {
  NodeAddress selected;
  // (3 groups + 3) × 1000 = 6000 = 0x1770.
  ASSERT_EQ(editor(*root).insert(kRoot, selected), S_OK);
  EXPECT_EQ(root->groups()->at(3)->values().ID.bytes(), "Group_1770");
  // The next one would be (4 + 3) × 1000 = 0x1b58; that ID is taken in
  // another letter case, so the next multiplier's ID is used.
  root->groups()->at(0)->mutableValues().ID = Text::fromBytes("GROUP_1B58");
  ASSERT_EQ(editor(*root).insert(kRoot, selected), S_OK);
  // With the multiplier raised to 4 + 4, the value is 8000 = 0x1f40. The hex digits come out in
  // lower case, yet the clash check above ignored case.
  EXPECT_EQ(root->groups()->at(4)->values().ID.bytes(), "Group_1f40");
}

TEST_F(TreeEditTest, RemoveTakesTheNodeWithItsSubtree) {
  const EditCase cases[] = {
      {"root group", {NodeKind::Group, {0}}, "B[b1] C[]", {}},
      {"nested group", {NodeKind::Group, {0, 1}}, "A[a1,a2] B[b1] C[]", {}},
      {"item with subtree", {NodeKind::Item, {0, 1}}, "A[a1] B[b1] C[]", {}},
      {"deep item", {NodeKind::Item, {0, 1, 1, 0}}, "A[a1,a2{x1,x2{}}] B[b1] C[]", {}},
      {"root", kRoot, "", {}},
      {"font", {NodeKind::Font, {}}, "", {}},
      {"group address of an item without one", {NodeKind::Group, {0, 0}}, "", {}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    root = QVPivora::create();
    SetUp();
    const std::string before = stateBytes(*root);
    // remove returns no address to select.
    const HRESULT code = editor(*root).remove(c.at);
    // Removing the root, a font, or a group that does not exist must fail and change nothing.
    if (c.outline.empty()) {
      EXPECT_TRUE(failed(code));
      EXPECT_EQ(stateBytes(*root), before);
      continue;
    }
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(outline(*root), c.outline);
  }
}

TEST_F(TreeEditTest, MoveWithinTheSiblings) {
  struct MoveCase {
    const char* name;
    NodeAddress at;
    int direction;
    HRESULT code;
    std::string outline;  // empty: the model stays as it was
    NodeAddress selected;
  };
  const MoveCase cases[] = {
      {"group down", {NodeKind::Group, {0}}, +1, S_OK, "B[b1] A[a1,a2{x1,x2{y1}}] C[]", {NodeKind::Group, {1}}},
      {"group up", {NodeKind::Group, {2}}, -1, S_OK, "A[a1,a2{x1,x2{y1}}] C[] B[b1]", {NodeKind::Group, {1}}},
      {"item up with subtree", {NodeKind::Item, {0, 1}}, -1, S_OK, "A[a2{x1,x2{y1}},a1] B[b1] C[]",
       {NodeKind::Item, {0, 0}}},
      {"deep item down", {NodeKind::Item, {0, 1, 0}}, +1, S_OK, "A[a1,a2{x2{y1},x1}] B[b1] C[]",
       {NodeKind::Item, {0, 1, 1}}},
      {"first group up", {NodeKind::Group, {0}}, -1, S_FALSE, "", {}},
      {"last group down", {NodeKind::Group, {2}}, +1, S_FALSE, "", {}},
      {"last item down", {NodeKind::Item, {0, 1}}, +1, S_FALSE, "", {}},
      {"nested group", {NodeKind::Group, {0, 1}}, -1, E_FAIL, "", {}},
      {"menu bar", {NodeKind::MenuBar, {}}, -1, E_FAIL, "", {}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    root = QVPivora::create();
    SetUp();
    const std::string before = stateBytes(*root);
    NodeAddress selected;
    // At either end of the siblings a move returns S_FALSE and changes nothing. A nested group or
    // the menu bar cannot move at all and gives E_FAIL.
    EXPECT_EQ(editor(*root).move(c.at, c.direction, selected), c.code);
    if (c.outline.empty()) {
      EXPECT_EQ(stateBytes(*root), before);
      continue;
    }
    EXPECT_EQ(outline(*root), c.outline);
    EXPECT_EQ(selected, c.selected);
  }
}

TEST_F(TreeEditTest, MovedGroupKeepsEveryValueOfItsSubtree) {
  // Values set deep inside A's subtree show whether a move keeps more than the structure.
  a->mutableValues().BackgroundColor = Text::fromBytes("#123456");
  a->items()->at(1)->group()->items()->at(0)->mutableValues().URL = Text::fromBytes("x.htm");
  Payload before;
  ASSERT_EQ(editor(*root).copy({NodeKind::Group, {0}}, before), S_OK);
  NodeAddress selected;
  // Two moves down take A from index 0 to index 2, the last place.
  ASSERT_EQ(editor(*root).move({NodeKind::Group, {0}}, +1, selected), S_OK);
  ASSERT_EQ(editor(*root).move({NodeKind::Group, {1}}, +1, selected), S_OK);
  Payload after;
  ASSERT_EQ(editor(*root).copy({NodeKind::Group, {2}}, after), S_OK);
  // Equal payload bytes mean the moved subtree kept every value.
  EXPECT_EQ(after.bytes, before.bytes);
  // a2's nested group stays at level 2 after the moves.
  EXPECT_EQ(root->groups()->at(2)->items()->at(1)->group()->level(), 2);
}

}  // namespace
}  // namespace pivora::studio
