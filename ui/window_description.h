#pragma once
// A window description: the persisted state of one hosted control, stored as
// a numbered binary resource and loaded into the control unchanged. Reading
// it needs no widget, so the byte layout is checked by plain tests.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pivora::ui {

// The first part of the hosted control's class identity.
inline constexpr std::uint32_t kDescriptionSignature = 0x12C78C43;

// An OLE colour: a system colour reference (0x80000000 | index) or 0x00BBGGRR.
using OleColor = std::uint32_t;
inline constexpr OleColor kSystemColorFlag = 0x80000000u;

struct DescriptionFont {
  std::uint8_t version = 1;
  std::uint16_t charset = 0;
  std::uint8_t flags = 0;  // bit 1 italic, 2 underline, 3 strike-through
  std::uint16_t weight = 400;
  std::uint32_t size = 82500;  // ten-thousandths of a point
  std::string name = "MS Sans Serif";

  double points() const { return size / 10000.0; }
};

struct WindowDescription {
  std::uint32_t version = 1;
  std::uint16_t options = 0x21;
  std::uint32_t extentWidth = 2619;  // hundredths of a millimetre
  std::uint32_t extentHeight = 450;
  // The class name exactly as stored; some names carry their terminating
  // zero inside the stored length, className() drops it.
  std::string storedClassName;
  std::uint32_t style = 0;
  std::uint32_t extendedStyle = 0;
  DescriptionFont font;
  OleColor backColor = kSystemColorFlag | 0x0F;
  OleColor foreColor = kSystemColorFlag | 0x12;
  bool enabled = true;

  std::string className() const;
  bool hasStyle(std::uint32_t bits) const { return (style & bits) == bits; }
};

// Reads a description; nothing when the bytes are not a valid description
// (wrong signature, a class name length whose check does not match, a
// truncated stream, a malformed font).
std::optional<WindowDescription> parseWindowDescription(std::span<const std::uint8_t> bytes);

// Writes the byte layout that parseWindowDescription reads.
std::vector<std::uint8_t> encodeWindowDescription(const WindowDescription& description);

}  // namespace pivora::ui
