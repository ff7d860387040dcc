// Late-bound access: names, DISPIDs, invocation kinds, argument conversion,
// the collections' default member and enumerator, and the type library.
#include <gtest/gtest.h>

#include <set>

#include "model_fixture.h"

namespace pivora {
namespace {

using testing::getByName;
using testing::putByName;
using testing::text;
using testing::Tree;
using testing::utf8;
using testing::wide;

// Every interface is checked for the following: no DISPID or name appears twice; findDispid
// returns that same entry; each member has help text, which may be empty only for DISPID_NEWENUM;
// properties have a getter and methods a call; and put is present exactly when isSettable says so.
TEST(TypeLibrary, EveryInterfaceIsWellFormed) {
  EXPECT_STREQ(typeLibrary().name, "QVPivoraLib");
  ASSERT_EQ(typeLibrary().interfaces.size(), 7u);
  for (const InterfaceInfo* info : typeLibrary().interfaces) {
    std::set<std::int32_t> dispids;
    std::set<std::string> names;
    for (const MemberInfo& m : info->members) {
      // set::insert reports false in .second for a value already present, so a repeated DISPID or
      // name fails here.
      EXPECT_TRUE(dispids.insert(m.dispid).second) << info->name << "." << m.name;
      EXPECT_TRUE(names.insert(m.name).second) << info->name << "." << m.name;
      EXPECT_EQ(info->findDispid(m.dispid), &m);
      EXPECT_TRUE(m.help != nullptr && (*m.help || m.dispid == DISPID_NEWENUM)) << m.name;
      EXPECT_TRUE(m.isProperty() ? m.get != nullptr : m.call != nullptr) << m.name;
      EXPECT_EQ(m.isSettable(), m.put != nullptr) << m.name;
    }
    EXPECT_EQ(findInterface(info->iid), info);
  }
  // The member counts are pinned, so adding or removing a member from any table means updating
  // these numbers.
  EXPECT_EQ(kRootInterface.members.size(), 65u);
  EXPECT_EQ(kItemInterface.members.size(), 31u);
  EXPECT_EQ(kGroupInterface.members.size(), 23u);
  EXPECT_EQ(kMenuBarInterface.members.size(), 27u);
  EXPECT_EQ(kFontInterface.members.size(), 11u);
  EXPECT_STREQ(kRootInterface.members.front().help, "Returns/sets the user data of the pivora control.");
  // Table order matters: the root's first member carries the UserData help text, and Name comes
  // last.
  EXPECT_STREQ(kRootInterface.members.back().name, "Name");
  EXPECT_STREQ(kRootInterface.description, "Pivora control");
}

TEST(Dispatch, NamesAreCaseInsensitive) {
  Tree tree;
  for (const char* name : {"Caption", "caption", "CAPTION", "cApTiOn"}) {
    std::int32_t dispid = 0;
    // Every spelling resolves to the same DISPID, so name lookup ignores case.
    EXPECT_EQ(tree.item->GetIDsOfNames(wide(name).view(), &dispid), S_OK) << name;
    EXPECT_EQ(dispid, 0x1c);
  }
  std::int32_t dispid = 0;
  EXPECT_EQ(tree.item->GetIDsOfNames(u"Colour", &dispid), DISP_E_UNKNOWNNAME);
  // A failed lookup still writes DISPID_UNKNOWN into the output.
  EXPECT_EQ(dispid, DISPID_UNKNOWN);
  // Lookup is per interface: the root does not answer a name that only a group's interface
  // declares.
  EXPECT_EQ(tree.root->GetIDsOfNames(u"Items", &dispid), DISP_E_UNKNOWNNAME);  // a group's member
}

TEST(Dispatch, SameBehaviourAsTheTypedOperation) {
  Tree tree;
  // By name and typed: same check, same code, same error record.
  EXPECT_EQ(putByName(tree.root.get(), "BorderSize", Variant::fromInt32(3)), QV_E_INVALID_VALUE);
  // The record is copied out because the typed call that follows replaces it. The two copies are
  // then compared field by field.
  const ErrorRecord byName = *currentErrorRecord();
  EXPECT_EQ(tree.root->put_BorderSize(3), QV_E_INVALID_VALUE);
  const ErrorRecord typed = *currentErrorRecord();
  EXPECT_EQ(byName.source, typed.source);
  EXPECT_EQ(byName.iid, typed.iid);
  EXPECT_EQ(byName.description, typed.description);
  // A value given as text converts like any variant.
  EXPECT_EQ(putByName(tree.root.get(), "BorderSize", text("1")), S_OK);
  std::int32_t size = 0;
  tree.root->get_BorderSize(&size);
  EXPECT_EQ(size, 1);
  EXPECT_EQ(putByName(tree.item.get(), "Enabled", text("False")), S_OK);
  VariantBool enabled{};
  tree.item->get_Enabled(&enabled);
  EXPECT_EQ(enabled, VARIANT_FALSE);
  // A null text through dispatch makes the value absent.
  EXPECT_EQ(putByName(tree.item.get(), "Caption", text("x")), S_OK);
  // A null WideText reaches the property as absent, not as empty text, which clears the "x" just
  // set.
  EXPECT_EQ(putByName(tree.item.get(), "Caption", Variant::fromText(WideText())), S_OK);
  EXPECT_TRUE(tree.item->values().Caption.absent());
}

// Each of these failures is caught by the dispatch layer itself: unknown DISPID, wrong invocation
// kind, wrong argument count or failed conversion. Each returns a standard DISP_E code and leaves
// no error record, unlike the model's own codes.
TEST(Dispatch, WrongCallsAreRefusedWithoutARecord) {
  Tree tree;
  struct Case {
    const char* name;
    std::int32_t dispid;
    std::uint16_t flags;
    std::vector<Variant> args;
    HRESULT code;
  } cases[] = {
      {"unknown DISPID", 0x99, DISPATCH_PROPERTYGET, {}, DISP_E_MEMBERNOTFOUND},
      {"text into an integer", 0xe, DISPATCH_PROPERTYPUT, {text("wide")}, DISP_E_TYPEMISMATCH},
      {"integer overflow", 0xe, DISPATCH_PROPERTYPUT, {Variant::fromDouble(1e20)}, DISP_E_OVERFLOW},
      {"put of a read-only object", 0x7, DISPATCH_PROPERTYPUT, {Variant()}, DISP_E_MEMBERNOTFOUND},
      {"put of a method", 0x2e, DISPATCH_PROPERTYPUT, {Variant()}, DISP_E_MEMBERNOTFOUND},
      {"put without a value", 0xe, DISPATCH_PROPERTYPUT, {}, DISP_E_BADPARAMCOUNT},
      {"get with an argument", 0xe, DISPATCH_PROPERTYGET, {Variant::fromInt32(1)}, DISP_E_BADPARAMCOUNT},
      {"method without its argument", 0x2d, DISPATCH_METHOD, {}, DISP_E_BADPARAMCOUNT},
      {"method with too many", 0x52, DISPATCH_METHOD, {Variant::fromInt32(1)}, DISP_E_BADPARAMCOUNT},
      {"type as words", 0x2f, DISPATCH_METHOD, {text("IE")}, DISP_E_TYPEMISMATCH},
  };
  for (const Case& c : cases) {
    Variant result;
    EXPECT_EQ(tree.root->Invoke(c.dispid, c.flags, c.args, &result), c.code) << c.name;
    EXPECT_EQ(currentErrorRecord(), nullptr) << c.name;
  }
  std::int32_t size = 0;
  tree.root->get_BorderSize(&size);
  // None of the refused puts reached the property, so BorderSize still reads 2 on this fresh tree.
  EXPECT_EQ(size, 2);
}

TEST(Dispatch, CollectionsDefaultMemberAndEnumerator) {
  Tree tree;
  IDispatch* groups = tree.root->groups();
  Variant member;
  const Variant zero[] = {Variant::fromInt32(0)};
  // DISPID_VALUE with index 0 returns the first group, whether it is invoked as a property get or
  // as a method.
  EXPECT_EQ(groups->Invoke(DISPID_VALUE, DISPATCH_PROPERTYGET, zero, &member), S_OK);
  EXPECT_EQ(member.dispatch(), tree.group.get());
  EXPECT_EQ(groups->Invoke(DISPID_VALUE, DISPATCH_METHOD, zero, &member), S_OK);
  const Variant five[] = {Variant::fromInt32(5)};
  // The item collection holds one item, so index 5 is out of range. The record names the
  // collection and its interface, not the root.
  EXPECT_EQ(tree.group->items()->Invoke(DISPID_VALUE, DISPATCH_METHOD, five, &member),
            QV_E_INDEX_OUT_OF_RANGE);
  ASSERT_NE(currentErrorRecord(), nullptr);
  EXPECT_EQ(currentErrorRecord()->source, "QVPivoraItems");
  EXPECT_EQ(currentErrorRecord()->iid, IID_IQVPivoraItems);

  Variant enumerator;
  // DISPID_NEWENUM yields an object that answers IEnumVARIANT. Its first Next returns the tree's
  // group.
  ASSERT_EQ(groups->Invoke(DISPID_NEWENUM, DISPATCH_PROPERTYGET, {}, &enumerator), S_OK);
  Ref<IEnumVARIANT> e = queryInterface<IEnumVARIANT>(enumerator.object(), IID_IEnumVARIANT);
  ASSERT_TRUE(e);
  Variant out;
  std::uint32_t fetched = 0;
  EXPECT_EQ(e->Next(1, &out, &fetched), S_OK);
  EXPECT_EQ(out.dispatch(), tree.group.get());
}

TEST(Dispatch, MethodsByName) {
  Tree tree;
  // The helper resolves the name and checks that lookup separately, then always invokes as a
  // method, whatever the member is.
  auto call = [](IDispatch* object, const char* name, std::vector<Variant> args, Variant* result) {
    std::int32_t dispid = 0;
    EXPECT_EQ(object->GetIDsOfNames(wide(name).view(), &dispid), S_OK) << name;
    return object->Invoke(dispid, DISPATCH_METHOD, args, result);
  };
  Variant added;
  // With the index left out, Add appends, so the new group lands at index 1 after the existing
  // one. With index 0 it inserts at the front.
  EXPECT_EQ(call(tree.root->groups(), "Add", {}, &added), S_OK);  // optional index left out
  EXPECT_EQ(tree.root->groups()->at(1), added.dispatch());
  EXPECT_EQ(call(tree.root->groups(), "add", {Variant::fromInt32(0)}, &added), S_OK);
  EXPECT_EQ(tree.root->groups()->at(0), added.dispatch());
  // Remove also accepts a group name as text. Two of the three groups remain afterwards.
  EXPECT_EQ(call(tree.root->groups(), "Remove", {text("Root_1")}, nullptr), S_OK);
  EXPECT_EQ(tree.root->groups()->count(), 2);
  Variant found;
  // The tree's first group answers to the name "Root_0".
  EXPECT_EQ(call(tree.root.get(), "FindGroup", {text("Root_0")}, &found), S_OK);
  EXPECT_EQ(found.dispatch(), tree.group.get());
  EXPECT_EQ(call(tree.root.get(), "FindParentItem", {Variant::fromDispatch(tree.nested.get())}, &found), S_OK);
  EXPECT_EQ(found.dispatch(), tree.item.get());
  // A name that matches nothing returns S_OK with an empty variant, not an error code.
  EXPECT_EQ(call(tree.root.get(), "FindItem", {text("none")}, &found), S_OK);
  EXPECT_TRUE(found.isEmpty());
  // On an item that already owns a nested group, AddGroup returns that existing group instead of
  // making a new one.
  EXPECT_EQ(call(tree.item.get(), "AddGroup", {}, &found), S_OK);
  EXPECT_EQ(found.dispatch(), tree.nested.get());
  Variant onLoad;
  EXPECT_EQ(call(tree.root.get(), "GenerateOnLoadEvent", {}, &onLoad), S_OK);
  EXPECT_EQ(utf8(onLoad), "qvpvMenuBarInit()");
}

// Each object exposes exactly one type information, its own interface, at index 0. Index 1 is
// refused with E_INVALIDARG.
TEST(Dispatch, OneTypeInformationPerObject) {
  Tree tree;
  for (const InterfaceInfo* info : typeLibrary().interfaces) {
    IDispatch* object = tree.objectFor(*info);
    std::uint32_t count = 0;
    EXPECT_EQ(object->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    const InterfaceInfo* got = nullptr;
    EXPECT_EQ(object->GetTypeInfo(0, &got), S_OK);
    EXPECT_EQ(got, info);
    EXPECT_EQ(object->GetTypeInfo(1, &got), E_INVALIDARG);
  }
}

TEST(ErrorRecords, ASuccessfulCallClearsTheRecord) {
  Tree tree;
  Ref<QVPivoraItem> missing;
  // The failing call leaves a record carrying its code. The following successful call, even a
  // plain getter, clears it.
  EXPECT_EQ(tree.group->items()->Item(Variant::fromInt32(5), missing.put()), QV_E_INDEX_OUT_OF_RANGE);
  ASSERT_NE(currentErrorRecord(), nullptr);
  EXPECT_EQ(currentErrorRecord()->code, QV_E_INDEX_OUT_OF_RANGE);
  std::int32_t count = 0;
  EXPECT_EQ(tree.group->items()->get_Count(&count), S_OK);
  EXPECT_EQ(currentErrorRecord(), nullptr);
  Variant value;
  // Style 2 is refused through dispatch. The get that follows succeeds, clears the record and
  // shows the value still at 0.
  EXPECT_EQ(putByName(tree.item.get(), "Style", Variant::fromInt32(2)), QV_E_INVALID_VALUE);
  EXPECT_EQ(getByName(tree.item.get(), "Style", value), S_OK);
  EXPECT_EQ(currentErrorRecord(), nullptr);
  EXPECT_EQ(value.int32Value(), 0);
}

}  // namespace
}  // namespace pivora
