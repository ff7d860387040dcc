/*
 * Implements the value type and its conversions. A Variant holds a type tag, a numeric union, a
 * wide text and a counted object pointer. Each copy takes its own object reference, and a move
 * hands the reference over and leaves the source Empty. Integer targets share one routine: it
 * widens to 64 bits, parses text, rounds reals half to even and checks the target range. toBool
 * and toText add their own word and formatting rules.
 */
#include "model/base/variant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "model/base/dispatch.h"

namespace pivora {

// Copies every field whatever the tag, then takes one more reference so that each Variant releases
// its own in clear().
Variant::Variant(const Variant& other)
    : type_(other.type_), number_(other.number_), text_(other.text_), object_(other.object_) {
  if (object_) object_->AddRef();
}

// The source is left Empty with no object, so its destructor releases nothing that the new value
// now owns.
Variant::Variant(Variant&& other) noexcept
    : type_(other.type_), number_(other.number_), text_(std::move(other.text_)),
      object_(other.object_) {
  other.object_ = nullptr;
  other.type_ = VarType::Empty;
}

Variant& Variant::operator=(const Variant& other) {
  if (this != &other) {
    Variant copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// clear() drops the current object and text before taking over; the source keeps its number bits
// but reads as Empty.
Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != &other) {
    clear();
    type_ = other.type_;
    number_ = other.number_;
    text_ = std::move(other.text_);
    object_ = other.object_;
    other.object_ = nullptr;
    other.type_ = VarType::Empty;
  }
  return *this;
}

void Variant::clear() {
  if (object_) object_->Release();
  object_ = nullptr;
  text_ = WideText();
  // Zeroing the 64-bit member clears all eight bytes of the union, so no stale number survives
  // under any tag.
  number_.i8 = 0;
  type_ = VarType::Empty;
}

Variant Variant::null() {
  Variant v;
  v.type_ = VarType::Null;
  return v;
}
Variant Variant::missing() { return fromError(DISP_E_PARAMNOTFOUND); }
// True is stored as -1 (all bits set) and false as 0; fromVariantBool keeps any other raw value as
// it is.
Variant Variant::fromBool(bool value) {
  Variant v;
  v.type_ = VarType::Bool;
  v.number_.i2 = value ? -1 : 0;
  return v;
}
Variant Variant::fromVariantBool(std::int16_t raw) {
  Variant v;
  v.type_ = VarType::Bool;
  v.number_.i2 = raw;
  return v;
}
Variant Variant::fromInt16(std::int16_t value) {
  Variant v;
  v.type_ = VarType::I2;
  v.number_.i2 = value;
  return v;
}
Variant Variant::fromInt32(std::int32_t value) {
  Variant v;
  v.type_ = VarType::I4;
  v.number_.i4 = value;
  return v;
}
Variant Variant::fromUInt32(std::uint32_t value) {
  Variant v;
  v.type_ = VarType::UI4;
  v.number_.ui4 = value;
  return v;
}
Variant Variant::fromInt64(std::int64_t value) {
  Variant v;
  v.type_ = VarType::I8;
  v.number_.i8 = value;
  return v;
}
Variant Variant::fromDouble(double value) {
  Variant v;
  v.type_ = VarType::R8;
  v.number_.r8 = value;
  return v;
}
Variant Variant::fromText(WideText value) {
  Variant v;
  v.type_ = VarType::Text;
  v.text_ = std::move(value);
  return v;
}
Variant Variant::fromError(HRESULT code) {
  Variant v;
  v.type_ = VarType::Error;
  v.number_.scode = code;
  return v;
}
Variant Variant::fromDispatch(IDispatch* object) {
  // A null object gives Empty rather than a Dispatch with no pointer, so an object tag always
  // comes with an object.
  if (!object) return Variant();
  Variant v;
  v.type_ = VarType::Dispatch;
  object->AddRef();
  v.object_ = object;
  return v;
}
Variant Variant::fromUnknown(IUnknown* object) {
  if (!object) return Variant();
  Variant v;
  v.type_ = VarType::Unknown;
  object->AddRef();
  v.object_ = object;
  return v;
}

IDispatch* Variant::dispatch() const {
  // Only the Dispatch tag counts: an Unknown variant returns null here even though object() is
  // set.
  return type_ == VarType::Dispatch ? static_cast<IDispatch*>(object_) : nullptr;
}

bool operator==(const Variant& a, const Variant& b) {
  // Different tags never compare equal, so I4 3 and R8 3.0 differ; objects compare by pointer
  // identity.
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case VarType::Empty:
    case VarType::Null:
      return true;
    case VarType::I2:
    case VarType::Bool:
      return a.number_.i2 == b.number_.i2;
    case VarType::I4:
    case VarType::UI4:
    case VarType::Error:
      // UI4 and Error share the 32-bit storage with I4, so comparing the i4 bits compares them
      // exactly.
      return a.number_.i4 == b.number_.i4;
    case VarType::I8:
      return a.number_.i8 == b.number_.i8;
    case VarType::R8:
      return a.number_.r8 == b.number_.r8;
    case VarType::Text:
      return a.text_ == b.text_;
    case VarType::Dispatch:
    case VarType::Unknown:
      return a.object_ == b.object_;
  }
  return false;
}

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

std::u16string_view trim(std::u16string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only, and the lengths must match, so "TRUE" equals "true" but " true" does
// not until it is trimmed.
bool equalsIgnoreCase(std::u16string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char16_t c = a[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    char d = b[i];
    if (d >= 'A' && d <= 'Z') d = static_cast<char>(d - 'A' + 'a');
    if (c != static_cast<unsigned char>(d)) return false;
  }
  return true;
}

// Parses a number the way the platform parses numeric text: optional sign,
// digits with an optional fraction and exponent, or &H / &O integers;
// surrounding blanks are allowed.
bool parseNumber(std::u16string_view raw, double& out) {
  const std::u16string_view s = trim(raw);
  if (s.empty()) return false;
  // A leading & needs at least one digit after the base letter, so "&H" alone and "&X1" are
  // rejected.
  if (s.size() > 2 && s[0] == u'&') {
    const char16_t base = s[1];
    int radix = (base == u'H' || base == u'h') ? 16 : (base == u'O' || base == u'o') ? 8 : 0;
    if (radix == 0) return false;
    std::uint64_t value = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
      const char16_t c = s[i];
      // Letters a to f give 10 to 15 and any other character gives 99, so a digit at or above the
      // radix ("8" in octal, "g" in hex) rejects the whole text.
      int digit = (c >= u'0' && c <= u'9')   ? c - u'0'
                  : (c >= u'a' && c <= u'f') ? c - u'a' + 10
                  : (c >= u'A' && c <= u'F') ? c - u'A' + 10
                                             : 99;
      if (digit >= radix) return false;
      value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
      // Checked after each digit, so anything above 32 bits fails; "&HFFFFFFFF" is reinterpreted
      // below as -1, and "&O17" gives 15.
      if (value > 0xFFFFFFFFull) return false;
    }
    // Hexadecimal and octal texts denote 32-bit patterns.
    out = static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    return true;
  }
  std::string ascii;
  ascii.reserve(s.size());
  std::size_t i = 0;
  // Appends a run of decimal digits to ascii, advancing i, and returns how many it took.
  auto digits = [&] {
    std::size_t n = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ascii.push_back(static_cast<char>(s[i++])), ++n;
    return n;
  };
  if (s[i] == u'+' || s[i] == u'-') ascii.push_back(static_cast<char>(s[i++]));
  std::size_t mantissa = digits();
  if (i < s.size() && s[i] == u'.') {
    ascii.push_back('.');
    ++i;
    mantissa += digits();
  }
  // The integer or fraction part needs at least one digit: ".5" and "5." pass, "." and "-" fail.
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
    ascii.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ascii.push_back(static_cast<char>(s[i++]));
    // An exponent letter must be followed by digits after its optional sign, so "1e" and "1e+"
    // fail.
    if (digits() == 0) return false;
  }
  // Anything left over, as in "12abc", fails the whole parse.
  if (i != s.size()) return false;
  out = std::strtod(ascii.c_str(), nullptr);
  // strtod gives infinity for an exponent such as "1e999", which is rejected here.
  return std::isfinite(out);
}

// Rounds half to even, as the platform's conversions do.
HRESULT roundToInt(double value, double low, double high, std::int64_t& out) {
  // NaN fails every comparison, so without this test it would slip through the range check below.
  if (std::isnan(value)) return DISP_E_OVERFLOW;
  // Under the default rounding mode, ties go to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  const double rounded = std::nearbyint(value);
  if (rounded < low || rounded > high) return DISP_E_OVERFLOW;
  out = static_cast<std::int64_t>(rounded);
  return S_OK;
}

HRESULT toInteger(const Variant& v, double low, double high, std::int64_t& out) {
  switch (v.type()) {
    case VarType::Empty:
      out = 0;
      return S_OK;
    case VarType::Bool:
    // A 16-bit value fits both targets, so it skips the range check; a Bool gives its stored
    // value, -1 for true.
    case VarType::I2:
      out = v.int16Value();
      return S_OK;
    case VarType::I4:
      out = v.int32Value();
      // Exact integers fall through to the range check at the end, so UI4 3000000000 overflows an
      // Int32.
      break;
    case VarType::UI4:
      out = v.uint32Value();
      break;
    case VarType::I8:
      out = v.int64Value();
      break;
    case VarType::R8:
      return roundToInt(v.doubleValue(), low, high, out);
    case VarType::Text: {
      double d = 0;
      // Text is first parsed as a number and rounded, so " 2.5 " gives 2; only when that fails are
      // "true" and "false" tried.
      if (!parseNumber(v.text().view(), d)) {
        if (equalsIgnoreCase(trim(v.text().view()), "true")) {
          out = -1;
          return S_OK;
        }
        if (equalsIgnoreCase(trim(v.text().view()), "false")) {
          out = 0;
          return S_OK;
        }
        return DISP_E_TYPEMISMATCH;
      }
      return roundToInt(d, low, high, out);
    }
    // Null, Error (a missing argument included) and object variants have no integer value.
    default:
      return DISP_E_TYPEMISMATCH;
  }
  if (static_cast<double>(out) < low || static_cast<double>(out) > high) return DISP_E_OVERFLOW;
  return S_OK;
}

}  // namespace

HRESULT toInt32(const Variant& value, std::int32_t& out) {
  std::int64_t wide = 0;
  const HRESULT code = toInteger(value, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max(), wide);
  if (succeeded(code)) out = static_cast<std::int32_t>(wide);
  return code;
}

HRESULT toInt16(const Variant& value, std::int16_t& out) {
  std::int64_t wide = 0;
  // Over the 16-bit range, "40000" or 32767.5 (rounded to 32768) overflows and leaves out
  // untouched.
  const HRESULT code = toInteger(value, -32768.0, 32767.0, wide);
  if (succeeded(code)) out = static_cast<std::int16_t>(wide);
  return code;
}

HRESULT toDouble(const Variant& value, double& out) {
  switch (value.type()) {
    case VarType::Empty:
      out = 0;
      return S_OK;
    case VarType::Bool:
    case VarType::I2:
      out = value.int16Value();
      return S_OK;
    case VarType::I4:
      out = value.int32Value();
      return S_OK;
    case VarType::UI4:
      out = value.uint32Value();
      return S_OK;
    case VarType::I8:
      out = static_cast<double>(value.int64Value());
      return S_OK;
    case VarType::R8:
      out = value.doubleValue();
      return S_OK;
    case VarType::Text:
      // Unlike the integer conversions, text here is parsed only as a number, so "true" is a type
      // mismatch.
      return parseNumber(value.text().view(), out) ? S_OK : DISP_E_TYPEMISMATCH;
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

HRESULT toBool(const Variant& value, std::int16_t& out) {
  if (value.type() == VarType::Text) {
    const std::u16string_view s = trim(value.text().view());
    if (equalsIgnoreCase(s, "true") || equalsIgnoreCase(s, "#true#")) {
      out = -1;
      return S_OK;
    }
    if (equalsIgnoreCase(s, "false") || equalsIgnoreCase(s, "#false#")) {
      out = 0;
      return S_OK;
    }
  }
  double d = 0;
  const HRESULT code = toDouble(value, d);
  if (failed(code)) return code;
  out = d != 0 ? -1 : 0;
  return S_OK;
}

// Text is returned as held, Empty becomes the empty text, and any non-zero Bool becomes "True";
// numbers are formatted into the buffer and converted at the end.
HRESULT toText(const Variant& value, WideText& out) {
  char buffer[64];
  switch (value.type()) {
    case VarType::Empty:
      out = WideText(u"");
      return S_OK;
    case VarType::Text:
      out = value.text();
      return S_OK;
    case VarType::Bool:
      out = WideText(value.boolValue() ? u"True" : u"False");
      return S_OK;
    case VarType::I2:
      std::snprintf(buffer, sizeof buffer, "%d", value.int16Value());
      break;
    case VarType::I4:
      std::snprintf(buffer, sizeof buffer, "%d", value.int32Value());
      break;
    case VarType::UI4:
      std::snprintf(buffer, sizeof buffer, "%u", value.uint32Value());
      break;
    case VarType::I8:
      std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value.int64Value()));
      break;
    case VarType::R8:
      // Prints up to 15 significant digits with a capital exponent letter: 0.1 gives "0.1", 1e20
      // gives "1E+20", and 1.0/3 gives "0.333333333333333".
      std::snprintf(buffer, sizeof buffer, "%.15G", value.doubleValue());
      break;
    // Null, Error and object variants have no text form.
    default:
      return DISP_E_TYPEMISMATCH;
  }
  out = WideText::fromUtf8(buffer);
  return S_OK;
}

}  // namespace pivora
