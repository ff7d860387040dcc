#pragma once
// Variant: the self-describing value of late-bound calls, with the standard
// conversions between its types (the text "3" and the number 3.0 both become
// the integer 3; a conversion that cannot be made is a status code).
#include <cstdint>

#include "model/base/status.h"
#include "model/base/unknown.h"
#include "model/base/wide_text.h"

namespace pivora {

class IDispatch;

// The numbering follows the platform's variant types.
enum class VarType : std::uint16_t {
  Empty = 0,
  Null = 1,
  I2 = 2,
  I4 = 3,
  R8 = 5,
  Text = 8,
  Dispatch = 9,
  Error = 10,  // holds a status; DISP_E_PARAMNOTFOUND marks a missing argument
  Bool = 11,
  Unknown = 13,
  UI4 = 19,
  I8 = 20,
};

class Variant {
 public:
  Variant() = default;
  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;
  ~Variant() { clear(); }

  static Variant null();
  static Variant missing();  // an optional argument that was left out
  static Variant fromBool(bool value);
  // A boolean kept exactly as stored (any non-zero is true).
  static Variant fromVariantBool(std::int16_t raw);
  static Variant fromInt16(std::int16_t value);
  static Variant fromInt32(std::int32_t value);
  static Variant fromUInt32(std::uint32_t value);
  static Variant fromInt64(std::int64_t value);
  static Variant fromDouble(double value);
  static Variant fromText(WideText value);
  static Variant fromError(HRESULT code);
  // Takes a new reference.
  static Variant fromDispatch(IDispatch* object);
  static Variant fromUnknown(IUnknown* object);

  VarType type() const { return type_; }
  bool isEmpty() const { return type_ == VarType::Empty; }
  bool isNull() const { return type_ == VarType::Null; }
  bool isMissing() const { return type_ == VarType::Error && number_.scode == DISP_E_PARAMNOTFOUND; }
  bool isText() const { return type_ == VarType::Text; }
  bool isObject() const { return type_ == VarType::Dispatch || type_ == VarType::Unknown; }

  // Raw access; valid only for the matching type.
  std::int16_t boolValue() const { return number_.i2; }
  std::int16_t int16Value() const { return number_.i2; }
  std::int32_t int32Value() const { return number_.i4; }
  std::int64_t int64Value() const { return number_.i8; }
  std::uint32_t uint32Value() const { return number_.ui4; }
  double doubleValue() const { return number_.r8; }
  const WideText& text() const { return text_; }
  IUnknown* object() const { return object_; }
  IDispatch* dispatch() const;

  void clear();

  friend bool operator==(const Variant& a, const Variant& b);

 private:
  VarType type_ = VarType::Empty;
  union {
    std::int16_t i2;
    std::int32_t i4;
    std::uint32_t ui4;
    std::int64_t i8;
    double r8;
    HRESULT scode;
  } number_{};
  WideText text_;
  IUnknown* object_ = nullptr;
};

// The standard conversions. On failure the out-value is left alone and the
// code is DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW.
HRESULT toInt32(const Variant& value, std::int32_t& out);
HRESULT toInt16(const Variant& value, std::int16_t& out);
HRESULT toDouble(const Variant& value, double& out);
// Booleans come out as -1 (true) or 0 (false).
HRESULT toBool(const Variant& value, std::int16_t& out);
// Empty converts to the empty text; Null fails.
HRESULT toText(const Variant& value, WideText& out);

}  // namespace pivora
