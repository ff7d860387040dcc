#pragma once
// TextBuilder: the growable UTF-16 buffer every generator appends to. Its
// status is sticky: after the first failure every append does nothing and
// take() hands the failure to the caller instead of a text.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "model/base/status.h"
#include "model/base/text.h"
#include "model/base/wide_text.h"

namespace pivora {

class TextBuilder {
 public:
  static constexpr std::size_t kUnlimited = std::numeric_limits<std::uint32_t>::max();

  // `maxLength` bounds the text; growing past it fails like an allocation
  // failure (E_OUTOFMEMORY). The generators use the default.
  explicit TextBuilder(std::size_t maxLength = kUnlimited) : maxLength_(maxLength) {}
  TextBuilder(const TextBuilder&) = delete;
  TextBuilder& operator=(const TextBuilder&) = delete;

  HRESULT status() const { return status_; }
  std::size_t length() const { return length_; }
  // Records a failure unless one is recorded already.
  void fail(HRESULT code) {
    if (succeeded(status_)) status_ = code;
  }

  TextBuilder& append(std::u16string_view text);
  TextBuilder& append(const char16_t* text) {  // null appends nothing
    return text ? append(std::u16string_view(text)) : *this;
  }
  TextBuilder& append(const WideText& text) { return append(text.view()); }
  // A model text (UTF-8, or Windows-1252 where it is not UTF-8).
  TextBuilder& append(const Text& text) { return appendBytes(text.bytes()); }
  TextBuilder& appendBytes(std::string_view bytes);
  // Made safe for the inside of a JavaScript string literal: tab, line feed,
  // carriage return, both quotes and the backslash get a backslash escape.
  TextBuilder& appendEscaped(std::u16string_view text);
  TextBuilder& appendEscaped(const char16_t* text) {
    return text ? appendEscaped(std::u16string_view(text)) : *this;
  }
  TextBuilder& appendInt(std::int32_t value);
  // 150 gives "1.50", 5 gives "0.05".
  TextBuilder& appendHundredths(std::int32_t value);

  // The text, or the failure recorded. Either way the builder is empty after.
  HRESULT take(WideText& out);

 private:
  // Makes room for `extra` more characters; false (and status set) if not.
  bool reserve(std::size_t extra) {
    if (failed(status_)) return false;
    return capacity_ - length_ >= extra || grow(extra);
  }
  bool grow(std::size_t extra);

  std::unique_ptr<char16_t[]> text_;
  std::size_t length_ = 0;
  std::size_t capacity_ = 0;
  std::size_t maxLength_;
  HRESULT status_ = S_OK;
};

}  // namespace pivora
