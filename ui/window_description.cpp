/*
 * Converts a window description to and from its byte layout. Reader walks a byte span as a
 * little-endian cursor, and each read fails when too few bytes remain. Writer appends fields to a
 * growing buffer. parseWindowDescription and encodeWindowDescription go through the same field
 * order. Reserved fields are skipped when read and written as the fixed constants below.
 */
#include "ui/window_description.h"

namespace pivora::ui {
namespace {

// Fields the hosted control keeps for itself; written as the program's
// descriptions carry them and skipped when read.
constexpr std::uint32_t kReservedAfterExtent = 1;
constexpr std::uint32_t kReservedAfterStyles = 0;
constexpr std::uint32_t kReservedBeforeFont = 0xFFFFFFFFu;
constexpr std::uint32_t kReservedAfterFont = 476;
// A class name longer than this is a damaged description, not a window class.
constexpr std::uint32_t kMaxClassName = 256;

// pos_ only advances after its bounds check, so it never passes bytes_.size() and the
// remaining-byte subtraction cannot wrap; a failed read leaves pos_ unchanged.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool u8(std::uint8_t& out) { return take(1, out); }
  bool u16(std::uint16_t& out) { return take(2, out); }
  bool u32(std::uint32_t& out) { return take(4, out); }
  bool text(std::size_t length, std::string& out) {
    if (bytes_.size() - pos_ < length) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }

 private:
  template <class T>
  bool take(std::size_t width, T& out) {
    if (bytes_.size() - pos_ < width) return false;
    std::uint32_t value = 0;
    // Least significant byte first: bytes 43 8C C7 12 give 0x12C78C43.
    for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t{bytes_[pos_ + i]} << (8 * i);
    out = static_cast<T>(value);
    pos_ += width;
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

class Writer {
 public:
  void u8(std::uint8_t v) { put(v, 1); }
  void u16(std::uint16_t v) { put(v, 2); }
  void u32(std::uint32_t v) { put(v, 4); }
  void text(const std::string& s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
  // Moves the buffer out, so it is meant to be called once, after the last field.
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  void put(std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

// Keeps everything before the first zero byte; with no zero, find gives npos and the whole string
// is kept, e.g. stored "Edit\0" (length 5) gives "Edit".
std::string WindowDescription::className() const {
  return storedClassName.substr(0, storedClassName.find('\0'));
}

std::optional<WindowDescription> parseWindowDescription(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  WindowDescription d;
  std::uint32_t signature = 0, reserved = 0, length = 0, check = 0;
  if (!in.u32(signature) || signature != kDescriptionSignature) return std::nullopt;
  if (!in.u32(d.version) || !in.u16(d.options) || !in.u32(d.extentWidth) ||
      !in.u32(d.extentHeight) || !in.u32(reserved))
    return std::nullopt;
  // The stored check must be the bitwise complement of the length, e.g. length 4 needs 0xFFFFFFFB.
  if (!in.u32(length) || !in.u32(check) || check != ~length || length > kMaxClassName)
    return std::nullopt;
  // An empty name, or one whose first byte is zero, is rejected.
  if (!in.text(length, d.storedClassName) || d.className().empty()) return std::nullopt;
  // These two reserved reads match kReservedAfterStyles and kReservedBeforeFont in the encoder.
  if (!in.u32(d.style) || !in.u32(d.extendedStyle) || !in.u32(reserved) || !in.u32(reserved))
    return std::nullopt;

  std::uint8_t nameLength = 0;
  DescriptionFont& f = d.font;
  // The font name length is a single byte, so a name is at most 255 bytes.
  if (!in.u8(f.version) || f.version != 1 || !in.u16(f.charset) || !in.u8(f.flags) ||
      !in.u16(f.weight) || !in.u32(f.size) || !in.u8(nameLength) || !in.text(nameLength, f.name))
    return std::nullopt;

  std::uint16_t enabled = 0;
  // This reserved read matches kReservedAfterFont.
  if (!in.u32(reserved) || !in.u32(d.backColor) || !in.u32(d.foreColor) || !in.u16(enabled))
    return std::nullopt;
  // Any nonzero value counts as enabled, while the encoder always writes 0xFFFF.
  d.enabled = enabled != 0;
  return d;
}

std::vector<std::uint8_t> encodeWindowDescription(const WindowDescription& d) {
  Writer out;
  out.u32(kDescriptionSignature);
  out.u32(d.version);
  out.u16(d.options);
  out.u32(d.extentWidth);
  out.u32(d.extentHeight);
  out.u32(kReservedAfterExtent);
  const auto length = static_cast<std::uint32_t>(d.storedClassName.size());
  out.u32(length);
  out.u32(~length);
  out.text(d.storedClassName);
  out.u32(d.style);
  out.u32(d.extendedStyle);
  out.u32(kReservedAfterStyles);
  out.u32(kReservedBeforeFont);
  out.u8(d.font.version);
  out.u16(d.font.charset);
  out.u8(d.font.flags);
  out.u16(d.font.weight);
  out.u32(d.font.size);
  out.u8(static_cast<std::uint8_t>(d.font.name.size()));
  out.text(d.font.name);
  out.u32(kReservedAfterFont);
  out.u32(d.backColor);
  out.u32(d.foreColor);
  out.u16(d.enabled ? 0xFFFF : 0);
  return out.take();
}

}  // namespace pivora::ui
