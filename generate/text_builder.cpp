/*
 * Accumulates UTF-16 text in one heap buffer that stays zero-terminated after every successful
 * append, with capacity counting characters but not the terminator. Each append first reserves
 * room through the header's reserve, which refuses once the status has failed and otherwise calls
 * grow. take() copies the text out and resets everything.
 */
#include "generate/text_builder.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>
#include <string>

#include "model/base/codepage.h"

namespace pivora {

// Doubling keeps large menus linear; a fixed step would copy the text over
// and over again.
bool TextBuilder::grow(std::size_t extra) {
  // The subtraction cannot overflow because length_ never exceeds capacity_, which grow never sets
  // above maxLength_.
  if (extra > maxLength_ - length_) {
    status_ = E_OUTOFMEMORY;
    return false;
  }
  const std::size_t needed = length_ + extra;
  // From empty the first buffer holds 32768 characters, and 40000 grows to 80000; a larger need
  // wins, and the result is clamped to maxLength_.
  std::size_t capacity = std::max<std::size_t>(capacity_ * 2, 32768);
  capacity = std::min(std::max(capacity, needed), maxLength_);
  // One extra slot for the terminator.
  std::unique_ptr<char16_t[]> larger(new (std::nothrow) char16_t[capacity + 1]);
  if (!larger) {
    status_ = E_OUTOFMEMORY;
    return false;
  }
  if (length_) std::memcpy(larger.get(), text_.get(), length_ * sizeof(char16_t));
  larger[length_] = 0;
  text_ = std::move(larger);
  capacity_ = capacity;
  return true;
}

TextBuilder& TextBuilder::append(std::u16string_view text) {
  if (text.empty() || !reserve(text.size())) return *this;
  std::memcpy(text_.get() + length_, text.data(), text.size() * sizeof(char16_t));
  length_ += text.size();
  text_[length_] = 0;
  return *this;
}

TextBuilder& TextBuilder::appendBytes(std::string_view bytes) {
  if (bytes.empty() || !reserve(bytes.size())) return *this;
  // Plain ASCII, by far the common case, widens in place.
  char16_t* out = text_.get() + length_;
  for (const char c : bytes) {
    // Abandons the widened bytes, which stay beyond length_ and get overwritten, and re-appends
    // the whole input decoded at once, so decodeModelText chooses UTF-8 or Windows-1252 for the
    // entire text.
    if (static_cast<unsigned char>(c) >= 0x80) return append(std::u16string_view(decodeModelText(bytes)));
    *out++ = static_cast<char16_t>(c);
  }
  length_ += bytes.size();
  text_[length_] = 0;
  return *this;
}

TextBuilder& TextBuilder::appendEscaped(std::u16string_view text) {
  // Reserves twice the length because every character may need an escape; the final length is
  // measured from the write pointer.
  if (text.empty() || !reserve(text.size() * 2)) return *this;
  char16_t* out = text_.get() + length_;
  for (const char16_t c : text) {
    char16_t escape = 0;
    switch (c) {
      case u'\t': escape = u't'; break;
      case u'\n': escape = u'n'; break;
      case u'\r': escape = u'r'; break;
      case u'"': escape = u'"'; break;
      case u'\'': escape = u'\''; break;
      case u'\\': escape = u'\\'; break;
      default: break;
    }
    if (escape) {
      *out++ = u'\\';
      *out++ = escape;
    } else {
      *out++ = c;
    }
  }
  length_ = static_cast<std::size_t>(out - text_.get());
  text_[length_] = 0;
  return *this;
}

TextBuilder& TextBuilder::appendInt(std::int32_t value) {
  // Twelve chars hold the longest value, "-2147483648", which is 11.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto count = static_cast<std::size_t>(end - digits);
  if (!reserve(count)) return *this;
  std::copy(digits, end, text_.get() + length_);
  length_ += count;
  text_[length_] = 0;
  return *this;
}

TextBuilder& TextBuilder::appendHundredths(std::int32_t value) {
  // For 150, this appends "1", then '.', '5' and '0'.
  appendInt(value / 100);
  const char16_t fraction[] = {u'.', static_cast<char16_t>(u'0' + (value / 10) % 10),
                               static_cast<char16_t>(u'0' + value % 10)};
  return append(std::u16string_view(fraction, 3));
}

HRESULT TextBuilder::take(WideText& out) {
  HRESULT code = status_;
  if (succeeded(code)) {
    try {
      // A builder that never grew has no buffer, so it yields an empty text.
      out = WideText(std::u16string(text_.get() ? text_.get() : u"", length_));
    } catch (const std::bad_alloc&) {
      code = E_OUTOFMEMORY;
    }
  }
  // The builder is cleared and its status reset even on failure, so it can be reused.
  text_.reset();
  length_ = capacity_ = 0;
  status_ = S_OK;
  return code;
}

}  // namespace pivora
