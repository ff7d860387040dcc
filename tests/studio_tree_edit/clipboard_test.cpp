/*
 * Checks the byte layout of the clipboard payloads that TreeEditor::copy produces, and how paste
 * rebuilds nodes from them, on TreeEditTest's A[a1,a2{x1,x2{y1}}] B[b1] C[] menu. A payload starts
 * with a label: a 32-bit length that counts the closing zero byte, its bitwise complement, then
 * the characters. The node's record follows the label. A group payload adds an item count and then
 * a labelled record for each item. Paste takes a node address (a kind plus an index path) and
 * either succeeds and returns the new node's address, or fails and leaves the state-file bytes
 * unchanged.
 */
#include <cstring>

#include "tree_fixture.h"

namespace pivora::studio {
namespace {

// The root address has an empty index path. Pasting a group on it adds a root group.
const NodeAddress kRoot{NodeKind::Root, {}};

// Copies the four bytes at offset `at` into an integer in host byte order. Callers only pass
// offsets that lie inside the string.
std::uint32_t le32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

TEST_F(TreeEditTest, ItemPayloadIsTheLabelThenTheItemRecord) {
  Payload payload;
  ASSERT_EQ(editor(*root).copy({NodeKind::Item, {1, 0}}, payload), S_OK);
  EXPECT_EQ(payload.kind, PayloadKind::Item);
  // "b1": length 3, its complement, the characters and a zero byte.
  EXPECT_EQ(payload.bytes.substr(0, 11), std::string("\x03\x00\x00\x00\xFC\xFF\xFF\xFF" "b1\0", 11));
  // The record follows the 11-byte label directly, so its first four bytes are the tag.
  EXPECT_EQ(le32(payload.bytes, 11), 0x12EA8C49u);  // the item record's tag

  Ref<MemoryStream> record = MemoryStream::create();
  // The false argument must match what copy writes, because the rest of the payload is compared
  // byte for byte.
  ASSERT_EQ(root->groups()->at(1)->items()->at(0)->saveRecord(record.get(), false), S_OK);
  EXPECT_EQ(payload.bytes.substr(11), record->bytes());
}

TEST_F(TreeEditTest, GroupPayloadIsLabelRecordCountAndLabelledItems) {
  Payload payload;
  ASSERT_EQ(editor(*root).copy({NodeKind::Group, {0}}, payload), S_OK);
  EXPECT_EQ(payload.kind, PayloadKind::Group);

  // Builds the payload by hand: label, group record, item count, then each item's label and
  // record. Nothing else follows, so a2's nested groups have to travel inside a2's own record.
  Ref<MemoryStream> expected = MemoryStream::create();
  ASSERT_EQ(writeLabel(expected.get(), Text::fromBytes("A")), S_OK);
  ASSERT_EQ(a->saveRecord(expected.get(), false), S_OK);
  const std::int32_t count = 2;
  // The count is written as a raw 4-byte int32, the same width le32 reads.
  expected->Write(&count, 4, nullptr);
  for (int i = 0; i < 2; ++i) {
    QVPivoraItem& item = *a->items()->at(i);
    ASSERT_EQ(writeLabel(expected.get(), item.values().Caption), S_OK);
    ASSERT_EQ(item.saveRecord(expected.get(), false), S_OK);
  }
  EXPECT_EQ(payload.bytes, expected->bytes());
}

TEST_F(TreeEditTest, GroupWithNestedGroupsPastedIntoAnotherProjectKeepsItsRecords) {
  // Values set deep in the subtree show whether the paste keeps more than the captions.
  a->mutableValues().BackgroundColor = Text::fromBytes("#abcdef");
  a->items()->at(1)->group()->items()->at(1)->mutableValues().URL = Text::fromBytes("deep.htm");
  Payload copied;
  ASSERT_EQ(editor(*root).copy({NodeKind::Group, {0}}, copied), S_OK);

  Ref<QVPivora> other = QVPivora::create();
  addGroup(*other, "Home", "GroupHome");
  NodeAddress selected;
  ASSERT_EQ(editor(*other).paste(kRoot, copied, selected), S_OK);
  // The pasted group is appended after the target's existing Home group, hence index 1.
  EXPECT_EQ(selected, (NodeAddress{NodeKind::Group, {1}}));
  EXPECT_EQ(outline(*other), "Home[] A[a1,a2{x1,x2{y1}}]");
  // This is y1's nested group under A > a2 > x2, three levels down.
  EXPECT_EQ(other->groups()->at(1)->items()->at(1)->group()->items()->at(1)->group()->level(), 3);

  Payload again;
  ASSERT_EQ(editor(*other).copy(selected, again), S_OK);
  // Copying the pasted group again gives the same bytes, so every value, including the two set
  // above, survived the round trip.
  EXPECT_EQ(again.bytes, copied.bytes);
}

TEST_F(TreeEditTest, PastedRootGroupGetsAFreshIdWhenItsOwnCannotStay) {
  struct IdCase {
    const char* id;
    const char* expected;
  };
  // Three root groups after the paste, k = 4: (4 + 13) x 1000 = 17000 = 0x4268.
  const IdCase cases[] = {
      {"GroupA", "Group_4268"}, {"other", "Group_4268"}, {"", "Group_4268"},
      {"9lives", "Group_4268"}, {"Fresh", "Fresh"},
  };
  for (const IdCase& c : cases) {
    SCOPED_TRACE(c.id);
    // Only C's ID changes between cases. Copying changes nothing, so root is not rebuilt.
    root->groups()->at(2)->mutableValues().ID = Text::fromBytes(c.id);
    Payload payload;
    ASSERT_EQ(editor(*root).copy({NodeKind::Group, {2}}, payload), S_OK);
    Ref<QVPivora> target = QVPivora::create();
    // The target's IDs clash with "GroupA" and "other" only when letter case is ignored, and the
    // expectations show that such a clash counts as taken.
    addGroup(*target, "X", "GROUPA");
    addGroup(*target, "Y", "Other");
    NodeAddress selected;
    ASSERT_EQ(editor(*target).paste(kRoot, payload, selected), S_OK);
    // An empty ID and one starting with a digit are replaced as well. Only "Fresh" is kept as it
    // was.
    EXPECT_EQ(target->groups()->at(2)->values().ID.bytes(), c.expected);
  }
}

TEST_F(TreeEditTest, NestedGroupPastedOnTheRootIsNamedNewGroup) {
  Payload payload;
  ASSERT_EQ(editor(*root).copy({NodeKind::Group, {0, 1}}, payload), S_OK);
  // The nested group's label is its caption "Sub Group": a length of 10 including the zero byte,
  // then its complement.
  EXPECT_EQ(payload.bytes.substr(0, 18), std::string("\x0A\x00\x00\x00\xF5\xFF\xFF\xFF" "Sub Group\0", 18));
  NodeAddress selected;
  ASSERT_EQ(editor(*root).paste(kRoot, payload, selected), S_OK);
  // A nested group pasted on the root is appended as a root group named "New Group" and keeps its
  // items with their subtree.
  EXPECT_EQ(outline(*root), "A[a1,a2{x1,x2{y1}}] B[b1] C[] New Group[x1,x2{y1}]");
  // Its level drops to 1, like that of any root group.
  EXPECT_EQ(root->groups()->at(3)->level(), 1);
}

TEST_F(TreeEditTest, PastePositions) {
  Payload group, item;
  ASSERT_EQ(editor(*root).copy({NodeKind::Group, {1}}, group), S_OK);
  ASSERT_EQ(editor(*root).copy({NodeKind::Item, {0, 1}}, item), S_OK);
  struct PasteCase {
    const char* name;
    NodeAddress at;
    const Payload& payload;
    std::string outline;  // empty: refused, nothing changes
    NodeAddress selected;
  };
  const PasteCase cases[] = {
      {"item on a root group", {NodeKind::Group, {2}}, item, "A[a1,a2{x1,x2{y1}}] B[b1] C[a2{x1,x2{y1}}]",
       {NodeKind::Item, {2, 0}}},
      {"item on a nested group", {NodeKind::Group, {0, 1}}, item,
       "A[a1,a2{x1,x2{y1},a2{x1,x2{y1}}}] B[b1] C[]", {NodeKind::Item, {0, 1, 2}}},
      {"group on an item", {NodeKind::Item, {0, 0}}, group, "A[a1{b1},a2{x1,x2{y1}}] B[b1] C[]",
       {NodeKind::Group, {0, 0}}},
      {"group on an item with a nested group", {NodeKind::Item, {0, 1}}, group, "", {}},
      {"item on the root", kRoot, item, "", {}},
      {"group on a group", {NodeKind::Group, {1}}, group, "", {}},
      {"on the menu bar", {NodeKind::MenuBar, {}}, group, "", {}},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilds the menu for each case, because a successful paste changes it. root must be
    // replaced before SetUp, which adds the groups to it.
    TearDown();
    root = QVPivora::create();
    SetUp();
    const std::string before = stateBytes(*root);
    NodeAddress selected;
    const HRESULT code = editor(*root).paste(c.at, c.payload, selected);
    // An empty expected outline marks a refused paste, which must fail and leave the state bytes
    // unchanged.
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

TEST_F(TreeEditTest, PasteThatWouldBreakALimitChangesNothing) {
  Payload group, item;
  ASSERT_EQ(editor(*root).copy({NodeKind::Group, {0}}, group), S_OK);
  ASSERT_EQ(editor(*root).copy({NodeKind::Item, {0, 1}}, item), S_OK);
  struct LimitCase {
    const char* name;
    ModelLimits limits;
    NodeAddress at;
    const Payload& payload;
    HRESULT code;
  };
  const LimitCase cases[] = {
      {"one root group too many", {3, 3000, 1000}, kRoot, group, QV_E_TOO_MANY_GROUPS},
      {"one item too many", {3000, 1, 1000}, {NodeKind::Group, {1}}, item, QV_E_TOO_MANY_ITEMS},
      // A's deepest item sits at level 3; on x1 (level 2) it would reach 4.
      {"nesting too deep", {3000, 3000, 3}, {NodeKind::Item, {0, 1, 0}}, group, QV_E_NESTING_TOO_DEEP},
      {"nested item too deep", {3000, 3000, 3}, {NodeKind::Group, {0, 1}}, item, QV_E_NESTING_TOO_DEEP},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = stateBytes(*root);
    // Each case tightens one limit just enough for this paste to break it. For example, three root
    // groups are allowed while three already exist.
    setModelLimits(c.limits);
    NodeAddress selected;
    EXPECT_EQ(editor(*root).paste(c.at, c.payload, selected), c.code);
    // The studio's limits come back before the state is compared and before the next case runs.
    setModelLimits(kStudioLimits);
    EXPECT_EQ(stateBytes(*root), before);
  }
}

TEST_F(TreeEditTest, DamagedPayloadIsRefusedAndChangesNothing) {
  Payload good;
  ASSERT_EQ(editor(*root).copy({NodeKind::Group, {0}}, good), S_OK);
  Payload badCheck = good;
  // Flipping one bit of the complement makes it disagree with the length.
  badCheck.bytes[4] ^= 0x01;  // the label's complement
  Payload truncated = good;
  // Cutting five bytes makes the payload end inside the last item's record.
  truncated.bytes.resize(good.bytes.size() - 5);
  Payload trailing = good;
  trailing.bytes += "x";
  // An empty payload of group kind has no label to read.
  Payload empty{PayloadKind::Group, {}};
  for (const Payload* payload : {&badCheck, &truncated, &trailing, &empty}) {
    const std::string before = stateBytes(*root);
    NodeAddress selected;
    // Each damaged form must be refused with E_FAIL in particular, not with just any failure code.
    EXPECT_EQ(editor(*root).paste(kRoot, *payload, selected), E_FAIL);
    EXPECT_EQ(stateBytes(*root), before);
  }
}

}  // namespace
}  // namespace pivora::studio
