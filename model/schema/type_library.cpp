// The one table of the type library. Each interface's members come from its
// member list (*.def); the thunks connect a member to the typed operation of
// its object kind, so a property reached by name behaves exactly like the
// typed call.
#include "model/schema/type_library.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "model/objects/root.h"

namespace pivora {
namespace {

// Parameter lists of the methods.
constexpr std::span<const ParamInfo> kNoParams{};
// The three fields after the name give the argument's value type, its enumeration (set only for
// the Enum-typed Type parameter), and a flag that differs between this list and
// kOptionalIndexParamList.
constexpr ParamInfo kIndexParamList[] = {{"Index", ValueType::Variant, nullptr, false}};
constexpr ParamInfo kOptionalIndexParamList[] = {{"Index", ValueType::Variant, nullptr, true}};
constexpr ParamInfo kGenerateTypeParamList[] = {{"Type", ValueType::Enum, &kGenerateEnum, false}};
constexpr ParamInfo kFileParamList[] = {{"File", ValueType::Text, nullptr, false}};
constexpr ParamInfo kIdParamList[] = {{"ID", ValueType::Text, nullptr, false}};
constexpr ParamInfo kItemParamList[] = {{"Item", ValueType::Object, nullptr, false}};
constexpr ParamInfo kGroupParamList[] = {{"Group", ValueType::Object, nullptr, false}};
// Spans over the one-element arrays let a method's MemberInfo carry its parameter list with its
// size; methods without parameters use the empty kNoParams.
constexpr std::span<const ParamInfo> kIndexParams{kIndexParamList};
constexpr std::span<const ParamInfo> kOptionalIndexParams{kOptionalIndexParamList};
constexpr std::span<const ParamInfo> kGenerateTypeParams{kGenerateTypeParamList};
constexpr std::span<const ParamInfo> kFileParams{kFileParamList};
constexpr std::span<const ParamInfo> kIdParams{kIdParamList};
constexpr std::span<const ParamInfo> kItemParams{kItemParamList};
constexpr std::span<const ParamInfo> kGroupParams{kGroupParamList};

// Maps an object class to its InterfaceInfo at compile time, so an object-valued member can name
// the interface of the object it returns. Only the six classes specialized below work with
// QV_OBJECT; any other class has no definition and does not build.
template <class T>
constexpr const InterfaceInfo* interfaceOf();
template <> constexpr const InterfaceInfo* interfaceOf<QVPivoraFont>() { return &kFontInterface; }
template <> constexpr const InterfaceInfo* interfaceOf<QVPivoraItem>() { return &kItemInterface; }
template <> constexpr const InterfaceInfo* interfaceOf<QVPivoraItems>() { return &kItemsInterface; }
template <> constexpr const InterfaceInfo* interfaceOf<QVPivoraGroup>() { return &kGroupInterface; }
template <> constexpr const InterfaceInfo* interfaceOf<QVPivoraGroups>() { return &kGroupsInterface; }
template <> constexpr const InterfaceInfo* interfaceOf<QVPivoraMenuBar>() { return &kMenuBarInterface; }

// Builds the UserData property with DISPID 0x2 for any class, as a Variant whose getter and putter
// are lambdas calling get_UserData and put_UserData. It always adds kNoDirty and kNoDefaultText to
// the caller's flags, and unlike QV_PROPERTY it gives no default-text, store or text-field thunk.
template <class Class>
constexpr MemberInfo userDataMember(std::uint8_t flags, const char* help) {
  return MemberInfo{
      "UserData", 0x2, MemberKind::Property, ValueType::Variant, nullptr, nullptr, {}, help,
      kCategoryMisc, static_cast<std::uint8_t>(flags | kNoDirty | kNoDefaultText), nullptr, kNoCheck,
      [](IDispatch* self, Variant& out) { return static_cast<Class*>(self)->get_UserData(&out); },
      [](IDispatch* self, const Variant& in) { return static_cast<Class*>(self)->put_UserData(in); },
      nullptr, nullptr};
}

// The put argument's plain type, with const and reference stripped, so a thunk can hold a local
// value to convert into.
template <class Tag>
using ArgValue = std::remove_cvref_t<typename PropTraits<Tag>::Arg>;

// The thunks that connect a member to its object kind's typed operations.
template <class Class, class Tag, auto Get>
HRESULT getValue(IDispatch* self, Variant& out) {
  // The typed getter fills a value-initialized Out. The Variant is written only on success, so on
  // failure `out` is left as it was and the getter's code is returned unchanged.
  typename PropTraits<Tag>::Out value{};
  const HRESULT code = (static_cast<Class*>(self)->*Get)(&value);
  if (succeeded(code)) out = PropTraits<Tag>::toVariant(std::move(value));
  return code;
}

template <class Class, class Tag, auto Put>
HRESULT putValue(IDispatch* self, const Variant& in) {
  // The conversion runs first, and a failed conversion returns before the typed putter is called,
  // so the object never sees an unconverted value. On success the putter's own result is returned,
  // with its checks and side effects just as in a direct typed call.
  ArgValue<Tag> value{};
  const HRESULT code = PropTraits<Tag>::fromVariant(in, value);
  if (failed(code)) return code;
  return (static_cast<Class*>(self)->*Put)(value);
}

template <class Class, class Held, auto Get>
HRESULT getObject(IDispatch* self, Variant& out) {
  // The getter returns the object through the Ref's put() slot; it is wrapped with
  // Variant::fromDispatch only when the getter succeeded.
  Ref<Held> object;
  const HRESULT code = (static_cast<Class*>(self)->*Get)(object.put());
  if (succeeded(code)) out = Variant::fromDispatch(object.get());
  return code;
}

// Access to the stored value, by member pointer: no checks, no dirty flag.
template <class Class, class Tag, auto Field>
HRESULT storeValue(IDispatch* self, const Variant& in) {
  // Uses fromVariantRaw rather than fromVariant and writes through mutableValues() into the field
  // itself, bypassing the putter. toStored turns the argument type into the field's stored type,
  // and S_OK follows any successful conversion.
  ArgValue<Tag> value{};
  const HRESULT code = PropTraits<Tag>::fromVariantRaw(in, value);
  if (failed(code)) return code;
  static_cast<Class*>(self)->mutableValues().*Field = PropTraits<Tag>::toStored(value);
  return S_OK;
}

// Returns whatever textFieldOf yields for the object's mutable stored field of this member.
template <class Class, auto Field>
Text* textField(IDispatch* self) {
  return textFieldOf(static_cast<Class*>(self)->mutableValues().*Field);
}

template <class Class, class Tag, auto Field>
std::string defaultText(const IDispatch* self) {
  // Formats the field from defaultValues(), not the current values, so the text shows the member's
  // default and not what it holds now.
  return PropTraits<Tag>::format(static_cast<const Class*>(self)->defaultValues().*Field);
}

}  // namespace

// Each macro turns one line of a *.def list into a MemberInfo initializer plus a trailing comma.
// QV_CLASS must be defined before a list is included, because every thunk is instantiated for that
// class.
#define QV_USERDATA(Flags, Help) userDataMember<QV_CLASS>(Flags, Help),
// Fills all five thunks. Getter and putter call get_Name and put_Name, while default text, raw
// store and text field reach the Values field of the same name, so a def entry needs both the
// accessor pair and that field.
#define QV_PROPERTY(Name, Dispid, Type, Default, CheckSpec, Category, Flags, ValueList, Help)       \
  MemberInfo{#Name, Dispid, MemberKind::Property, PropTraits<Type>::kType,                         \
             PropTraits<Type>::enumInfo(), nullptr, {}, Help, Category, Flags, ValueList, CheckSpec, \
             &getValue<QV_CLASS, Type, &QV_CLASS::get_##Name>,                                     \
             &putValue<QV_CLASS, Type, &QV_CLASS::put_##Name>, nullptr,                            \
             &defaultText<QV_CLASS, Type, &QV_CLASS::Values::Name>,                                \
             &storeValue<QV_CLASS, Type, &QV_CLASS::Values::Name>,                                 \
             &textField<QV_CLASS, &QV_CLASS::Values::Name>},
// Only a getter, with kind ReadOnlyProperty, the Misc category, no flags and no check; no Values
// field is needed.
#define QV_READONLY(Name, Dispid, Type, Help)                                                     \
  MemberInfo{#Name, Dispid, MemberKind::ReadOnlyProperty, PropTraits<Type>::kType,                \
             PropTraits<Type>::enumInfo(), nullptr, {}, Help, kCategoryMisc, kNoFlags, nullptr,     \
             kNoCheck, &getValue<QV_CLASS, Type, &QV_CLASS::get_##Name>},
// An object-valued read-only property: its interface comes from interfaceOf<Class>, and its getter
// hands get_Name a Ref<Class> slot.
#define QV_OBJECT(Name, Dispid, Class, Help)                                                      \
  MemberInfo{#Name, Dispid, MemberKind::ReadOnlyProperty, ValueType::Object, nullptr,             \
             interfaceOf<Class>(), {}, Help, kCategoryMisc, kNoFlags, nullptr, kNoCheck,           \
             &getObject<QV_CLASS, Class, &QV_CLASS::get_##Name>},
// No getter or putter; the third thunk slot holds the class's invoke_Name. Result names a
// ValueType enumerator, and Params is one of the spans above.
#define QV_METHOD(Name, Dispid, Result, Params, Help)                                             \
  MemberInfo{#Name, Dispid, MemberKind::Method, ValueType::Result, nullptr, nullptr, Params,      \
             Help, kCategoryMisc, kNoFlags, nullptr, kNoCheck, nullptr, nullptr,                  \
             &QV_CLASS::invoke_##Name},

namespace {

// Each block binds QV_CLASS to one object kind and expands that kind's def list into a member
// array in list order. It then undefines QV_CLASS so the next block can bind it again.
#define QV_CLASS QVPivoraFont
constexpr MemberInfo kFontMembers[] = {
#include "model/schema/font.def"
};
#undef QV_CLASS

#define QV_CLASS QVPivoraItem
constexpr MemberInfo kItemMembers[] = {
#include "model/schema/item.def"
};
#undef QV_CLASS

#define QV_CLASS QVPivoraItems
constexpr MemberInfo kItemsMembers[] = {
#include "model/schema/items.def"
};
#undef QV_CLASS

#define QV_CLASS QVPivoraGroup
constexpr MemberInfo kGroupMembers[] = {
#include "model/schema/group.def"
};
#undef QV_CLASS

#define QV_CLASS QVPivoraGroups
constexpr MemberInfo kGroupsMembers[] = {
#include "model/schema/groups.def"
};
#undef QV_CLASS

#define QV_CLASS QVPivoraMenuBar
constexpr MemberInfo kMenuBarMembers[] = {
#include "model/schema/menubar.def"
};
#undef QV_CLASS

#define QV_CLASS QVPivora
constexpr MemberInfo kRootMembers[] = {
#include "model/schema/root.def"
};
#undef QV_CLASS

}  // namespace

#include "model/schema/def_end.h"

// Each interface pairs its name and IID with its class name and CLSID, a help string and its
// member array.
constexpr InterfaceInfo kFontInterface{"IQVPivoraFont", IID_IQVPivoraFont, "QVPivoraFont",
                                       CLSID_QVPivoraFont, "Font object", kFontMembers};
constexpr InterfaceInfo kItemInterface{"IQVPivoraItem", IID_IQVPivoraItem, "QVPivoraItem",
                                       CLSID_QVPivoraItem, "Item object", kItemMembers};
constexpr InterfaceInfo kItemsInterface{"IQVPivoraItems", IID_IQVPivoraItems, "QVPivoraItems",
                                        CLSID_QVPivoraItems, "Items collection", kItemsMembers};
constexpr InterfaceInfo kGroupInterface{"IQVPivoraGroup", IID_IQVPivoraGroup, "QVPivoraGroup",
                                        CLSID_QVPivoraGroup, "Group object", kGroupMembers};
constexpr InterfaceInfo kGroupsInterface{"IQVPivoraGroups", IID_IQVPivoraGroups, "QVPivoraGroups",
                                         CLSID_QVPivoraGroups, "Groups collection", kGroupsMembers};
constexpr InterfaceInfo kMenuBarInterface{"IQVPivoraMenuBar", IID_IQVPivoraMenuBar,
                                          "QVPivoraMenuBar", CLSID_QVPivoraMenuBar,
                                          "MenuBar object", kMenuBarMembers};
constexpr InterfaceInfo kRootInterface{"IQVPivora", IID_IQVPivora, "QVPivora", CLSID_QVPivora,
                                       "Pivora control", kRootMembers};

namespace {

// This order fixes each interface's ordinal, which indexes lookups(); typeLibrary() exposes the
// same array.
constexpr const InterfaceInfo* kInterfaces[] = {
    &kFontInterface,   &kItemInterface,    &kItemsInterface, &kGroupInterface,
    &kGroupsInterface, &kMenuBarInterface, &kRootInterface};
constexpr std::size_t kInterfaceCount = std::size(kInterfaces);

// Compares addresses, so only the seven objects listed in kInterfaces get an ordinal. Any other
// InterfaceInfo gets kInterfaceCount, which the find functions treat as not in the table.
std::size_t ordinalOf(const InterfaceInfo* info) {
  for (std::size_t i = 0; i < kInterfaceCount; ++i)
    if (kInterfaces[i] == info) return i;
  return kInterfaceCount;
}

// Lowers only ASCII A to Z, e.g. u'Q' (0x51) becomes u'q' (0x71); every other code unit compares
// unchanged.
char16_t foldCase(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Lookup structures built once: DISPID to member by direct index, and names
// sorted case-insensitively for binary search.
struct Lookup {
  // byDispid maps DISPIDs 0 to 127 to member indexes, with -1 for none. A member whose DISPID lies
  // outside that range and is not DISPID_NEWENUM has no entry, so findDispid returns null for it.
  static constexpr std::int32_t kMaxDispid = 0x80;
  std::array<std::int16_t, kMaxDispid> byDispid;
  // Kept apart from byDispid because DISPID_NEWENUM is negative; -1 means the interface has no
  // such member.
  std::int16_t newEnum = -1;
  // Each member's name, case-folded, with a pointer to its MemberInfo, sorted by code unit.
  std::vector<std::pair<std::u16string, const MemberInfo*>> byName;
};

const std::array<Lookup, kInterfaceCount>& lookups() {
  // The static local is built on first call, once, even with concurrent callers; every later call
  // returns the same tables.
  static const std::array<Lookup, kInterfaceCount> kLookups = [] {
    std::array<Lookup, kInterfaceCount> all;
    for (std::size_t i = 0; i < kInterfaceCount; ++i) {
      Lookup& lookup = all[i];
      lookup.byDispid.fill(-1);
      const auto members = kInterfaces[i]->members;
      for (std::size_t m = 0; m < members.size(); ++m) {
        const MemberInfo& member = members[m];
        // A later member with the same DISPID overwrites the earlier one's index.
        if (member.dispid == DISPID_NEWENUM)
          lookup.newEnum = static_cast<std::int16_t>(m);
        else if (member.dispid >= 0 && member.dispid < Lookup::kMaxDispid)
          lookup.byDispid[static_cast<std::size_t>(member.dispid)] = static_cast<std::int16_t>(m);
        std::u16string folded;
        // Each char is widened one to one before folding, e.g. "Caption" becomes u"caption".
        for (const char* c = member.name; *c; ++c) folded.push_back(foldCase(static_cast<char16_t>(*c)));
        lookup.byName.emplace_back(std::move(folded), &member);
      }
      // Code-unit order here is the same order findName's compare produces, which lower_bound
      // requires.
      std::sort(lookup.byName.begin(), lookup.byName.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    return all;
  }();
  return kLookups;
}

}  // namespace

// An interface outside the table is searched linearly, returning the first member with that
// DISPID. A table interface uses the prebuilt index.
const MemberInfo* InterfaceInfo::findDispid(std::int32_t dispid) const {
  const std::size_t ordinal = ordinalOf(this);
  if (ordinal == kInterfaceCount) {
    for (const MemberInfo& member : members)
      if (member.dispid == dispid) return &member;
    return nullptr;
  }
  const Lookup& lookup = lookups()[ordinal];
  // Only DISPID_NEWENUM and 0 to 127 can match; anything else keeps -1 and yields null.
  std::int16_t index = -1;
  if (dispid == DISPID_NEWENUM)
    index = lookup.newEnum;
  else if (dispid >= 0 && dispid < Lookup::kMaxDispid)
    index = lookup.byDispid[static_cast<std::size_t>(dispid)];
  return index < 0 ? nullptr : &members[static_cast<std::size_t>(index)];
}

const MemberInfo* InterfaceInfo::findName(std::u16string_view name) const {
  const std::size_t ordinal = ordinalOf(this);
  // Unlike findDispid, there is no linear fallback for an interface outside the table.
  if (ordinal == kInterfaceCount) return nullptr;
  // Compares a folded entry with the caller's name, folding as it goes.
  auto compare = [](std::u16string_view folded, std::u16string_view key) {
    // Works like a three-way compare, folding only the key, since entries were folded when built.
    // A prefix sorts first, so "item" comes before "items".
    const std::size_t n = std::min(folded.size(), key.size());
    for (std::size_t i = 0; i < n; ++i) {
      const char16_t k = foldCase(key[i]);
      if (folded[i] != k) return folded[i] < k ? -1 : 1;
    }
    return folded.size() == key.size() ? 0 : folded.size() < key.size() ? -1 : 1;
  };
  const auto& byName = lookups()[ordinal].byName;
  // Finds the first entry not below the folded key, and the check after it confirms an exact
  // match, so "CAPTION" and "caption" reach the same member.
  auto it = std::lower_bound(byName.begin(), byName.end(), name, [&](const auto& entry, std::u16string_view key) {
    return compare(entry.first, key) < 0;
  });
  return it != byName.end() && compare(it->first, name) == 0 ? it->second : nullptr;
}

const MemberInfo* InterfaceInfo::findName(std::string_view name) const {
  std::u16string wide;
  // Each byte is widened as unsigned char, so 0x80 to 0xFF become U+0080 to U+00FF; no UTF-8
  // decoding takes place.
  for (const char c : name) wide.push_back(static_cast<unsigned char>(c));
  return findName(std::u16string_view(wide));
}

const TypeLibrary& typeLibrary() {
  // Built on first use from kInterfaces in table order, with the enumerations from allEnums().
  static const TypeLibrary kLibrary{"QVPivoraLib", LIBID_QVPivoraLib, kInterfaces, allEnums()};
  return kLibrary;
}

// Linear search by IID over the seven interfaces.
const InterfaceInfo* findInterface(const Guid& iid) {
  for (const InterfaceInfo* info : kInterfaces)
    if (info->iid == iid) return info;
  return nullptr;
}

// Exact, case-sensitive match on the interface name, unlike the folded member lookup.
const InterfaceInfo* findInterfaceByName(std::string_view name) {
  for (const InterfaceInfo* info : kInterfaces)
    if (name == info->name) return info;
  return nullptr;
}

}  // namespace pivora
