// Colour values as the picker reads them, the page it opens on, and what OK
// gives back.
#include <gtest/gtest.h>

#include <QApplication>

#include "studio/grid/color_names.h"
#include "studio/grid/color_picker.h"

namespace pivora::studio::grid {
namespace {

// parseColor puts each value on a page and, on named pages, at an entry. A hex value or a web name
// of any letter case goes to Web. Six hex digits without "#" are read as a platform colour with
// red in the lowest byte, so 0000FF is red. 8000000F is the System entry Control. A colour with no
// name goes to Custom with entry -1, and text that is no colour is invalid.
TEST(ColorNames, ValuesMapOntoTheNamedLists) {
  const QPalette palette = QApplication::palette();
  struct Case {
    const char* text;
    bool valid;
    ColorPage page;
    const char* name;
  };
  const Case cases[] = {
      {"#ff0000", true, ColorPage::Web, "Red"},
      {"red", true, ColorPage::Web, "Red"},
      {"LIGHTGREY", true, ColorPage::Web, "LightGrey"},
      {"0000FF", true, ColorPage::Web, "Red"},  // a platform colour: red in the lowest byte
      {"8000000F", true, ColorPage::System, "Control"},
      {"#123456", true, ColorPage::Custom, nullptr},
      {"Inherited", false, ColorPage::Custom, nullptr},
      {"", false, ColorPage::Custom, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedColor parsed = parseColor(QString::fromLatin1(c.text), palette);
    EXPECT_EQ(parsed.valid, c.valid);
    EXPECT_EQ(parsed.page, c.page);
    if (c.name) {
      // entry indexes the list of its own page, so it is checked against the Web or System list.
      const auto list = parsed.page == ColorPage::Web ? webColors() : systemColors();
      ASSERT_GE(parsed.entry, 0);
      EXPECT_STREQ(list[static_cast<std::size_t>(parsed.entry)].name, c.name);
    } else {
      EXPECT_EQ(parsed.entry, -1);
    }
  }
  EXPECT_EQ(webColors().size(), 140u);
  EXPECT_EQ(systemColors().size(), 25u);
  // colorText writes #rrggbb; 0x33, 0x66, 0x99 gives "#336699".
  EXPECT_EQ(colorText(QColor(0x33, 0x66, 0x99)), QStringLiteral("#336699"));
}

// prepare selects the page and entry that match the value, and result gives the current selection
// as #rrggbb.
TEST(ColorPickerWidget, OpensOnThePageOfTheValueAndGivesRgb) {
  ColorPicker picker;
  picker.prepare(QStringLiteral("#ff0000"));
  EXPECT_EQ(picker.page(), static_cast<int>(ColorPage::Web));
  EXPECT_EQ(picker.selectedName(), QStringLiteral("Red"));
  EXPECT_EQ(picker.result(), QStringLiteral("#ff0000"));

  picker.prepare(QStringLiteral("8000000F"));
  EXPECT_EQ(picker.page(), static_cast<int>(ColorPage::System));
  EXPECT_EQ(picker.selectedName(), QStringLiteral("Control"));
  // The system colour is given as its present colour, not as the reference.
  EXPECT_EQ(picker.result(), colorText(QApplication::palette().color(QPalette::Button)));

  picker.prepare(QStringLiteral("#123456"));
  EXPECT_EQ(picker.page(), static_cast<int>(ColorPage::Custom));
  EXPECT_EQ(picker.result(), QStringLiteral("#123456"));

  // Picking a web name by hand replaces the custom value, so Navy gives #000080.
  picker.setPage(static_cast<int>(ColorPage::Web));
  picker.selectName(QStringLiteral("Navy"));
  EXPECT_EQ(picker.result(), QStringLiteral("#000080"));
}

}  // namespace
}  // namespace pivora::studio::grid
