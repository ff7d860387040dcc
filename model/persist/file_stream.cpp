/*
 * Implements FileStream over a POSIX descriptor with one buffer: while reading, start_ and end_
 * bound the unread bytes; while writing, end_ counts the bytes still to be written. Read refills
 * the buffer from the descriptor whenever start_ reaches end_. Write copies into the buffer and
 * calls Flush once it is full. Sync flushes and then fsyncs. Close releases the descriptor and
 * resets both marks. The open, read and write calls are retried on EINTR.
 */
#include "model/persist/file_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace pivora {

HRESULT FileStream::openForReading(const std::string& path, Ref<FileStream>& out) {
  int descriptor = -1;
  do {
    descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return E_FAIL;
  out = makeRef(new FileStream(descriptor));
  return S_OK;
}

Ref<FileStream> FileStream::overDescriptor(int descriptor) { return makeRef(new FileStream(descriptor)); }

FileStream::~FileStream() { (void)Close(); }

HRESULT FileStream::Read(void* buffer, std::uint32_t count, std::uint32_t* read) {
  // A null buffer is accepted only with a zero count, which delivers nothing.
  if (!buffer && count) return E_INVALIDARG;
  if (descriptor_ < 0) return E_FAIL;
  char* to = static_cast<char*>(buffer);
  std::uint32_t delivered = 0;
  while (delivered < count) {
    if (start_ == end_) {
      ssize_t got = 0;
      do {
        got = ::read(descriptor_, buffer_.data(), buffer_.size());
      } while (got < 0 && errno == EINTR);
      if (got < 0) return E_FAIL;
      // At end of file the loop ends early; *read reports the shorter count and the result is
      // still S_OK.
      if (got == 0) break;  // end of file
      start_ = 0;
      end_ = static_cast<std::size_t>(got);
    }
    // Example: a count of 10000 into an empty buffer takes three refills and copies pieces of
    // 4096, 4096 and 1808 bytes.
    const std::size_t piece = std::min<std::size_t>(count - delivered, end_ - start_);
    std::memcpy(to + delivered, buffer_.data() + start_, piece);
    start_ += piece;
    delivered += static_cast<std::uint32_t>(piece);
  }
  if (read) *read = delivered;
  return S_OK;
}

HRESULT FileStream::Write(const void* buffer, std::uint32_t count, std::uint32_t* written) {
  if (!buffer && count) return E_INVALIDARG;
  if (descriptor_ < 0) return E_FAIL;
  const char* from = static_cast<const char*>(buffer);
  std::uint32_t taken = 0;
  while (taken < count) {
    // A full buffer is written out before more is copied. If that fails, *written tells how many
    // bytes had been accepted.
    if (end_ == buffer_.size()) {
      if (HRESULT code = Flush(); failed(code)) {
        if (written) *written = taken;
        return code;
      }
    }
    const std::size_t piece = std::min<std::size_t>(count - taken, buffer_.size() - end_);
    std::memcpy(buffer_.data() + end_, from + taken, piece);
    end_ += piece;
    taken += static_cast<std::uint32_t>(piece);
  }
  if (written) *written = taken;
  return S_OK;
}

HRESULT FileStream::Flush() {
  if (descriptor_ < 0) return E_FAIL;
  std::size_t done = 0;
  while (done < end_) {
    // A short write is resumed from where it stopped.
    const ssize_t put = ::write(descriptor_, buffer_.data() + done, end_ - done);
    if (put < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a failure, so the loop cannot spin forever.
    if (put <= 0) return E_FAIL;
    done += static_cast<std::size_t>(put);
  }
  start_ = end_ = 0;
  return S_OK;
}

HRESULT FileStream::Sync() {
  if (HRESULT code = Flush(); failed(code)) return code;
  return ::fsync(descriptor_) == 0 ? S_OK : E_FAIL;
}

HRESULT FileStream::Close() {
  if (descriptor_ < 0) return S_OK;
  // The descriptor is marked closed before the result is checked, so a second Close, or the one in
  // the destructor, returns S_OK at once.
  const int result = ::close(std::exchange(descriptor_, -1));
  start_ = end_ = 0;
  return result == 0 ? S_OK : E_FAIL;
}

}  // namespace pivora
