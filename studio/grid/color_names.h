#pragma once
// The colours the colour picker names: the 140 web colours in the picker's
// order and the 25 system colours, and how a value text maps onto them.
#include <QColor>
#include <QPalette>
#include <QString>
#include <cstdint>
#include <span>

namespace pivora::studio::grid {

struct NamedColor {
  const char* name;
  std::uint32_t value;  // web: 0xRRGGBB; system: 0x80000000 plus the system colour index
};

std::span<const NamedColor> webColors();
std::span<const NamedColor> systemColors();

enum class ColorPage { Custom = 0, Web = 1, System = 2 };

struct ParsedColor {
  bool valid = false;      // the text stands for a colour at all
  ColorPage page = ColorPage::Custom;
  int entry = -1;          // in the page's list; -1 for Custom
  QColor color;            // what it looks like now
};

// "#ff0000", "red", "8000000F" (a system colour reference), "0000FF" (a
// platform colour value, red in the lowest byte).
ParsedColor parseColor(const QString& text, const QPalette& palette);
// The picker's result: "#" and six lower-case hexadecimal digits.
QString colorText(const QColor& color);

}  // namespace pivora::studio::grid
