/*
 * Allocates the shared blocks behind Text. One malloc holds a count, a length and the bytes plus a
 * trailing zero. The last release frees a counted block, while permanent blocks are interned in a
 * mutex-guarded map and never freed.
 */
#include "model/base/text.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>

#include "model/base/codepage.h"

namespace pivora {

Text::Rep* Text::allocate(std::string_view bytes, std::uint32_t refs) {
  // offsetof leaves out the one-char data array, so "abc" takes the header plus 4 bytes, the last
  // of them for the zero.
  void* memory = std::malloc(offsetof(Rep, data) + bytes.size() + 1);
  if (!memory) throw std::bad_alloc();
  Rep* rep = static_cast<Rep*>(memory);
  rep->refs = refs;
  rep->size = static_cast<std::uint32_t>(bytes.size());
  if (!bytes.empty()) std::memcpy(rep->data, bytes.data(), bytes.size());
  rep->data[bytes.size()] = '\0';
  return rep;
}

Text Text::fromBytes(std::string_view bytes) {
  Text text;
  text.rep_ = allocate(bytes, 1);
  return text;
}

// Permanent texts are interned: every default "Inherited" of every object
// kind is the same allocation.
Text Text::permanent(const char* bytes) {
  Text text;
  if (!bytes) return text;
  static std::mutex mutex;
  static std::unordered_map<std::string_view, Rep*> interned;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = interned.find(bytes);
  if (it == interned.end()) {
    Rep* rep = allocate(bytes, kPermanent);
    // The key views the block's own bytes rather than the caller's, so it stays valid after the
    // argument is gone.
    it = interned.emplace(std::string_view(rep->data, rep->size), rep).first;
  }
  text.rep_ = it->second;
  return text;
}

Text Text::fromWide(const WideText& text) {
  if (text.isNull()) return Text();
  return fromBytes(encodeModelText(text.view()));
}

void Text::release() {
  // A permanent block is never decremented or freed; rep_ is cleared in every case.
  if (rep_ && rep_->refs != kPermanent && --rep_->refs == 0) std::free(rep_);
  rep_ = nullptr;
}

}  // namespace pivora
