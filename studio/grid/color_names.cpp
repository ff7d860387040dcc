/*
 * Names the colours the picker offers, and reads a value's text into a colour, a picker page and
 * an entry on that page. Text is first tried as up to eight hexadecimal digits. There, whether a
 * leading "#" is present decides between a system colour reference, a platform colour with swapped
 * byte order, and a plain RGB value. Otherwise the text is matched as a web colour name. colorText
 * writes the picker's answer in the single form it gives back.
 */
#include "studio/grid/color_names.h"

#include <array>
#include <cctype>

#include "ui/system_colors.h"

namespace pivora::studio::grid {

namespace {

// The high bit marks a value as a system colour reference rather than RGB.
constexpr std::uint32_t kSystemFlag = 0x80000000;

// The CSS colour keywords, in the order the picker lists them.
constexpr std::array<NamedColor, 140> kWeb = {{
    {"Black", 0x000000}, {"DimGray", 0x696969}, {"Gray", 0x808080},
    {"DarkGray", 0xA9A9A9}, {"Silver", 0xC0C0C0}, {"LightGrey", 0xD3D3D3},
    {"Gainsboro", 0xDCDCDC}, {"WhiteSmoke", 0xF5F5F5}, {"White", 0xFFFFFF},
    {"RosyBrown", 0xBC8F8F}, {"IndianRed", 0xCD5C5C}, {"Brown", 0xA52A2A},
    {"Firebrick", 0xB22222}, {"LightCoral", 0xF08080}, {"Maroon", 0x800000},
    {"DarkRed", 0x8B0000}, {"Red", 0xFF0000}, {"Snow", 0xFFFAFA},
    {"MistyRose", 0xFFE4E1}, {"Salmon", 0xFA8072}, {"Tomato", 0xFF6347},
    {"DarkSalmon", 0xE9967A}, {"Coral", 0xFF7F50}, {"OrangeRed", 0xFF4500},
    {"LightSalmon", 0xFFA07A}, {"Sienna", 0xA0522D}, {"SeaShell", 0xFFF5EE},
    {"Chocolate", 0xD2691E}, {"SaddleBrown", 0x8B4513}, {"SandyBrown", 0xF4A460},
    {"PeachPuff", 0xFFDAB9}, {"Peru", 0xCD853F}, {"Linen", 0xFAF0E6},
    {"Bisque", 0xFFE4C4}, {"DarkOrange", 0xFF8C00}, {"BurlyWood", 0xDEB887},
    {"Tan", 0xD2B48C}, {"AntiqueWhite", 0xFAEBD7}, {"NavajoWhite", 0xFFDEAD},
    {"BlanchedAlmond", 0xFFEBCD}, {"PapayaWhip", 0xFFEFD5}, {"Moccasin", 0xFFE4B5},
    {"Orange", 0xFFA500}, {"Wheat", 0xF5DEB3}, {"OldLace", 0xFDF5E6},
    {"FloralWhite", 0xFFFAF0}, {"DarkGoldenrod", 0xB8860B}, {"Goldenrod", 0xDAA520},
    {"Cornsilk", 0xFFF8DC}, {"Gold", 0xFFD700}, {"Khaki", 0xF0E68C},
    {"LemonChiffon", 0xFFFACD}, {"PaleGoldenrod", 0xEEE8AA}, {"DarkKhaki", 0xBDB76B},
    {"Beige", 0xF5F5DC}, {"LightGoldenrodYellow", 0xFAFAD2}, {"Olive", 0x808000},
    {"Yellow", 0xFFFF00}, {"LightYellow", 0xFFFFE0}, {"Ivory", 0xFFFFF0},
    {"OliveDrab", 0x6B8E23}, {"YellowGreen", 0x9ACD32}, {"DarkOliveGreen", 0x556B2F},
    {"GreenYellow", 0xADFF2F}, {"Chartreuse", 0x7FFF00}, {"LawnGreen", 0x7CFC00},
    {"DarkSeaGreen", 0x8FBC8F}, {"ForestGreen", 0x228B22}, {"LimeGreen", 0x32CD32},
    {"LightGreen", 0x90EE90}, {"PaleGreen", 0x98FB98}, {"DarkGreen", 0x006400},
    {"Green", 0x008000}, {"Lime", 0x00FF00}, {"Honeydew", 0xF0FFF0},
    {"SeaGreen", 0x2E8B57}, {"MediumSeaGreen", 0x3CB371}, {"SpringGreen", 0x00FF7F},
    {"MintCream", 0xF5FFFA}, {"MediumSpringGreen", 0x00FA9A}, {"MediumAquamarine", 0x66CDAA},
    {"Aquamarine", 0x7FFFD4}, {"Turquoise", 0x40E0D0}, {"LightSeaGreen", 0x20B2AA},
    {"MediumTurquoise", 0x48D1CC}, {"DarkSlateGray", 0x2F4F4F}, {"PaleTurquoise", 0xAFEEEE},
    {"Teal", 0x008080}, {"DarkCyan", 0x008B8B}, {"Aqua", 0x00FFFF},
    {"Cyan", 0x00FFFF}, {"LightCyan", 0xE0FFFF}, {"Azure", 0xF0FFFF},
    {"DarkTurquoise", 0x00CED1}, {"CadetBlue", 0x5F9EA0}, {"PowderBlue", 0xB0E0E6},
    {"LightBlue", 0xADD8E6}, {"DeepSkyBlue", 0x00BFFF}, {"SkyBlue", 0x87CEEB},
    {"LightSkyBlue", 0x87CEFA}, {"SteelBlue", 0x4682B4}, {"AliceBlue", 0xF0F8FF},
    {"DodgerBlue", 0x1E90FF}, {"SlateGray", 0x708090}, {"LightSlateGray", 0x778899},
    {"LightSteelBlue", 0xB0C4DE}, {"CornflowerBlue", 0x6495ED}, {"RoyalBlue", 0x4169E1},
    {"MidnightBlue", 0x191970}, {"Lavender", 0xE6E6FA}, {"Navy", 0x000080},
    {"DarkBlue", 0x00008B}, {"MediumBlue", 0x0000CD}, {"Blue", 0x0000FF},
    {"GhostWhite", 0xF8F8FF}, {"SlateBlue", 0x6A5ACD}, {"DarkSlateBlue", 0x483D8B},
    {"MediumSlateBlue", 0x7B68EE}, {"MediumPurple", 0x9370DB}, {"BlueViolet", 0x8A2BE2},
    {"Indigo", 0x4B0082}, {"DarkOrchid", 0x9932CC}, {"DarkViolet", 0x9400D3},
    {"MediumOrchid", 0xBA55D3}, {"Thistle", 0xD8BFD8}, {"Plum", 0xDDA0DD},
    {"Violet", 0xEE82EE}, {"Purple", 0x800080}, {"DarkMagenta", 0x8B008B},
    {"Magenta", 0xFF00FF}, {"Fuchsia", 0xFF00FF}, {"Orchid", 0xDA70D6},
    {"MediumVioletRed", 0xC71585}, {"DeepPink", 0xFF1493}, {"HotPink", 0xFF69B4},
    {"LavenderBlush", 0xFFF0F5}, {"PaleVioletRed", 0xDB7093}, {"Crimson", 0xDC143C},
    {"Pink", 0xFFC0CB}, {"LightPink", 0xFFB6C1},
}};

// The system colours: 0x80000000 plus the platform's system colour index.
constexpr std::array<NamedColor, 25> kSystem = {{
    {"ActiveBorder", 0x8000000A}, {"ActiveCaption", 0x80000002}, {"ActiveCaptionText", 0x80000009},
    {"AppWorkspace", 0x8000000C}, {"Control", 0x8000000F}, {"ControlDark", 0x80000010},
    {"ControlDarkDark", 0x80000015}, {"ControlLight", 0x80000016}, {"ControlLightLight", 0x80000014},
    {"ControlText", 0x80000012}, {"Desktop", 0x80000001}, {"GrayText", 0x80000011},
    {"Highlight", 0x8000000D}, {"HighlightText", 0x8000000E}, {"InactiveBorder", 0x8000000B},
    {"InactiveCaption", 0x80000003}, {"InactiveCaptionText", 0x80000013}, {"Info", 0x80000018},
    {"InfoText", 0x80000017}, {"Menu", 0x80000004}, {"MenuText", 0x80000007},
    {"ScrollBar", 0x80000000}, {"Window", 0x80000005}, {"WindowFrame", 0x80000006},
    {"WindowText", 0x80000008},
}};

// Linear search for the first entry with that value, -1 when none. Duplicate values resolve to the
// earlier name: 0x00FFFF is Aqua, not Cyan, and 0xFF00FF is Magenta, not Fuchsia.
int find(std::span<const NamedColor> list, std::uint32_t value) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].value == value) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::span<const NamedColor> webColors() { return kWeb; }
std::span<const NamedColor> systemColors() { return kSystem; }

ParsedColor parseColor(const QString& text, const QPalette& palette) {
  ParsedColor out;
  const bool hash = text.startsWith(QLatin1Char('#'));
  const QString rest = hash ? text.mid(1) : text;
  // Only one to eight hex digits count as a number. Empty text fails here and matches no name
  // below, so it comes back invalid.
  bool number = !rest.isEmpty() && rest.size() <= 8;
  // Characters outside Latin-1 convert to 0, which is not a hex digit, so such text is never read
  // as a number.
  for (QChar c : rest) number = number && std::isxdigit(static_cast<unsigned char>(c.toLatin1()));
  if (number) {
    std::uint32_t value = rest.toUInt(nullptr, 16);
    // The system reference applies only without "#". "#8000000F" is masked to RGB below instead.
    if (!hash && (value & kSystemFlag)) {
      out.valid = true;
      out.color = ui::toQColor(value, palette);
      out.entry = find(kSystem, value);
      out.page = out.entry >= 0 ? ColorPage::System : ColorPage::Custom;
      return out;
    }
    // Without "#" the number is a platform colour: red in the lowest byte.
    if (!hash) value = ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
    // Drops any high byte left in a "#" value, so "#12FF0000" reads as 0xFF0000.
    value &= 0xFFFFFF;
    out.valid = true;
    out.color = QColor::fromRgb(value);
    out.entry = find(kWeb, value);
    out.page = out.entry >= 0 ? ColorPage::Web : ColorPage::Custom;
    return out;
  }
  // Names are compared ignoring case, so "red" and "RED" both pick the web entry Red.
  for (std::size_t i = 0; i < kWeb.size(); ++i)
    if (text.compare(QLatin1String(kWeb[i].name), Qt::CaseInsensitive) == 0) {
      out.valid = true;
      out.page = ColorPage::Web;
      out.entry = static_cast<int>(i);
      out.color = QColor::fromRgb(kWeb[i].value);
      return out;
    }
  return out;
}

QString colorText(const QColor& color) {
  // Only the RGB bits are written, padded to six digits: QColor(0, 128, 255) gives "#0080ff".
  return QStringLiteral("#%1").arg(color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toLower();
}

}  // namespace pivora::studio::grid
