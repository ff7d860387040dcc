#pragma once
// A stream over bytes held in memory: reads from the start, writes append.
// Carries records between objects (the clipboard, moving a subtree) and lets
// tests and tools look at the exact bytes of a record.
#include <cstdint>
#include <string>

#include "model/persist/counted_stream.h"

namespace pivora {

class MemoryStream final : public CountedStream {
 public:
  static Ref<MemoryStream> create(std::string bytes = {});

  // Delivers what is left when fewer than `count` bytes remain.
  HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* read) override;
  HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* written) override;

  const std::string& bytes() const { return bytes_; }
  std::size_t remaining() const { return bytes_.size() - position_; }

 private:
  explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace pivora
