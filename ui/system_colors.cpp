#include "ui/system_colors.h"

namespace pivora::ui {

QPalette::ColorRole systemColorRole(std::uint32_t index) {
  switch (index) {
    case 0x03: return QPalette::Mid;               // inactive caption
    case 0x05: return QPalette::Base;              // window
    case 0x08: return QPalette::Text;              // window text
    case 0x0D: return QPalette::Highlight;         // highlight
    case 0x0E: return QPalette::HighlightedText;   // highlight text
    case 0x0F: return QPalette::Button;            // button face
    case 0x10: return QPalette::Dark;              // button shadow
    case 0x12: return QPalette::ButtonText;        // button text
    case 0x13: return QPalette::BrightText;        // inactive caption text
    case 0x14: return QPalette::Light;             // button highlight
    case 0x15: return QPalette::Shadow;            // 3D dark shadow
    case 0x16: return QPalette::Light;             // 3D light
    default: return QPalette::Window;
  }
}

QColor toQColor(OleColor color, const QPalette& palette) {
  if (color & kSystemColorFlag) return palette.color(systemColorRole(color & 0xFF));
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace pivora::ui
