// The object tree: collections, index resolution, limits and levels, the
// enumerator, the searches from the root, and ownership.
#include <gtest/gtest.h>

#include "model/base/live_objects.h"
#include "model/objects/internal.h"
#include "model_fixture.h"

namespace pivora {
namespace {

using testing::addGroup;
using testing::addItem;
using testing::addNested;
using testing::LimitsGuard;
using testing::text;
using testing::wide;

// Reads the stored ID bytes directly; the groups passed here are top-level ones, whose IDs come
// from Add.
std::string idOf(QVPivoraGroup* group) { return std::string(group->values().ID.bytes()); }

// An empty collection refuses index 0 as out of range, but a missing index as an invalid argument.
TEST(Collections, EmptyRootAndItemZero) {
  Ref<QVPivora> root = QVPivora::create();
  std::int32_t count = -1;
  EXPECT_EQ(root->groups()->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  Ref<QVPivoraGroup> group;
  EXPECT_EQ(root->groups()->Item(Variant::fromInt32(0), group.put()), QV_E_INDEX_OUT_OF_RANGE);
  EXPECT_EQ(root->groups()->Item(Variant::missing(), group.put()), E_INVALIDARG);
}

// Top-level IDs come from a counter that Remove and Clear do not rewind: after Root_0 to Root_2
// and a clear, the next group is Root_3. Adding and removing groups leaves the root clean.
TEST(Collections, RootIdsCountOnAndAreNeverReused) {
  Ref<QVPivora> root = QVPivora::create();
  QVPivoraGroups* groups = root->groups();
  EXPECT_EQ(idOf(addGroup(groups).get()), "Root_0");
  EXPECT_EQ(idOf(addGroup(groups).get()), "Root_1");
  EXPECT_EQ(idOf(addGroup(groups).get()), "Root_2");
  // Removes by position, so the index 2 means Root_2.
  EXPECT_EQ(groups->Remove(Variant::fromInt32(2)), S_OK);
  EXPECT_EQ(groups->Clear(), S_OK);
  EXPECT_EQ(idOf(addGroup(groups).get()), "Root_3");
  EXPECT_FALSE(root->isDirty());
}

// One Add on a group that already holds three items: the index passed, the expected result and
// where the new item must land.
struct AddCase {
  const char* name;
  Variant index;
  HRESULT code;
  std::int32_t position;  // where the new member lands
};

TEST(Collections, AddPositions) {
  // Missing, empty, null and non-numeric text indexes append; numeric text counts as a position; 0
  // to n insert at that position, and n+1 or a negative index is refused.
  const AddCase cases[] = {
      {"missing appends", Variant::missing(), S_OK, 3},
      {"empty appends", Variant(), S_OK, 3},
      {"null appends", Variant::null(), S_OK, 3},
      {"words append", text("somewhere"), S_OK, 3},
      {"0 inserts at the front", Variant::fromInt32(0), S_OK, 0},
      {"text 1", text("1"), S_OK, 1},
      {"n appends", Variant::fromInt32(3), S_OK, 3},
      {"n+1 is out of range", Variant::fromInt32(4), QV_E_INDEX_OUT_OF_RANGE, -1},
      {"-1 is out of range", Variant::fromInt32(-1), QV_E_INDEX_OUT_OF_RANGE, -1},
  };
  for (const AddCase& c : cases) {
    Ref<QVPivoraGroup> group = addGroup(QVPivora::create()->groups());
    // Three existing items, so n is 3 and positions 0 to 3 are valid.
    for (int i = 0; i < 3; ++i) addItem(group.get());
    Ref<QVPivoraItem> item;
    EXPECT_EQ(group->items()->Add(c.index, item.put()), c.code) << c.name;
    // A refused Add leaves the count at 3 and publishes an error record naming the Items
    // collection.
    if (failed(c.code)) {
      EXPECT_EQ(group->items()->count(), 3) << c.name;
      ASSERT_NE(currentErrorRecord(), nullptr);
      EXPECT_EQ(currentErrorRecord()->source, "QVPivoraItems");
      continue;
    }
    EXPECT_EQ(group->items()->at(c.position), item.get()) << c.name;
    // Items of a top-level group are at level 1.
    EXPECT_EQ(item->level(), 1);
  }
}

// A text index is matched against captions first, then IDs, and only then read as a number; the
// matching is case-sensitive. Remove resolves its index the same way.
TEST(Collections, IndexResolution) {
  Ref<QVPivoraGroup> group = addGroup(QVPivora::create()->groups());
  Ref<QVPivoraItem> a = addItem(group.get());
  Ref<QVPivoraItem> b = addItem(group.get());
  Ref<QVPivoraItem> c = addItem(group.get());
  Ref<QVPivoraItem> d = addItem(group.get());
  a->put_ID(wide("Home"));
  c->put_Caption(wide("Home"));  // a caption match wins over an earlier ID
  b->put_Caption(wide("3"));     // a caption that looks like a number
  struct Case {
    const char* name;
    Variant index;
    HRESULT code;
    QVPivoraItem* expected;
  } cases[] = {
      {"caption before ID", text("Home"), S_OK, c.get()},
      {"case-sensitive", text("home"), QV_E_INDEX_UNRESOLVED, nullptr},
      {"text caption beats position", text("3"), S_OK, b.get()},
      {"numeric text", text("2"), S_OK, c.get()},
      {"double", Variant::fromDouble(3.0), S_OK, d.get()},
      {"out of range", Variant::fromInt32(4), QV_E_INDEX_OUT_OF_RANGE, nullptr},
      {"null text", Variant::fromText(WideText()), QV_E_INDEX_UNRESOLVED, nullptr},
      {"null", Variant::null(), QV_E_INDEX_UNRESOLVED, nullptr},
  };
  for (const auto& k : cases) {
    Ref<QVPivoraItem> found;
    // Each failing case must also leave the output null.
    EXPECT_EQ(group->items()->Item(k.index, found.put()), k.code) << k.name;
    EXPECT_EQ(found.get(), k.expected) << k.name;
  }
  d->put_ID(wide("End"));
  // No caption equals "End", so the ID match finds d and removes it.
  EXPECT_EQ(group->items()->Remove(text("End")), S_OK);
  EXPECT_EQ(group->items()->count(), 3);
  EXPECT_EQ(group->items()->Remove(text("nowhere")), QV_E_INDEX_UNRESOLVED);
  // With three items left, position 3 is now past the end.
  EXPECT_EQ(group->items()->Remove(Variant::fromInt32(3)), QV_E_INDEX_OUT_OF_RANGE);
}

TEST(Collections, LimitsAreReadAtEachInsertion) {
  LimitsGuard guard;
  // Allows two top-level groups and one item per group: the third group and the second item are
  // refused.
  setModelLimits({2, 1, 3});
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> g = addGroup(root->groups());
  addGroup(root->groups());
  Ref<QVPivoraGroup> refused;
  EXPECT_EQ(root->groups()->Add(Variant::missing(), refused.put()), QV_E_TOO_MANY_GROUPS);
  Ref<QVPivoraItem> item = addItem(g.get());
  Ref<QVPivoraItem> refusedItem;
  EXPECT_EQ(g->items()->Add(Variant::missing(), refusedItem.put()), QV_E_TOO_MANY_ITEMS);
  // Raising the limits lets the next Add succeed on the same collection, so the limit is read at
  // each insertion, not when the collection was made.
  setModelLimits({3, 2, 3});
  EXPECT_EQ(root->groups()->Add(Variant::missing(), refused.put()), S_OK);
}

TEST(Nesting, LevelsAndTheDepthLimit) {
  LimitsGuard guard;
  setModelLimits(kStudioLimits);
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> group = addGroup(root->groups());
  Ref<QVPivoraItem> item = addItem(group.get());
  // Walk down to level 999: an item there may still hold a group.
  for (int level = 1; level < 999; ++level) {
    group = addNested(item.get());
    item = addItem(group.get());
  }
  EXPECT_EQ(item->level(), 999);
  // A nested group sits one level below its parent item, while items share their group's level, so
  // a group under the level-999 item and its item are both at 1000.
  Ref<QVPivoraGroup> deepest = addNested(item.get());
  EXPECT_EQ(deepest->level(), 1000);
  Ref<QVPivoraItem> last = addItem(deepest.get());
  EXPECT_EQ(last->level(), 1000);
  Ref<QVPivoraGroup> refused;
  // A group under a level-1000 item would be at 1001, past the limit: refused, nothing returned,
  // and an error record naming the item.
  EXPECT_EQ(last->AddGroup(refused.put()), QV_E_NESTING_TOO_DEEP);
  EXPECT_EQ(refused.get(), nullptr);
  ASSERT_NE(currentErrorRecord(), nullptr);
  EXPECT_EQ(currentErrorRecord()->source, "QVPivoraItem");
}

// AddGroup on an item that already holds a group returns that group; a nested group gets no ID and
// does not dirty the item. RemoveGroup with no group still returns S_OK.
TEST(Nesting, AddGroupTwiceGivesTheSameGroup) {
  Ref<QVPivoraItem> item = addItem(addGroup(QVPivora::create()->groups()).get());
  Ref<QVPivoraGroup> first = addNested(item.get());
  Ref<QVPivoraGroup> second = addNested(item.get());
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->level(), 2);
  EXPECT_TRUE(first->values().ID.absent());
  EXPECT_FALSE(item->isDirty());
  EXPECT_EQ(item->RemoveGroup(), S_OK);
  EXPECT_EQ(item->group(), nullptr);
  EXPECT_EQ(item->RemoveGroup(), S_OK);
}

TEST(Enumerator, NextSkipResetCloneAndLiveness) {
  Ref<QVPivoraGroups> groups(QVPivora::create()->groups());  // the root is gone now
  for (int i = 0; i < 3; ++i) addGroup(groups.get());
  Ref<IUnknown> unknown;
  ASSERT_EQ(groups->get__NewEnum(unknown.put()), S_OK);
  Ref<IEnumVARIANT> e = queryInterface<IEnumVARIANT>(unknown.get(), IID_IEnumVARIANT);
  ASSERT_TRUE(e);
  groups.reset();  // the enumerator keeps the collection alive

  Variant out[4];
  std::uint32_t fetched = 0;
  // Fetches Root_0 and Root_1, leaving the enumerator at position 2.
  EXPECT_EQ(e->Next(2, out, &fetched), S_OK);
  EXPECT_EQ(fetched, 2u);
  Ref<IEnumVARIANT> clone;
  // The clone starts at position 2 and moves independently of the enumerator.
  ASSERT_EQ(e->Clone(clone.put()), S_OK);
  // Only one group is left: S_FALSE with one fetched, which is Root_2 in out[0].
  EXPECT_EQ(e->Next(4, out, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(idOf(static_cast<QVPivoraGroup*>(out[0].dispatch())), "Root_2");
  // From position 2, skipping 5 runs past the end and returns S_FALSE, so the clone's next Next
  // fetches nothing.
  EXPECT_EQ(clone->Skip(5), S_FALSE);
  EXPECT_EQ(clone->Next(1, out, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  EXPECT_EQ(e->Reset(), S_OK);
  // After Reset, skipping exactly the count returns S_OK and lands at the end, where Next returns
  // S_FALSE.
  EXPECT_EQ(e->Skip(3), S_OK);
  EXPECT_EQ(e->Next(1, out, &fetched), S_FALSE);
}

// Searches go depth-first: a group's items and their nested groups come before the next group in
// list order, so the first match in that walk wins.
TEST(Searches, DepthFirstInListOrder) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> first = addGroup(root->groups());
  Ref<QVPivoraGroup> second = addGroup(root->groups());
  Ref<QVPivoraItem> parent = addItem(first.get());
  Ref<QVPivoraGroup> nested = addNested(parent.get());
  Ref<QVPivoraItem> deep = addItem(nested.get());
  Ref<QVPivoraItem> later = addItem(second.get());
  deep->put_ID(wide("target"));
  later->put_ID(wide("target"));
  nested->put_ID(wide("Root_1"));  // same ID as the second top-level group

  Ref<QVPivoraItem> item;
  EXPECT_EQ(root->FindItem(wide("target"), item.put()), S_OK);
  EXPECT_EQ(item.get(), deep.get());  // inside a nested group before the next top-level group
  // No match is still S_OK with a null result; only a null text is an invalid argument.
  EXPECT_EQ(root->FindItem(wide("nobody"), item.put()), S_OK);
  EXPECT_EQ(item.get(), nullptr);
  EXPECT_EQ(root->FindItem(WideText(), item.put()), E_INVALIDARG);

  Ref<QVPivoraGroup> group;
  // The nested group is found first, although its ID copies that of the second top-level group.
  EXPECT_EQ(root->FindGroup(wide("Root_1"), group.put()), S_OK);
  EXPECT_EQ(group.get(), nested.get());
  EXPECT_EQ(root->FindParentGroup(deep.get(), group.put()), S_OK);
  EXPECT_EQ(group.get(), nested.get());
  EXPECT_EQ(root->FindParentItem(nested.get(), item.put()), S_OK);
  EXPECT_EQ(item.get(), parent.get());
  EXPECT_EQ(root->FindParentItem(first.get(), item.put()), S_OK);
  EXPECT_EQ(item.get(), nullptr);  // a top-level group has no parent item
  // A null object to search for is refused as an invalid argument.
  EXPECT_EQ(root->FindParentGroup(nullptr, group.put()), E_INVALIDARG);
}

TEST(Ownership, DetachedSubtreesStayUsableAndEverythingIsReleased) {
  // Counts model objects alive in the process; an equal count after the block shows the detached
  // subtree and the tree around it were all released.
  const std::int64_t before = liveObjectCount();
  {
    Ref<QVPivora> root = QVPivora::create();
    Ref<QVPivoraGroup> group = addGroup(root->groups());
    Ref<QVPivoraItem> item = addItem(group.get());
    Ref<QVPivoraGroup> nested = addNested(item.get());
    addItem(nested.get());
    item.reset();
    // Removing the item detaches its nested group from the tree.
    EXPECT_EQ(group->items()->Remove(Variant::fromInt32(0)), S_OK);
    // The client still holds the nested group: it lives on, detached.
    Ref<QVPivoraItem> orphan = addItem(nested.get());
    EXPECT_EQ(orphan->put_Caption(wide("still here")), S_OK);
    EXPECT_EQ(nested->items()->count(), 2);
    Ref<QVPivoraGroup> parent;
    // The detached group cannot be reached from the root, so no parent group is found: S_OK with a
    // null result.
    EXPECT_EQ(root->FindParentGroup(orphan.get(), parent.put()), S_OK);
    EXPECT_EQ(parent.get(), nullptr);
  }
  EXPECT_EQ(liveObjectCount(), before);
}

// Starting from kInitialLimits, createModel must leave the process-wide limits at 3000 groups,
// 3000 items and nesting depth 1000.
TEST(ModelFactory, RaisesTheLimitsBeforeCreatingTheRoot) {
  LimitsGuard guard;
  setModelLimits(kInitialLimits);
  Ref<IUnknown> model;
  ASSERT_EQ(createModel(model.put()), S_OK);
  EXPECT_EQ(modelLimits().maxTopLevelGroups, 3000);
  EXPECT_EQ(modelLimits().maxItemsPerGroup, 3000);
  EXPECT_EQ(modelLimits().maxNestingLevel, 1000);
  Ref<IQVPivoraInternal> internal = queryInterface<IQVPivoraInternal>(model.get(), IID_IQVPivoraInternal);
  ASSERT_TRUE(internal);
  std::int16_t major = 0, minor = 0, build = 0;
  EXPECT_EQ(internal->GetVersion(&major, &minor, &build), S_OK);
  EXPECT_EQ(major * 10000 + minor * 1000 + build, 60100);
  EXPECT_EQ(internal->GetFileVersion(&major, &minor, &build), S_OK);
  EXPECT_EQ(major + minor + build, 0);
  // Any null out pointer is refused with E_INVALIDARG.
  EXPECT_EQ(internal->GetVersion(&major, nullptr, &build), E_INVALIDARG);
}

// Project settings read with defaults (Op8File "op8.js", LocalImagePath a present empty text);
// putting LoaderFile's current value leaves the root clean, while a new value dirties it.
TEST(ModelFactory, ProjectSettingsAndTheirDirtyRule) {
  Ref<IUnknown> model;
  ASSERT_EQ(createModel(model.put()), S_OK);
  Ref<IQVPivoraInternal> internal = queryInterface<IQVPivoraInternal>(model.get(), IID_IQVPivoraInternal);
  // Casts through IDispatch down to QVPivora, which relies on the model's IUnknown being the root
  // object's dispatch interface.
  auto* root = static_cast<QVPivora*>(static_cast<IDispatch*>(model.get()));
  WideText value;
  EXPECT_EQ(internal->get_Op8File(&value), S_OK);
  EXPECT_EQ(value.toUtf8(), "op8.js");
  EXPECT_EQ(internal->get_LocalImagePath(&value), S_OK);
  EXPECT_FALSE(value.isNull());
  EXPECT_TRUE(value.empty());
  EXPECT_EQ(internal->put_LoaderFile(wide("loader.js")), S_OK);
  EXPECT_FALSE(root->isDirty());
  EXPECT_EQ(internal->put_LoaderFile(wide("menu.js")), S_OK);
  EXPECT_TRUE(root->isDirty());
  EXPECT_EQ(internal->get_LoaderFile(nullptr), E_INVALIDARG);
}

// The switches are set through one model but read back from generationSwitches(), so they are
// process-wide; any nonzero argument turns one on.
TEST(ModelFactory, GenerationSwitchesAreProcessWide) {
  Ref<IUnknown> model;
  ASSERT_EQ(createModel(model.put()), S_OK);
  Ref<IQVPivoraInternal> internal = queryInterface<IQVPivoraInternal>(model.get(), IID_IQVPivoraInternal);
  internal->SetDesignMode(1);
  internal->SetCompileMode(5);
  EXPECT_TRUE(generationSwitches().designMode);
  EXPECT_TRUE(generationSwitches().compileMode);
  EXPECT_FALSE(generationSwitches().previewMode);
  // Turns both switches off again, so later tests do not see them set.
  internal->SetDesignMode(0);
  internal->SetCompileMode(0);
  EXPECT_FALSE(generationSwitches().designMode);
}

}  // namespace
}  // namespace pivora
