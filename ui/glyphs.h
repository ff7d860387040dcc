#pragma once
// The framework's small glyphs, kept as one-bit row patterns (16 bits a row,
// most significant bit leftmost) and drawn pixel by pixel.
#include <QColor>
#include <QPainter>
#include <cstdint>
#include <span>

namespace pivora::ui {

struct Glyph {
  int width;
  int height;
  std::span<const std::uint16_t> rows;
};

enum class GlyphKind { Plus, Minus, RecentMark, Ellipsis, Left, Right, Up, Down };

const Glyph& glyph(GlyphKind kind);
void drawGlyph(QPainter& painter, GlyphKind kind, int x, int y, const QColor& color);

}  // namespace pivora::ui
