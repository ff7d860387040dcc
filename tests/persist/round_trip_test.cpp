// Everything a record stores survives a save and a load into a new root.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/objects/internal.h"
#include "model/schema/type_library.h"
#include "tests/persist/persist_test_support.h"

namespace pivora::testing {
namespace {

// A root with an object of every kind in every position a record can hold.
struct StoredTree {
  // The root and the objects at each position of one tree, either built here or located in a
  // loaded root.
  Ref<QVPivora> root;
  Ref<QVPivoraGroup> group, secondGroup, nested;
  Ref<QVPivoraItem> item, secondItem, nestedItem;

  // The shape: two groups, where the first holds two items, the first item opens a nested group
  // with one item, and the second group stays empty.
  static StoredTree build() {
    StoredTree t;
    t.root = QVPivora::create();
    t.group = addGroup(t.root->groups());
    t.item = addItem(t.group.get());
    t.secondItem = addItem(t.group.get());
    t.nested = addNested(t.item.get());
    t.nestedItem = addItem(t.nested.get());
    t.secondGroup = addGroup(t.root->groups());
    return t;
  }
  // The same positions in a loaded root.
  static StoredTree find(const Ref<QVPivora>& root) {
    StoredTree t;
    t.root = root;
    if (root->groups()->count() != 2) return t;
    t.group = Ref<QVPivoraGroup>(root->groups()->at(0));
    t.secondGroup = Ref<QVPivoraGroup>(root->groups()->at(1));
    if (t.group->items()->count() != 2) return t;
    t.item = Ref<QVPivoraItem>(t.group->items()->at(0));
    t.secondItem = Ref<QVPivoraItem>(t.group->items()->at(1));
    // The nested group is reached only through its owning item.
    t.nested = Ref<QVPivoraGroup>(t.item->group());
    if (t.nested && t.nested->items()->count() == 1) t.nestedItem = Ref<QVPivoraItem>(t.nested->items()->at(0));
    return t;
  }
  // Lists objects in the same fixed order for both trees, so index i pairs an original object with
  // its loaded counterpart.
  std::vector<PropertyObject*> objects() const {
    return {root.get(),  root->itemFont(), root->buttonFont(), root->menuBar(), group.get(),
            item.get(),  secondItem.get(), nested.get(),       nestedItem.get(), secondGroup.get()};
  }
};

// The properties a record stores: every settable property of a plain type,
// except the root's UserAgent and InsertHandlers (kept by the root itself)
// and UserData (its own rules, tested below).
bool stored(const InterfaceInfo& info, const MemberInfo& member) {
  // Only settable members of plain types count; other types are left out.
  if (!member.isSettable()) return false;
  if (member.type != ValueType::Bool && member.type != ValueType::Int &&
      member.type != ValueType::Enum && member.type != ValueType::Text) {
    return false;
  }
  const std::string_view name = member.name;
  // The exclusion compares the interface by address, so it affects only the root and not
  // same-named members elsewhere.
  return !(&info == &kRootInterface && (name == "UserAgent" || name == "InsertHandlers"));
}

// A value unlike the current one that the property's check accepts.
Variant distinctValue(const MemberInfo& member, const Variant& current, int seed) {
  switch (member.type) {
    case ValueType::Bool:
      // Flips the boolean: a true value becomes 0 and any other becomes -1.
      return Variant::fromVariantBool(current.boolValue() ? 0 : -1);
    case ValueType::Int:
    case ValueType::Enum: {
      const Check& check = member.check;
      if (check.kind == CheckKind::Range) {
        // For a range 0 to 10, a current 10 yields 0 and anything else yields 10, so the value
        // always changes and stays inside the range.
        return Variant::fromInt32(current.int32Value() == check.high ? check.low : check.high);
      }
      return Variant::fromInt32(1000 + seed);
    }
    default:
      // Includes the member name and the seed so that no two objects or members share a text, and
      // ends in non-ASCII bytes so a character conversion is exercised. Member Caption with seed 6
      // starts as "vCaption6".
      return Variant::fromText(
          WideText::fromUtf8(std::string("v") + member.name + std::to_string(seed) + "\xc3\xa9"));
  }
}

void fillDistinct(PropertyObject& object, int seed) {
  const InterfaceInfo& info = object.interfaceInfo();
  for (const MemberInfo& member : info.members) {
    if (!stored(info, member)) continue;
    Variant current;
    ASSERT_EQ(member.get(&object, current), S_OK) << member.name;
    // An ASSERT here returns from this helper only; the caller's test goes on.
    ASSERT_EQ(member.put(&object, distinctValue(member, current, seed)), S_OK)
        << info.kindName << "." << member.name;
  }
}

// Compares through the getters, so only the public values are checked, not how each is stored.
void expectSameStoredValues(PropertyObject& expected, PropertyObject& actual) {
  const InterfaceInfo& info = expected.interfaceInfo();
  for (const MemberInfo& member : info.members) {
    if (!stored(info, member)) continue;
    Variant want, got;
    ASSERT_EQ(member.get(&expected, want), S_OK);
    ASSERT_EQ(member.get(&actual, got), S_OK);
    EXPECT_TRUE(want == got) << info.kindName << "." << member.name;
  }
}

TEST(RoundTrip, EveryStoredPropertyOfEveryObjectSurvives) {
  StoredTree original = StoredTree::build();
  int seed = 0;
  // Seeds begin at 1 for the root and grow in objects() order, giving every object its own values.
  for (PropertyObject* object : original.objects()) fillDistinct(*object, ++seed);
// Sets each project setting from the settings list to a text naming it, so a swapped setting shows
// at once.
#define QV_SETTING(Name, Default) \
  ASSERT_EQ(original.root->put_##Name(WideText::fromUtf8("setting-" #Name)), S_OK);
#include "model/schema/project_settings.def"
#undef QV_SETTING
  // The reserved short, integer and text are set directly because no setter covers them.
  original.root->reserved() = {-3, 123456, Text::fromBytes("kept")};

  // One save and one load into a fresh root, then the same positions are located in it.
  StoredTree loaded = StoredTree::find(loadedRoot(saveState(*original.root)));
  ASSERT_TRUE(loaded.nestedItem) << "the tree's shape did not survive";
  const std::vector<PropertyObject*> want = original.objects(), got = loaded.objects();
  for (std::size_t i = 0; i < want.size(); ++i) expectSameStoredValues(*want[i], *got[i]);
#define QV_SETTING(Name, Default) \
  EXPECT_EQ(loaded.root->projectSettings().Name, original.root->projectSettings().Name) << #Name;
#include "model/schema/project_settings.def"
#undef QV_SETTING
  EXPECT_EQ(loaded.root->reserved().reservedShort, -3);
  EXPECT_EQ(loaded.root->reserved().reservedInteger, 123456);
  EXPECT_TRUE(loaded.root->reserved().reservedText.equals("kept"));
  // The nested group and its item must come back at level 2, not at the top level.
  EXPECT_EQ(loaded.nested->level(), 2);
  EXPECT_EQ(loaded.nestedItem->level(), 2);
}

TEST(RoundTrip, NewRootComesBackEqualAndSavesTheSameBytes) {
  Ref<QVPivora> root = QVPivora::create();
  const std::string bytes = saveState(*root);
  Ref<QVPivora> loaded = loadedRoot(bytes);
  // A default root must reload and resave to the identical bytes.
  EXPECT_EQ(saveState(*loaded), bytes);
  EXPECT_EQ(loaded->fileVersion(), QVPivora::kModelVersion);
}

TEST(RoundTrip, AbsentAndEmptyTextsStayApart) {
  StoredTree t = StoredTree::build();
  // The values are written directly, bypassing setters that might normalise an empty text, so both
  // absent and empty texts reach the file.
  t.root->mutableValues().ClearPixelImage = Text::fromBytes("");
  t.root->mutableValues().GroupSelected = Text();
  t.root->mutableProjectSettings().LoaderFile = Text();
  t.root->mutableProjectSettings().LocalImagePath = Text::fromBytes("");
  t.item->mutableValues().Caption = Text::fromBytes("");
  t.nested->mutableValues().ID = Text();
  t.root->itemFont()->mutableValues().Family = Text();

  StoredTree loaded = StoredTree::find(loadedRoot(saveState(*t.root)));
  ASSERT_TRUE(loaded.nestedItem);
  auto present = [](const Text& text) { return text.present(); };
  EXPECT_TRUE(present(loaded.root->values().ClearPixelImage));
  EXPECT_FALSE(present(loaded.root->values().GroupSelected));
  EXPECT_FALSE(present(loaded.root->projectSettings().LoaderFile));
  EXPECT_TRUE(present(loaded.root->projectSettings().LocalImagePath));
  EXPECT_TRUE(present(loaded.item->values().Caption));
  EXPECT_FALSE(present(loaded.nested->values().ID));
  EXPECT_FALSE(present(loaded.root->itemFont()->values().Family));
}

TEST(RoundTrip, ValuesTheSettersRejectLoadAsStored) {
  StoredTree t = StoredTree::build();
  // These values go in around the setters' checks; the load must keep them, showing it does not
  // re-check what it reads.
  t.group->mutableValues().ID = Text::fromBytes("has space");
  t.root->mutableValues().BorderSize = 9;
  t.item->mutableValues().Enabled = 5;  // a boolean keeps its stored value
  StoredTree loaded = StoredTree::find(loadedRoot(saveState(*t.root)));
  ASSERT_TRUE(loaded.group);
  EXPECT_TRUE(loaded.group->values().ID.equals("has space"));
  EXPECT_EQ(loaded.root->values().BorderSize, 9);
  EXPECT_EQ(loaded.item->values().Enabled, 5);
}

// Only a non-empty text comes back; numbers, empty or null texts and an empty variant all load as
// empty.
TEST(RoundTrip, UserDataTravelsOnlyAsANonEmptyText) {
  struct Case {
    const char* what;
    Variant value;
    bool survives;
  } cases[] = {
      {"text", Variant::fromText(WideText::fromUtf8("data \xc3\xa9")), true},
      {"number", Variant::fromInt32(5), false},
      {"empty text", Variant::fromText(WideText::fromUtf8("")), false},
      {"null text", Variant::fromText(WideText()), false},
      {"nothing", Variant(), false},
  };
  for (const Case& c : cases) {
    StoredTree t = StoredTree::build();
    // Both a top-level group and an item inside a nested group are set, covering both record kinds
    // and both depths.
    ASSERT_EQ(t.group->put_UserData(c.value), S_OK);
    ASSERT_EQ(t.nestedItem->put_UserData(c.value), S_OK);
    StoredTree loaded = StoredTree::find(loadedRoot(saveState(*t.root)));
    ASSERT_TRUE(loaded.nestedItem) << c.what;
    for (AutomationObject* object : {static_cast<AutomationObject*>(loaded.group.get()),
                                     static_cast<AutomationObject*>(loaded.nestedItem.get())}) {
      Variant got;
      ASSERT_EQ(object->get_UserData(&got), S_OK);
      if (c.survives) {
        EXPECT_TRUE(got == c.value) << c.what;
      } else {
        EXPECT_TRUE(got.isEmpty()) << c.what;
      }
    }
  }
}

// The root's UserData, UserAgent and InsertHandlers are not in the file:
// a new root starts without them, a loaded root keeps its own.
TEST(RoundTrip, RootKeepsWhatTheFileDoesNotHold) {
  Ref<QVPivora> root = QVPivora::create();
  ASSERT_EQ(root->put_InsertHandlers(VARIANT_TRUE), S_OK);
  ASSERT_EQ(root->put_UserAgent(WideText::fromUtf8("Agent/1.0")), S_OK);
  ASSERT_EQ(root->put_UserData(Variant::fromInt32(7)), S_OK);
  const std::string bytes = saveState(*root);

  // A fresh root shows the defaults, proving that none of the three values was stored in the file.
  Ref<QVPivora> fresh = loadedRoot(bytes);
  EXPECT_EQ(fresh->values().InsertHandlers, VARIANT_FALSE);
  EXPECT_TRUE(fresh->values().UserAgent.absent());
  EXPECT_EQ(fresh->userData(), nullptr);

  // Reloading into the same root must leave its own values untouched.
  ASSERT_EQ(loadState(*root, bytes), S_OK);
  EXPECT_EQ(root->values().InsertHandlers, VARIANT_TRUE);
  EXPECT_TRUE(root->values().UserAgent.equals("Agent/1.0"));
  ASSERT_NE(root->userData(), nullptr);
  EXPECT_TRUE(*root->userData() == Variant::fromInt32(7));
}

TEST(RoundTrip, GroupCounterContinuesAfterALoad) {
  Ref<QVPivora> root = QVPivora::create();
  for (int i = 0; i < 3; ++i) addGroup(root->groups());
  // Removing a group leaves two; the next ID must come from the stored counter, not from the
  // number of groups left.
  ASSERT_EQ(root->groups()->Remove(Variant::fromInt32(0)), S_OK);
  Ref<QVPivora> loaded = loadedRoot(saveState(*root));
  Ref<QVPivoraGroup> next = addGroup(loaded->groups());
  EXPECT_TRUE(next->values().ID.equals("Root_3"));
}

// A load replaces the tree: old groups leave it, the fonts and the menu bar
// stay the same objects.
TEST(RoundTrip, LoadReplacesTheTreeInPlace) {
  StoredTree source = StoredTree::build();
  StoredTree target = StoredTree::build();
  // A third group in the target means a load that appended instead of replacing would leave four
  // groups.
  addGroup(target.root->groups());
  QVPivoraFont* itemFont = target.root->itemFont();
  QVPivoraMenuBar* menuBar = target.root->menuBar();
  ASSERT_EQ(loadState(*target.root, saveState(*source.root)), S_OK);
  EXPECT_EQ(target.root->groups()->count(), 2);
  // The first group must be a new object, not the target's old one.
  EXPECT_NE(target.root->groups()->at(0), target.group.get());
  EXPECT_EQ(target.root->itemFont(), itemFont);
  EXPECT_EQ(target.root->menuBar(), menuBar);
}

// Loading an item record gives the item exactly the nested group it holds.
TEST(RoundTrip, ItemRecordReplacesTheNestedGroup) {
  StoredTree t = StoredTree::build();
  Ref<MemoryStream> withGroup = MemoryStream::create();
  ASSERT_EQ(t.item->saveRecord(withGroup.get(), false), S_OK);
  Ref<MemoryStream> withoutGroup = MemoryStream::create();
  ASSERT_EQ(t.secondItem->saveRecord(withoutGroup.get(), false), S_OK);

  Ref<QVPivoraItem> target = addItem(t.secondGroup.get());
  // The target already has a nested group, so the load must replace it, not keep or merge it.
  Ref<QVPivoraGroup> old = addNested(target.get());
  Ref<MemoryStream> in = MemoryStream::create(withGroup->bytes());
  ASSERT_EQ(target->loadRecord(in.get()), S_OK);
  ASSERT_NE(target->group(), nullptr);
  EXPECT_NE(target->group(), old.get());
  EXPECT_EQ(target->group()->items()->count(), 1);

  in = MemoryStream::create(withoutGroup->bytes());
  // Loading a record whose flag is 0 must drop the nested group the item had.
  ASSERT_EQ(target->loadRecord(in.get()), S_OK);
  EXPECT_EQ(target->group(), nullptr);
}

TEST(RoundTrip, PersistStreamInterfaceForwardsToTheRecords) {
  StoredTree t = StoredTree::build();
  ASSERT_EQ(t.group->put_Caption(WideText::fromUtf8("Edit")), S_OK);
  Ref<IPersistStream> persist;
  ASSERT_EQ(t.group->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(persist.put())), S_OK);
  Guid clsid;
  ASSERT_EQ(persist->GetClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, kGroupInterface.clsid);
  // After the Caption change the object is dirty, so IsDirty reports S_OK; after Save with true it
  // reports S_FALSE.
  EXPECT_EQ(persist->IsDirty(), S_OK);
  std::uint64_t size = 0;
  EXPECT_EQ(persist->GetSizeMax(&size), E_NOTIMPL);

  Ref<MemoryStream> stream = MemoryStream::create();
  ASSERT_EQ(persist->Save(stream.get(), true), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);

  // A new group in the same root serves as the load target, so the caption can come only from the
  // stream.
  Ref<QVPivoraGroup> copy = addGroup(t.root->groups());
  Ref<IPersistStream> copyPersist;
  ASSERT_EQ(copy->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(copyPersist.put())), S_OK);
  Ref<MemoryStream> in = MemoryStream::create(stream->bytes());
  ASSERT_EQ(copyPersist->Load(in.get()), S_OK);
  EXPECT_TRUE(copy->values().Caption.equals("Edit"));
  // The saved group has two items, yet nothing follows its record; items are written beside the
  // group by the tree, as groupSubtree does in the legacy writer.
  EXPECT_EQ(in->remaining(), 0u);  // a group record holds the group alone
}

}  // namespace
}  // namespace pivora::testing
