/*
 * MemoryStream keeps its bytes in one std::string. Read copies from position_ and advances it,
 * never past the end. Write appends without moving position_, so written bytes become readable
 * after any bytes not yet read.
 */
#include "model/persist/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace pivora {

Ref<MemoryStream> MemoryStream::create(std::string bytes) {
  return makeRef(new MemoryStream(std::move(bytes)));
}

HRESULT MemoryStream::Read(void* buffer, std::uint32_t count, std::uint32_t* read) {
  if (!buffer && count) return E_INVALIDARG;
  // Asking beyond the end delivers only the remainder, down to zero, and still returns S_OK.
  const std::size_t delivered = std::min<std::size_t>(count, remaining());
  if (delivered) std::memcpy(buffer, bytes_.data() + position_, delivered);
  position_ += delivered;
  if (read) *read = static_cast<std::uint32_t>(delivered);
  return S_OK;
}

HRESULT MemoryStream::Write(const void* buffer, std::uint32_t count, std::uint32_t* written) {
  if (!buffer && count) return E_INVALIDARG;
  try {
    bytes_.append(static_cast<const char*>(buffer), count);
  } catch (const std::bad_alloc&) {
    // A failed allocation leaves the bytes unchanged and reports E_OUTOFMEMORY.
    return E_OUTOFMEMORY;
  }
  if (written) *written = count;
  return S_OK;
}

}  // namespace pivora
