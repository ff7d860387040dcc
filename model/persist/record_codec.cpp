#include "model/persist/record_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace pivora {

static_assert(std::endian::native == std::endian::little,
              "records are little-endian and copied as they lie in memory");

namespace {
// A text is read in pieces of at most this size, so that a damaged length
// never reserves more memory than the stream really delivers.
constexpr std::uint32_t kTextPiece = 64 * 1024;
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
  scratch_.clear();
  for (std::uint32_t left = static_cast<std::uint32_t>(length); left > 0 && ok();) {
    const std::uint32_t piece = std::min(left, kTextPiece);
    const std::size_t at = scratch_.size();
    scratch_.resize(at + piece);
    raw(scratch_.data() + at, piece);
    left -= piece;
  }
  if (!ok()) return;
  std::string_view characters(scratch_);
  value = Text::fromBytes(characters.substr(0, characters.find('\0')));
}

// ---- writing ----

void RecordWriter::raw(const void* buffer, std::uint32_t count) {
  if (!ok()) return;
  std::uint32_t written = 0;
  const HRESULT code = stream_->Write(buffer, count, &written);
  if (failed(code)) return fail(code);
  if (written != count) fail(E_FAIL);
}

void RecordWriter::header(const RecordTags& tags) {
  field(tags.written);
  fields(kWrittenVersion.major, kWrittenVersion.minor, kWrittenVersion.build);
}

void RecordWriter::field(const Text& value) {
  if (!ok()) return;
  const std::string_view characters = value.bytes();
  if (characters.size() >= 0x7FFFFFFF) return fail(E_FAIL);
  const std::int32_t length = value.absent() ? 0 : static_cast<std::int32_t>(characters.size() + 1);
  const std::int32_t check = ~length;
  // One write per text: length, check, characters and the zero byte.
  scratch_.resize(8 + static_cast<std::size_t>(length));
  std::memcpy(scratch_.data(), &length, 4);
  std::memcpy(scratch_.data() + 4, &check, 4);
  if (length > 0) {
    std::memcpy(scratch_.data() + 8, characters.data(), characters.size());
    scratch_[8 + characters.size()] = '\0';
  }
  raw(scratch_.data(), static_cast<std::uint32_t>(scratch_.size()));
}

}  // namespace pivora
