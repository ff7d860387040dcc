/*
 * Keeps each glyph's bit rows in a table indexed by GlyphKind and paints a chosen glyph point by
 * point in the given colour, with its top-left pixel at the given position.
 */
#include "ui/glyphs.h"

#include <array>

namespace pivora::ui {
namespace {

constexpr std::array<std::uint16_t, 9> kPlus = {0xFF80, 0x8080, 0x8880, 0x8880, 0xBE80,
                                                0x8880, 0x8880, 0x8080, 0xFF80};
constexpr std::array<std::uint16_t, 9> kMinus = {0xFF80, 0x8080, 0x8080, 0x8080, 0xBE80,
                                                 0x8080, 0x8080, 0x8080, 0xFF80};
constexpr std::array<std::uint16_t, 5> kRecent = {0xFFFE, 0xC006, 0xDB66, 0xC006, 0xFFFE};
constexpr std::array<std::uint16_t, 4> kEllipsis = {0x0000, 0x0000, 0xDB00, 0xDB00};
constexpr std::array<std::uint16_t, 8> kLeft = {0x1000, 0x3000, 0x7000, 0xF000,
                                                0xF000, 0x7000, 0x3000, 0x1000};
constexpr std::array<std::uint16_t, 8> kRight = {0x8000, 0xC000, 0xE000, 0xF000,
                                                 0xF000, 0xE000, 0xC000, 0x8000};
constexpr std::array<std::uint16_t, 4> kUp = {0x1800, 0x3C00, 0x7E00, 0xFF00};
constexpr std::array<std::uint16_t, 4> kDown = {0xFF00, 0x7E00, 0x3C00, 0x1800};

// Entries must follow the order of GlyphKind, which glyph() uses as the index, and each row array
// holds exactly height rows of at most 16 columns.
const std::array<Glyph, 8> kGlyphs = {{
    {9, 9, kPlus},
    {9, 9, kMinus},
    {15, 5, kRecent},
    {8, 4, kEllipsis},
    {4, 8, kLeft},  // the side triangles stand upright
    {4, 8, kRight},
    {8, 4, kUp},
    {8, 4, kDown},
}};

}  // namespace

const Glyph& glyph(GlyphKind kind) { return kGlyphs[static_cast<std::size_t>(kind)]; }

void drawGlyph(QPainter& painter, GlyphKind kind, int x, int y, const QColor& color) {
  const Glyph& g = glyph(kind);
  painter.setPen(color);
  for (int row = 0; row < g.height; ++row)
    for (int col = 0; col < g.width; ++col)
      if (g.rows[static_cast<std::size_t>(row)] & (0x8000 >> col)) painter.drawPoint(x + col, y + row);
}

}  // namespace pivora::ui
