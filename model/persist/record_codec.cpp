#include "model/persist/record_codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "model/objects/root.h"

namespace pivora {

static_assert(std::endian::native == std::endian::little,
              "records are little-endian and copied as they lie in memory");

namespace {
// A text is read in pieces of at most this size, so that a damaged length
// never reserves more memory than the stream really delivers.
constexpr std::uint32_t kTextPiece = 64 * 1024;
// A menu repeats the same few texts ("Inherited", colours, alignments) in
// every group and item. Texts just read are remembered here, so that a load
// gives equal short texts one shared allocation, as new objects share their
// defaults.
Text sharedText(std::string_view bytes) {
  constexpr std::size_t kSlots = 512;
  constexpr std::size_t kLongest = 64;
  thread_local std::array<Text, kSlots> recent;
  if (bytes.size() > kLongest) return Text::fromBytes(bytes);
  // Length and the first and last bytes tell the usual texts apart.
  std::size_t hash = bytes.size();
  if (!bytes.empty()) {
    hash = hash * 131 + static_cast<unsigned char>(bytes.front());
    hash = hash * 131 + static_cast<unsigned char>(bytes[bytes.size() / 2]);
    hash = hash * 131 + static_cast<unsigned char>(bytes.back());
  }
  Text& slot = recent[hash % kSlots];
  if (!slot.present() || slot.bytes() != bytes) slot = Text::fromBytes(bytes);
  return slot;
}

}  // namespace

bool RecordTags::accepts(std::uint32_t tag) const {
  return std::find(accepted.begin(), accepted.end(), tag) != accepted.end();
}

// ---- reading ----

void RecordReader::raw(void* buffer, std::uint32_t count) {
  if (!ok()) return;
  std::uint32_t read = 0;
  const HRESULT code = stream_->Read(buffer, count, &read);
  if (failed(code)) return fail(code);
  if (read != count) fail(E_FAIL);
}

void RecordReader::header(const RecordTags& tags) {
  std::uint32_t tag = 0;
  field(tag);
  fields(version_.major, version_.minor, version_.build);
  if (ok() && !tags.accepts(tag)) fail(E_FAIL);
}

void RecordReader::field(Text& value) {
  std::int32_t lengthAndCheck[2] = {0, 0};
  raw(lengthAndCheck, sizeof lengthAndCheck);
  if (!ok()) return;
  const std::int32_t length = lengthAndCheck[0];
  if (lengthAndCheck[1] != ~length || length < 0) return fail(E_FAIL);
  if (length == 0) {
    value = Text();
    return;
  }
  // Most texts fit on the stack; longer ones grow piece by piece.
  char small[256];
  std::string_view characters;
  if (length <= static_cast<std::int32_t>(sizeof small)) {
    raw(small, static_cast<std::uint32_t>(length));
    characters = std::string_view(small, static_cast<std::size_t>(length));
  } else {
    scratch_.clear();
    for (std::uint32_t left = static_cast<std::uint32_t>(length); left > 0 && ok();) {
      const std::uint32_t piece = std::min(left, kTextPiece);
      const std::size_t at = scratch_.size();
      scratch_.resize(at + piece);
      raw(scratch_.data() + at, piece);
      left -= piece;
    }
    characters = scratch_;
  }
  if (!ok()) return;
  value = sharedText(characters.substr(0, characters.find('\0')));
}

// ---- writing ----

void RecordWriter::flush() {
  if (!ok()) used_ = 0;
  if (used_ == 0) return;
  std::uint32_t written = 0;
  const HRESULT code = stream_->Write(buffer_.data(), static_cast<std::uint32_t>(used_), &written);
  if (failed(code)) return fail(code);
  if (written != used_) return fail(E_FAIL);
  used_ = 0;
}

void RecordWriter::rawBeyondBuffer(const void* bytes, std::size_t count) {
  flush();
  if (!ok()) return;
  if (count <= buffer_.size()) {
    std::memcpy(buffer_.data(), bytes, count);
    used_ = count;
    return;
  }
  std::uint32_t written = 0;
  const HRESULT code = stream_->Write(bytes, static_cast<std::uint32_t>(count), &written);
  if (failed(code)) return fail(code);
  if (written != count) fail(E_FAIL);
}

void RecordWriter::header(const RecordTags& tags) {
  field(tags.written);
  fields(QVPivora::kModelVersion.major, QVPivora::kModelVersion.minor, QVPivora::kModelVersion.build);
}

}  // namespace pivora
