#pragma once
// Text: an 8-bit model text that is either absent or present (possibly
// empty). The bytes are immutable and shared by reference, so a default value
// such as "Inherited" is one allocation for the whole process, and copying a
// text between objects never copies its characters.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/base/wide_text.h"

namespace pivora {

class Text {
 public:
  Text() = default;  // absent
  Text(const Text& other) : rep_(other.rep_) { retain(); }
  Text(Text&& other) noexcept : rep_(other.rep_) { other.rep_ = nullptr; }
  Text& operator=(const Text& other) {
    Text copy(other);
    swap(copy);
    return *this;
  }
  Text& operator=(Text&& other) noexcept {
    Text moved(std::move(other));
    swap(moved);
    return *this;
  }
  ~Text() { release(); }

  // A present text holding these bytes.
  static Text fromBytes(std::string_view bytes);
  // A present text that lives for the whole process and is never counted:
  // the form of every default value. Equal texts share one allocation.
  // Null gives an absent text.
  static Text permanent(const char* bytes);
  // Null becomes absent; anything else is encoded as UTF-8.
  static Text fromWide(const WideText& text);

  bool present() const { return rep_ != nullptr; }
  bool absent() const { return rep_ == nullptr; }
  // The characters; empty for an absent text.
  std::string_view bytes() const {
    return rep_ ? std::string_view(rep_->data, rep_->size) : std::string_view();
  }
  bool empty() const { return !rep_ || rep_->size == 0; }
  // Absent reads as the empty text (never null).
  WideText toWide() const { return WideText::fromBytes(bytes()); }
  // Null for an absent text.
  WideText toWideOrNull() const { return rep_ ? toWide() : WideText(); }

  // Exact comparison; an absent text equals only an absent text.
  friend bool operator==(const Text& a, const Text& b) {
    if (a.rep_ == b.rep_) return true;
    if (!a.rep_ || !b.rep_) return false;
    return a.bytes() == b.bytes();
  }
  bool equals(std::string_view other) const { return present() && bytes() == other; }

  void swap(Text& other) noexcept { std::swap(rep_, other.rep_); }
  // True when both share one allocation (used by tests of sharing).
  bool sharesWith(const Text& other) const { return rep_ && rep_ == other.rep_; }

 private:
  struct Rep {
    std::uint32_t refs;  // kPermanent for texts that are never freed
    std::uint32_t size;
    char data[1];
  };
  static constexpr std::uint32_t kPermanent = 0xFFFFFFFFu;
  static Rep* allocate(std::string_view bytes, std::uint32_t refs);

  void retain() const {
    if (rep_ && rep_->refs != kPermanent) ++rep_->refs;
  }
  void release();

  Rep* rep_ = nullptr;
};

}  // namespace pivora
