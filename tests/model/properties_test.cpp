// Every property of every object kind, driven by the type library: defaults
// of a new object, set and get by name, the dirty-flag rules and the checks.
// Behaviours particular to one property have focused tests below.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/objects/property_info.h"
#include "model_fixture.h"

namespace pivora {
namespace {

using testing::getByName;
using testing::putByName;
using testing::text;
using testing::Tree;
using testing::utf8;

const InterfaceInfo* const kPropertyInterfaces[] = {&kRootInterface, &kGroupInterface, &kItemInterface,
                                                    &kFontInterface, &kMenuBarInterface};

// Casts with static_cast and no check, so it relies on tree.objectFor returning PropertyObjects
// for the interfaces it is used on; isDirty and defaultText are reached only through this pointer.
PropertyObject* asPropertyObject(IDispatch* object) { return static_cast<PropertyObject*>(object); }

// A valid value different from `current`.
Variant otherValidValue(const MemberInfo& m, const Variant& current) {
  switch (m.type) {
    case ValueType::Bool:
      // Flips the truth: any nonzero current value yields false, and zero yields true.
      return Variant::fromBool(current.boolValue() == 0);
    case ValueType::Int:
    case ValueType::Enum: {
      const std::int32_t now = current.int32Value();
      // A ranged member jumps to the opposite end, so the result stays in range and still differs
      // from current: with low 1 and high 100, a current 1 gives 100 and a current 50 gives 1.
      if (m.check.kind == CheckKind::Range)
        return Variant::fromInt32(now == m.check.low ? m.check.high : m.check.low);
      // Other integers and enums step up by one; an AtLeast bound stays met because the current
      // value already meets it.
      return Variant::fromInt32(now + 1);
    }
    case ValueType::Text:
      // Alternates between two fixed texts, so the result differs from current and holds no white
      // space, which passes the NoSpace and NonEmpty kinds of check.
      return text(utf8(current) == "changed" ? "changed-again" : "changed");
    default:
      // Any other type gets a fixed integer; the callers skip Variant members before they reach
      // this.
      return Variant::fromInt32(77);
  }
}

// Values each check must refuse.
std::vector<Variant> invalidValues(const MemberInfo& m) {
  switch (m.check.kind) {
    case CheckKind::Range:
      // One step past each end: with low 1 and high 100 this gives 0 and 101.
      return {Variant::fromInt32(m.check.low - 1), Variant::fromInt32(m.check.high + 1)};
    case CheckKind::AtLeast:
      return {Variant::fromInt32(m.check.low - 1)};
    case CheckKind::NoSpace:
      // Covers a space, a tab, a newline and a UTF-8 no-break space, so the check must refuse more
      // than the ASCII space.
      return {text("two words"), text("tab\there"), text("line\nfeed"), text("nbsp\xC2\xA0")};
    case CheckKind::NonEmptyNoSpace:
      // A present empty text and a null text are both listed, so the check must refuse the absent
      // form as well; "a b" covers the white-space half.
      return {text(""), Variant::fromText(WideText()), text("a b")};
    case CheckKind::NonEmpty:
      return {text(""), Variant::fromText(WideText())};
    default:
      // Kinds without a check yield no values, so the rejection test makes no put for those
      // members.
      return {};
  }
}

// How an editor shows a value: "True", "4 - XHTML 1.0 Transitional", "350".
std::string shownAs(const MemberInfo& m, const Variant& value) {
  // Any nonzero word shows as "True", matching how booleans compare elsewhere in these tests.
  if (m.type == ValueType::Bool) return value.boolValue() ? "True" : "False";
  if (m.type == ValueType::Enum) {
    // An enum shows its number, then " - " and the display name when the enum table knows that
    // number; an unknown number shows only its digits, so 99 gives "99".
    const EnumConstant* constant = m.enumInfo->find(value.int32Value());
    return std::to_string(value.int32Value()) + (constant ? std::string(" - ") + constant->displayName : "");
  }
  // Other types show their UTF-8 text form, so 350 shows as "350".
  return utf8(value);
}

// For each settable member of a new object, the editor's default text must equal the getter's
// value rendered by shownAs, so defaults and stored values cannot drift apart.
TEST(Properties, NewObjectsShowTheirValuesAsDefaults) {
  Tree tree;
  for (const InterfaceInfo* info : kPropertyInterfaces) {
    PropertyObject* object = asPropertyObject(tree.objectFor(*info));
    for (const MemberInfo& m : info->members) {
      // Skips read-only members, untyped Variant members and members flagged kNoDefaultText, none
      // of which has a default text to compare.
      if (!m.isSettable() || m.type == ValueType::Variant || m.has(kNoDefaultText)) continue;
      if (info == &kGroupInterface && m.dispid == 0x2c) continue;  // given by Add
      Variant value;
      ASSERT_EQ(m.get(object, value), S_OK);
      EXPECT_EQ(object->defaultText(m.dispid), shownAs(m, value)) << info->name << "." << m.name;
    }
    // Reading every property must not mark the object dirty.
    EXPECT_FALSE(object->isDirty());
  }
}

struct DefaultCase {
  const InterfaceInfo* info;
  const char* name;
  const char* value;  // as text
};

// Defaults as the product documents them, independent of the member lists.
TEST(Properties, DocumentedDefaults) {
  // Enums are written as their number text ("4", "1") and booleans as "True", because each value
  // is compared through utf8.
  const DefaultCase cases[] = {
      {&kItemInterface, "Style", "0"},
      {&kItemInterface, "DividerHeight", "1"},
      {&kItemInterface, "Enabled", "True"},
      {&kItemInterface, "BackgroundColor", "Inherited"},
      {&kItemInterface, "DividerImageAlignment", "Left"},
      {&kItemInterface, "Caption", ""},
      {&kGroupInterface, "ID", "Root_0"},
      {&kGroupInterface, "ShowMenuBarItem", "True"},
      {&kMenuBarInterface, "DisplayMode", "1"},
      {&kMenuBarInterface, "SelectedHighlightColor", "#808080"},
      {&kMenuBarInterface, "HoverHighlightColor", "#ffffff"},
      {&kMenuBarInterface, "AbsoluteLeft", "10"},
      {&kFontInterface, "Family", "arial,helvetica,sans-serif"},
      {&kFontInterface, "PaddingTop", "3"},
      {&kRootInterface, "ZIndex", "999"},
      {&kRootInterface, "HideTimer", "350"},
      {&kRootInterface, "DocType", "4"},
      {&kRootInterface, "PopupMode", "1"},
      {&kRootInterface, "SelectedColor", "#0a246a"},
      {&kRootInterface, "GeneratedPrefix", "qvpv"},
      {&kRootInterface, "MouseCursor", "default"},
      {&kRootInterface, "Name", "Pivora1"},
      {&kRootInterface, "OverlayIEObjects", "True"},
      {&kRootInterface, "GroupSelected", ""},
  };
  Tree tree;
  for (const DefaultCase& c : cases) {
    Variant value;
    // getByName resolves the name through the dispatch table, so a misspelt or missing member
    // fails here with its name in the message.
    ASSERT_EQ(getByName(tree.objectFor(*c.info), c.name, value), S_OK) << c.name;
    EXPECT_EQ(utf8(value), c.value) << c.info->name << "." << c.name;
  }
  EXPECT_TRUE(tree.root->values().GroupSelected.present());  // present and empty
  // ClearPixelImage has no default at all and reads as absent, unlike GroupSelected, whose default
  // is a present empty text.
  EXPECT_TRUE(tree.root->values().ClearPixelImage.absent());
}

// For each settable non-Variant member, puts a different valid value by name, reads it back by
// name, and expects the dirty flag unless the member carries kNoDirty.
TEST(Properties, SetByNameReadsBackAndMarksDirty) {
  for (const InterfaceInfo* info : kPropertyInterfaces) {
    for (const MemberInfo& m : info->members) {
      if (!m.isSettable() || m.type == ValueType::Variant) continue;
      Tree tree;  // a fresh, clean object per property
      IDispatch* object = tree.objectFor(*info);
      Variant before;
      ASSERT_EQ(m.get(object, before), S_OK);
      // Starting from the current value guarantees the put is a real change, so any dirtiness
      // comes from this put alone.
      const Variant value = otherValidValue(m, before);
      ASSERT_EQ(putByName(object, m.name, value), S_OK) << info->name << "." << m.name;
      Variant after;
      ASSERT_EQ(getByName(object, m.name, after), S_OK);
      // Comparing the UTF-8 forms lets booleans, enums, integers and texts share one comparison.
      EXPECT_EQ(utf8(after), utf8(value)) << info->name << "." << m.name;
      EXPECT_EQ(asPropertyObject(object)->isDirty(), !m.has(kNoDirty)) << info->name << "." << m.name;
    }
  }
}

// Writing back the value just read must count as no change; every member runs on one shared Tree,
// so a single wrong dirty mark would show on each later check.
TEST(Properties, EqualValueLeavesTheObjectClean) {
  Tree tree;
  for (const InterfaceInfo* info : kPropertyInterfaces) {
    IDispatch* object = tree.objectFor(*info);
    for (const MemberInfo& m : info->members) {
      if (!m.isSettable() || m.type == ValueType::Variant) continue;
      Variant current;
      ASSERT_EQ(m.get(object, current), S_OK);
      // An empty reading may stand for an absent text, which is not equal to
      // a present empty one; TextsAreExactAndAbsentIsNotEmpty covers those.
      if (m.type == ValueType::Text && utf8(current).empty()) continue;
      // m.put writes through the member entry directly, without the name lookup that putByName
      // uses.
      EXPECT_EQ(m.put(object, current), S_OK) << info->name << "." << m.name;
      EXPECT_FALSE(asPropertyObject(object)->isDirty()) << info->name << "." << m.name;
    }
  }
}

// For every refused value of every checked member: QV_E_INVALID_VALUE, the old value kept, the
// object still clean, and an error record naming the object's kind and interface.
TEST(Properties, RejectedValuesKeepTheOldOneAndPublishARecord) {
  Tree tree;
  for (const InterfaceInfo* info : kPropertyInterfaces) {
    IDispatch* object = tree.objectFor(*info);
    for (const MemberInfo& m : info->members) {
      if (!m.isSettable()) continue;
      for (const Variant& bad : invalidValues(m)) {
        Variant before;
        ASSERT_EQ(m.get(object, before), S_OK);
        EXPECT_EQ(putByName(object, m.name, bad), QV_E_INVALID_VALUE) << info->name << "." << m.name;
        // The record is read straight after the failed put, and its source and iid must come from
        // the interface the put went through.
        const ErrorRecord* record = currentErrorRecord();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->source, info->kindName);
        EXPECT_EQ(record->iid, info->iid);
        Variant after;
        ASSERT_EQ(m.get(object, after), S_OK);
        EXPECT_EQ(utf8(after), utf8(before)) << info->name << "." << m.name;
        // All members share one tree, so a rejection that marked the object dirty would also break
        // every later check.
        EXPECT_FALSE(asPropertyObject(object)->isDirty()) << info->name << "." << m.name;
      }
    }
  }
}

// Enabled starts true; a put of 1, a second truthy word, is compared by truth and is no change.
TEST(Properties, BooleansCompareByTruth) {
  Ref<QVPivoraGroup> group = testing::addGroup(QVPivora::create()->groups());
  Ref<QVPivoraItem> item = testing::addItem(group.get());
  EXPECT_EQ(item->put_Enabled(static_cast<VariantBool>(1)), S_OK);  // true already
  EXPECT_FALSE(item->isDirty());
  VariantBool value{};
  // The getter still gives VARIANT_TRUE, so the earlier put of 1 stored nothing.
  item->get_Enabled(&value);
  EXPECT_EQ(value, VARIANT_TRUE);
  EXPECT_EQ(item->put_Enabled(VARIANT_FALSE), S_OK);
  // After going false, a put of 1 is a real change, and the stored word stays 1 instead of
  // becoming VARIANT_TRUE.
  EXPECT_EQ(item->put_Enabled(static_cast<VariantBool>(1)), S_OK);
  item->get_Enabled(&value);
  EXPECT_EQ(value, 1);  // stored as given
  EXPECT_TRUE(item->isDirty());
}

TEST(Properties, TextsAreExactAndAbsentIsNotEmpty) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraItem> item = testing::addItem(testing::addGroup(root->groups()).get());
  // Starts from a non-null text so the test sees the getter overwrite it.
  WideText caption(u"unset");
  EXPECT_EQ(item->get_Caption(&caption), S_OK);
  EXPECT_FALSE(caption.isNull());  // absent reads as the empty text
  EXPECT_TRUE(caption.empty());
  EXPECT_EQ(item->put_Caption(WideText()), S_OK);  // null over absent: no change
  EXPECT_FALSE(item->isDirty());
  EXPECT_EQ(item->put_Caption(WideText(u"")), S_OK);  // empty is a present text
  EXPECT_TRUE(item->isDirty());
  EXPECT_TRUE(item->values().Caption.present());
  // Clears the flag so the next two puts start from a clean object.
  item->setDirty(false);
  EXPECT_EQ(item->put_Caption(WideText(u"Home")), S_OK);
  EXPECT_EQ(item->put_Caption(WideText(u"home")), S_OK);  // case matters
  // The stored bytes show the second put was applied, so "Home" and "home" are different values.
  EXPECT_EQ(item->values().Caption.bytes(), "home");
}

struct IdCase {
  const char16_t* value;  // null: a null text
  HRESULT code;
};

// A group ID refuses any white space, the tab and the ideographic space included, but accepts both
// the empty and the null text.
TEST(Properties, GroupIdRefusesWhiteSpace) {
  const IdCase cases[] = {
      {u"two words", QV_E_INVALID_VALUE}, {u"two_words", S_OK}, {u"", S_OK},
      {nullptr, S_OK},                     {u"tab\t", QV_E_INVALID_VALUE},
      {u"ideographic\u3000space", QV_E_INVALID_VALUE},
  };
  for (const IdCase& c : cases) {
    // A new root per case, so each group starts with the ID "Root_0" that Add gives the first
    // group.
    Ref<QVPivoraGroup> group = testing::addGroup(QVPivora::create()->groups());
    const WideText value = c.value ? WideText(c.value) : WideText();
    EXPECT_EQ(group->put_ID(value), c.code);
    if (succeeded(c.code)) {
      // On success the stored ID equals the given text converted from UTF-16, null included.
      EXPECT_EQ(group->values().ID, Text::fromWide(value));
    } else {
      // On refusal the ID that Add gave stays in place.
      EXPECT_EQ(group->values().ID.bytes(), "Root_0");
    }
  }
}

TEST(Properties, PrefixNameAndCursorChecks) {
  Ref<QVPivora> root = QVPivora::create();
  // The current value is accepted without a check.
  EXPECT_EQ(root->put_GeneratedPrefix(WideText(u"qvpv")), S_OK);
  // GeneratedPrefix refuses white space and the empty text, Name refuses the null text, and
  // MouseCursor refuses only the empty text.
  EXPECT_EQ(root->put_GeneratedPrefix(WideText(u"my prefix")), QV_E_INVALID_VALUE);
  EXPECT_EQ(root->put_GeneratedPrefix(WideText(u"")), QV_E_INVALID_VALUE);
  EXPECT_EQ(root->put_Name(WideText()), QV_E_INVALID_VALUE);
  EXPECT_EQ(root->put_MouseCursor(WideText(u"")), QV_E_INVALID_VALUE);
  EXPECT_EQ(root->put_MouseCursor(WideText(u"not a cursor")), S_OK);  // any non-empty text
  // MaxTextLength refuses negatives; zero is not tried here.
  EXPECT_EQ(root->put_MaxTextLength(-1), QV_E_INVALID_VALUE);
  // ShadowStrength accepts 1 through 100 inclusive; 0 and 101 are the first refused values on each
  // side.
  EXPECT_EQ(root->put_ShadowStrength(0), QV_E_INVALID_VALUE);
  EXPECT_EQ(root->put_ShadowStrength(101), QV_E_INVALID_VALUE);
  EXPECT_EQ(root->put_ShadowStrength(1), S_OK);
  EXPECT_EQ(root->put_ShadowStrength(100), S_OK);
  EXPECT_EQ(root->put_BehaviorFlags(static_cast<QVPivoraBehaviorConstants>(99)), S_OK);  // unchecked
}

// Walks every interface of the library, collections included: UserData takes any Variant and reads
// back under the lowercase name, so lookup by name ignores case.
TEST(Properties, UserDataIsCopiedAndNeverDirty) {
  Tree tree;
  for (const InterfaceInfo* info : typeLibrary().interfaces) {
    IDispatch* object = tree.objectFor(*info);
    ASSERT_EQ(putByName(object, "UserData", Variant::fromInt32(5)), S_OK) << info->name;
    Variant back;
    ASSERT_EQ(getByName(object, "userdata", back), S_OK);
    EXPECT_EQ(back, Variant::fromInt32(5));
    // The Groups and Items collections are left out of the dirty check, which goes through
    // asPropertyObject.
    if (info != &kGroupsInterface && info != &kItemsInterface) {
      EXPECT_FALSE(asPropertyObject(object)->isDirty()) << info->name;
    }
  }
  // A stored object keeps its reference until replaced.
  Ref<QVPivora> other = QVPivora::create();
  // Storing an object in UserData must add exactly one reference, and an empty Variant must
  // release it again.
  const std::uint32_t refs = other->refCount();
  tree.item->put_UserData(Variant::fromDispatch(other.get()));
  EXPECT_EQ(other->refCount(), refs + 1);
  tree.item->put_UserData(Variant());
  EXPECT_EQ(other->refCount(), refs);
}

// Button and item fonts share one interface but differ in defaults: PaddingLeft is 6 on the button
// font and 10 on the item font, and the default text for dispid 0x24 is "4" and "3".
TEST(Properties, FontDefaultsDependOnItsKind) {
  Ref<QVPivora> root = QVPivora::create();
  std::int32_t padding = 0;
  root->buttonFont()->get_PaddingLeft(&padding);
  EXPECT_EQ(padding, 6);
  root->itemFont()->get_PaddingLeft(&padding);
  EXPECT_EQ(padding, 10);
  EXPECT_EQ(root->buttonFont()->defaultText(0x24), "4");
  EXPECT_EQ(root->itemFont()->defaultText(0x24), "3");
  EXPECT_EQ(root->itemFont()->put_Weight(WideText(u"heavy")), S_OK);  // value lists are offers only
  // The put counts as a real change and marks the font dirty.
  EXPECT_TRUE(root->itemFont()->isDirty());
}

// Items and their group that keep the default BackgroundColor share one stored text instead of
// each holding a copy.
TEST(Properties, DefaultTextsAreSharedNotCopied) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> group = testing::addGroup(root->groups());
  Ref<QVPivoraItem> a = testing::addItem(group.get());
  Ref<QVPivoraItem> b = testing::addItem(group.get());
  // sharesWith tests that the storage is the same, not only that the contents are equal.
  EXPECT_TRUE(a->values().BackgroundColor.sharesWith(b->values().BackgroundColor));
  EXPECT_TRUE(a->values().BackgroundColor.sharesWith(group->values().BackgroundColor));
}

}  // namespace
}  // namespace pivora
