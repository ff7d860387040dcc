#pragma once
// The state file's stream: sequential reads or writes over one open file,
// through a 4096-byte buffer. Reads are served from the buffer, which is
// refilled whenever it runs empty; writes collect in it and go to the file
// whenever it is full, and on Flush. Seeking and the rest of a full stream
// are not offered.
#include <array>
#include <cstdint>
#include <string>

#include "model/persist/counted_stream.h"

namespace pivora {

class FileStream final : public CountedStream {
 public:
  static constexpr std::size_t kBufferSize = 4096;

  // Opens an existing file for reading; E_FAIL when it cannot be opened.
  static HRESULT openForReading(const std::string& path, Ref<FileStream>& out);
  // Writes to a descriptor the caller opened; the stream closes it.
  static Ref<FileStream> overDescriptor(int descriptor);

  // Delivers fewer bytes than asked only at the end of the file.
  HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* read) override;
  HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* written) override;
  // Writes out what the buffer holds.
  HRESULT Flush();
  // Flushes and waits until the file's bytes are on the disk.
  HRESULT Sync();
  // Closes the file; bytes still in the buffer are dropped.
  HRESULT Close();

 private:
  explicit FileStream(int descriptor) : descriptor_(descriptor) {}
  ~FileStream() override;

  int descriptor_;
  std::array<char, kBufferSize> buffer_{};
  std::size_t start_ = 0;  // next byte to read
  std::size_t end_ = 0;    // end of the buffered bytes
};

}  // namespace pivora
