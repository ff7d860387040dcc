#pragma once
// The shape of the type library: interfaces, their members in interface
// order, and what an editor needs to show each property. One static table
// (type_library.cpp) fills these in from the member lists (*.def); dispatch,
// the presentation queries, the property grid and the code snippets all read
// it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/base/dispatch.h"
#include "model/base/guid.h"
#include "model/base/text.h"
#include "model/schema/enums.h"

namespace pivora {

enum class ValueType : std::uint8_t {
  Void,
  Bool,     // 16-bit, true -1
  Int,      // signed 32-bit
  Enum,     // signed 32-bit with an EnumInfo
  Text,
  Variant,
  Object,   // a dispatch object of the model
  Unknown,  // the enumerator of _NewEnum
};

enum class MemberKind : std::uint8_t {
  Property,          // get and put
  ReadOnlyProperty,  // get only
  Method,
};

// Property categories: the three standard ones and the two of the model.
enum PropertyCategory : std::int32_t {
  kCategoryMisc = -2,
  kCategoryAppearance = -5,
  kCategoryBehavior = -6,
  kCategoryBrowser = 1,
  kCategoryLayout = 2,
};

enum PropertyFlags : std::uint8_t {
  kNoFlags = 0,
  kHidden = 1,          // never shown by an editor
  kMarked = 2,          // the presentation mark is 0
  kNoDirty = 4,         // setting it never marks the object dirty
  kNoDefaultText = 8,   // no default text is shown
  kMenuBarEntry = 16,   // a group's menu-bar property: hidden below level 1
  kTransient = 32,      // never kept in the state file
};

enum class CheckKind : std::uint8_t {
  None,
  Range,            // low <= value <= high
  AtLeast,          // value >= low
  NoSpace,          // no white-space character (empty and null accepted)
  NonEmptyNoSpace,  // not null, not empty, no white space
  NonEmpty,         // not null, not empty
};

struct Check {
  CheckKind kind = CheckKind::None;
  std::int32_t low = 0;
  std::int32_t high = 0;
};

constexpr Check kNoCheck{};
constexpr Check checkRange(std::int32_t low, std::int32_t high) {
  return {CheckKind::Range, low, high};
}
constexpr Check checkAtLeast(std::int32_t low) { return {CheckKind::AtLeast, low, 0}; }
constexpr Check kCheckNoSpace{CheckKind::NoSpace};
constexpr Check kCheckNonEmptyNoSpace{CheckKind::NonEmptyNoSpace};
constexpr Check kCheckNonEmpty{CheckKind::NonEmpty};

struct InterfaceInfo;

struct ParamInfo {
  const char* name;
  ValueType type;
  const EnumInfo* enumInfo;
  bool optional;
};

using GetThunk = HRESULT (*)(IDispatch* self, Variant& out);
using PutThunk = HRESULT (*)(IDispatch* self, const Variant& value);
using CallThunk = HRESULT (*)(IDispatch* self, std::span<const Variant> args, Variant& out);
// The default of a property as an editor shows it, for one object (a font's
// kind chooses its padding defaults).
using DefaultTextThunk = std::string (*)(const IDispatch* self);
// The stored form of a property: its text exactly as kept (absent or the
// bytes), or null for other types.
using TextFieldThunk = Text* (*)(IDispatch* self);

struct MemberInfo {
  const char* name;
  std::int32_t dispid;
  MemberKind kind;
  ValueType type;  // the property's type, or a method's result
  const EnumInfo* enumInfo;
  const InterfaceInfo* objectInterface;  // for Object values
  std::span<const ParamInfo> params;
  const char* help;
  std::int32_t category;
  std::uint8_t flags;
  const char* valueList;  // tab-separated, or null
  Check check;
  GetThunk get;
  PutThunk put;
  CallThunk call;
  DefaultTextThunk defaultText;
  // Stores a value as it is, without checks and without marking anything
  // dirty: how a file's values are put back into an object.
  PutThunk store;
  TextFieldThunk textField;

  bool isProperty() const { return kind != MemberKind::Method; }
  bool isSettable() const { return kind == MemberKind::Property; }
  bool has(PropertyFlags flag) const { return (flags & flag) != 0; }
};

struct InterfaceInfo {
  const char* name;  // IQVPivora...
  Guid iid;
  const char* kindName;  // QVPivora...
  Guid clsid;
  const char* description;
  std::span<const MemberInfo> members;

  const MemberInfo* findDispid(std::int32_t dispid) const;
  // Case-insensitive, as automation clients expect; a sorted index, not a scan.
  const MemberInfo* findName(std::u16string_view name) const;
  const MemberInfo* findName(std::string_view name) const;
};

}  // namespace pivora
