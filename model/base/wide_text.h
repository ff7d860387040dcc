#pragma once
// WideText: the owned UTF-16 text of the automation layer. Like the platform
// texts it stands in for, it tells a null text from an empty one.
#include <string>
#include <string_view>

namespace pivora {

class WideText {
 public:
  WideText() = default;  // null
  WideText(std::u16string_view text) : text_(text), null_(false) {}  // NOLINT(implicit)
  WideText(const char16_t* text) : null_(text == nullptr) {          // NOLINT(implicit)
    if (text) text_ = text;
  }
  WideText(std::u16string&& text) : text_(std::move(text)), null_(false) {}  // NOLINT(implicit)

  static WideText null() { return WideText(); }
  // Decodes model bytes: UTF-8, or Windows-1252 where the bytes are not UTF-8.
  static WideText fromBytes(std::string_view bytes);
  static WideText fromUtf8(std::string_view utf8) { return fromBytes(utf8); }

  bool isNull() const { return null_; }
  bool empty() const { return text_.empty(); }
  std::size_t size() const { return text_.size(); }
  const std::u16string& str() const { return text_; }
  std::u16string_view view() const { return text_; }
  // UTF-8 form; a null text gives the empty string.
  std::string toUtf8() const;

  friend bool operator==(const WideText& a, const WideText& b) {
    return a.null_ == b.null_ && a.text_ == b.text_;
  }

 private:
  std::u16string text_;
  bool null_ = true;
};

}  // namespace pivora
