#pragma once
// The primitives of a stream record: little-endian integers, length-checked
// texts and the 10-byte record header. RecordReader and RecordWriter offer
// the same field operations, so that one field list per record kind serves
// both directions (see records.cpp).
//
// Both keep the first failure: once a step fails every later step does
// nothing, so a field list runs straight through and the caller looks at the
// outcome at the end (the reader's status(), the writer's finish()).
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "model/base/standard_interfaces.h"
#include "model/base/text.h"

namespace pivora {

struct RecordVersion {
  std::int16_t major = 0;
  std::int16_t minor = 0;
  std::int16_t build = 0;
};

// The tags of one record kind: the one written now and all it accepts.
struct RecordTags {
  std::uint32_t written;
  std::initializer_list<std::uint32_t> accepted;  // includes `written`
  bool accepts(std::uint32_t tag) const;
};

class RecordReader {
 public:
  static constexpr bool kLoading = true;

  explicit RecordReader(IStream* stream) : stream_(stream) {}

  HRESULT status() const { return status_; }
  bool ok() const { return succeeded(status_); }
  void fail(HRESULT code) {
    if (ok()) status_ = code;
  }
  // Reads the header; a tag outside `tags` fails with E_FAIL. The major and
  // minor versions are not examined: the build alone chooses the layout.
  void header(const RecordTags& tags);
  const RecordVersion& version() const { return version_; }

  // `read` when the record's build stores the fields, else `fallback` (the
  // values older builds imply), unless the record has failed already.
  template <class Read, class Fallback>
  void since(int build, Read read, Fallback fallback) {
    if (version_.build >= build) {
      read();
    } else if (ok()) {
      fallback();
    }
  }
  // Fields that only builds below `build` stored (and that are now ignored).
  template <class Step>
  void below(int build, Step step) {
    if (version_.build < build) step();
  }

  void field(std::int16_t& value) { raw(&value, sizeof value); }
  void field(std::int32_t& value) { raw(&value, sizeof value); }
  void field(std::uint32_t& value) { raw(&value, sizeof value); }
  // Length L, check ~L, then L bytes: the characters and a zero byte. L 0 is
  // an absent text. The characters end at the first zero byte.
  void field(Text& value);
  template <class... Fields>
  void fields(Fields&... values) {
    (field(values), ...);
  }
  void skipInt16() {
    std::int16_t ignored = 0;
    field(ignored);
  }
  void skipText() {
    Text ignored;
    field(ignored);
  }

  // Loads a contained record through the object's own loader.
  template <class Object>
  void child(Object& object) {
    if (ok()) fail(object.loadRecord(stream_));
  }

 private:
  // Reads exactly `count` bytes; a short read is a truncated stream (E_FAIL).
  void raw(void* buffer, std::uint32_t count);

  IStream* stream_;
  HRESULT status_ = S_OK;
  RecordVersion version_;
  std::string scratch_;
};

class RecordWriter {
 public:
  static constexpr bool kLoading = false;

  RecordWriter(IStream* stream, bool clearDirty) : stream_(stream), clearDirty_(clearDirty) {}

  bool ok() const { return succeeded(status_); }
  void fail(HRESULT code) {
    if (ok()) status_ = code;
  }
  // Writes the header with the tag and version of this program.
  void header(const RecordTags& tags);

  // The writer always writes the newest layout.
  template <class Read, class Fallback>
  void since(int, Read write, Fallback) {
    write();
  }
  template <class Step>
  void below(int, Step) {}

  void field(std::int16_t value) { raw(&value, sizeof value); }
  void field(std::int32_t value) { raw(&value, sizeof value); }
  void field(std::uint32_t value) { raw(&value, sizeof value); }
  void field(const Text& value) {
    const std::string_view characters = value.bytes();
    if (characters.size() >= 0x7FFFFFFF) return fail(E_FAIL);
    const std::int32_t length = value.absent() ? 0 : static_cast<std::int32_t>(characters.size() + 1);
    const std::int32_t lengthAndCheck[2] = {length, ~length};
    raw(lengthAndCheck, sizeof lengthAndCheck);
    if (length == 0) return;
    raw(characters.data(), characters.size());
    raw("", 1);
  }
  template <class... Fields>
  void fields(const Fields&... values) {
    (field(values), ...);
  }
  void skipInt16() {}
  void skipText() {}

  template <class Object>
  void child(Object& object) {
    flush();
    if (ok()) fail(object.saveRecord(stream_, clearDirty_));
  }

  // Hands the collected bytes to the stream; the status then tells whether
  // the whole record was written.
  HRESULT finish() {
    flush();
    return status_;
  }

 private:
  // Fields collect here and reach the stream in few writes. After a failure
  // the buffer may still fill, but it is never written.
  void raw(const void* bytes, std::size_t count) {
    if (used_ + count <= buffer_.size()) {
      std::memcpy(buffer_.data() + used_, bytes, count);
      used_ += count;
    } else {
      rawBeyondBuffer(bytes, count);
    }
  }
  void rawBeyondBuffer(const void* bytes, std::size_t count);
  void flush();

  IStream* stream_;
  bool clearDirty_;
  HRESULT status_ = S_OK;
  std::array<char, 2048> buffer_;
  std::size_t used_ = 0;
};

}  // namespace pivora
