/*
 * Specializes PropTraits for each property tag, so that generic property code can handle any type
 * through one set of static members. These are the stored, argument and out types, the ValueType,
 * the enum table, default creation, comparison, validation, checked and raw variant conversion,
 * and the default text. A value passes from a caller's Arg through check and toStored into the
 * field. It goes back out through toOut and toVariant. A file's variant comes in through
 * fromVariantRaw. A new property type needs a tag and a specialization that supplies every one of
 * these members. textFieldOf chooses by overload, not by trait, so only fields stored as Text
 * yield a pointer.
 */
#pragma once
// How each property type is stored, compared, checked, converted to and from
// a variant, and shown as a default text. The member lists name a property's
// type with one of the tags below.
#include <cstdint>
#include <string>

#include "model/base/codepage.h"
#include "model/base/text.h"
#include "model/base/variant.h"
#include "model/schema/enums.h"
#include "model/schema/type_info.h"

namespace pivora {

// A 16-bit automation boolean: true is -1, false 0; any non-zero counts as
// true, and a stored value is kept as it was given.
enum VariantBool : std::int16_t { VARIANT_FALSE = 0, VARIANT_TRUE = -1 };

// The tags are only declared. They name a specialization and are never built as objects.
struct BoolProp;
struct IntProp;
struct TextProp;
template <class E>
struct EnumProp;

// The default of a text property that starts absent.
inline constexpr const char* kAbsent = nullptr;

// The primary template is left incomplete, so using a tag with no specialization fails to compile.
template <class Tag>
struct PropTraits;

// The stored text behind a property, or null when it is not a text.
inline Text* textFieldOf(Text& field) { return &field; }
// For a Text field, overload resolution prefers the non-template overload above. This template
// catches only the other stored types, such as int16 and int32, and gives them null.
template <class T>
Text* textFieldOf(T&) {
  return nullptr;
}

namespace detail {
// Both bounds are inclusive. With checkRange(0, 100), 100 passes and 101 fails. AtLeast ignores
// high, and the text kinds fall to default and pass.
inline HRESULT checkInteger(const Check& check, std::int32_t value) {
  switch (check.kind) {
    case CheckKind::Range:
      return value >= check.low && value <= check.high ? S_OK : E_INVALIDARG;
    case CheckKind::AtLeast:
      return value >= check.low ? S_OK : E_INVALIDARG;
    default:
      return S_OK;
  }
}
}  // namespace detail

template <>
struct PropTraits<BoolProp> {
  using Stored = std::int16_t;
  using Arg = VariantBool;
  using Out = VariantBool;
  static constexpr ValueType kType = ValueType::Bool;
  static constexpr const EnumInfo* enumInfo() { return nullptr; }
  static Stored makeDefault(VariantBool value) { return value; }
  static Stored toStored(Arg value) { return value; }
  // Booleans compare by truth.
  static bool same(Stored current, Stored candidate) { return (current != 0) == (candidate != 0); }
  static HRESULT check(const Check&, Arg) { return S_OK; }
  static Out toOut(Stored value) { return static_cast<VariantBool>(value); }
  static Variant toVariant(Out value) { return Variant::fromVariantBool(value); }
  // out is written only on success, so a failed conversion leaves the caller's value unchanged.
  static HRESULT fromVariant(const Variant& value, Arg& out) {
    std::int16_t b = 0;
    const HRESULT code = toBool(value, b);
    if (succeeded(code)) out = static_cast<VariantBool>(b);
    return code;
  }
  // Keeps a stored value exactly (1 stays 1).
  static HRESULT fromVariantRaw(const Variant& value, Arg& out) {
    std::int16_t raw = 0;
    // The comma expression stores boolValue and yields S_OK only for a Bool variant. Every other
    // type goes through toInt16 rather than toBool, which is what keeps a raw 1 from being
    // changed.
    const HRESULT code = value.type() == VarType::Bool ? (raw = value.boolValue(), S_OK) : toInt16(value, raw);
    if (succeeded(code)) out = static_cast<VariantBool>(raw);
    return code;
  }
  // Every non-zero value, including 1, prints True.
  static std::string format(Stored value) { return value ? "True" : "False"; }
};

template <>
struct PropTraits<IntProp> {
  using Stored = std::int32_t;
  using Arg = std::int32_t;
  using Out = std::int32_t;
  static constexpr ValueType kType = ValueType::Int;
  static constexpr const EnumInfo* enumInfo() { return nullptr; }
  static Stored makeDefault(std::int32_t value) { return value; }
  static Stored toStored(Arg value) { return value; }
  static bool same(Stored current, Stored candidate) { return current == candidate; }
  static HRESULT check(const Check& check, Arg value) { return detail::checkInteger(check, value); }
  static Out toOut(Stored value) { return value; }
  static Variant toVariant(Out value) { return Variant::fromInt32(value); }
  static HRESULT fromVariant(const Variant& value, Arg& out) { return toInt32(value, out); }
  // An integer has no raw form distinct from its converted one.
  static HRESULT fromVariantRaw(const Variant& value, Arg& out) { return fromVariant(value, out); }
  static std::string format(Stored value) { return std::to_string(value); }
};

template <class E>
struct PropTraits<EnumProp<E>> {
  using Stored = std::int32_t;
  using Arg = E;
  using Out = E;
  static constexpr ValueType kType = ValueType::Enum;
  static constexpr const EnumInfo* enumInfo() { return &enumInfoOf<E>(); }
  static Stored makeDefault(E value) { return value; }
  static Stored toStored(Arg value) { return value; }
  static bool same(Stored current, Stored candidate) { return current == candidate; }
  static HRESULT check(const Check& check, Arg value) { return detail::checkInteger(check, value); }
  static Out toOut(Stored value) { return static_cast<E>(value); }
  static Variant toVariant(Out value) { return Variant::fromInt32(value); }
  // Any int32 is accepted here, even one with no row in the table. Limits apply only through
  // check().
  static HRESULT fromVariant(const Variant& value, Arg& out) {
    std::int32_t raw = 0;
    const HRESULT code = toInt32(value, raw);
    if (succeeded(code)) out = static_cast<E>(raw);
    return code;
  }
  static HRESULT fromVariantRaw(const Variant& value, Arg& out) { return fromVariant(value, out); }
  // "4 - XHTML 1.0 Transitional"
  static std::string format(Stored value) {
    // A value with no row prints only its digits. For example, a Generate value of 9 gives "9".
    const EnumConstant* constant = enumInfoOf<E>().find(value);
    std::string text = std::to_string(value);
    if (constant) text.append(" - ").append(constant->displayName);
    return text;
  }
};

template <>
struct PropTraits<TextProp> {
  using Stored = Text;
  using Arg = const WideText&;
  using Out = WideText;
  static constexpr ValueType kType = ValueType::Text;
  static constexpr const EnumInfo* enumInfo() { return nullptr; }
  static Stored makeDefault(const char* value) { return Text::permanent(value); }
  static Stored toStored(Arg value) { return Text::fromWide(value); }
  static bool same(const Stored& current, const Stored& candidate) { return current == candidate; }
  static HRESULT check(const Check& check, Arg value) {
    // A null text and an empty text are both treated as missing. Every character is scanned for
    // white space, whatever the check kind.
    const bool missing = value.isNull() || value.empty();
    bool hasSpace = false;
    for (const char16_t c : value.view()) hasSpace = hasSpace || isWideSpace(c);
    // A single space passes NonEmpty, because it is not empty, but fails NoSpace and
    // NonEmptyNoSpace.
    switch (check.kind) {
      case CheckKind::NoSpace:
        return hasSpace ? E_INVALIDARG : S_OK;
      case CheckKind::NonEmptyNoSpace:
        return missing || hasSpace ? E_INVALIDARG : S_OK;
      case CheckKind::NonEmpty:
        return missing ? E_INVALIDARG : S_OK;
      default:
        return S_OK;
    }
  }
  // An absent text reads as the empty text.
  static Out toOut(const Stored& value) { return value.toWide(); }
  static Variant toVariant(Out value) { return Variant::fromText(std::move(value)); }
  static HRESULT fromVariant(const Variant& value, WideText& out) {
    if (value.isText()) {  // keeps a null text null
      out = value.text();
      return S_OK;
    }
    // A variant that is not text is converted by toText. Its result code is passed back unchanged.
    return toText(value, out);
  }
  static HRESULT fromVariantRaw(const Variant& value, WideText& out) { return fromVariant(value, out); }
  static std::string format(const Stored& value) { return std::string(value.bytes()); }
};

}  // namespace pivora
