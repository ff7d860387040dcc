/*
 * Maps category values to header names and collapse-mask bits through a fixed table whose texts
 * carry both. The bit comes from the number in front of each text, not from the value, so the
 * table's order and values are independent of the mask layout. Values not in the table go to Misc.
 */
#include "studio/grid/categories.h"

#include <array>

namespace pivora::studio::grid {

namespace {

struct CategoryText {
  std::int32_t value;
  // The value field is what the model stores. Values are not tied to the leading number: value 3
  // reads "14 - Compile".
  std::u16string_view text;  // "<number> - <name>"; the number picks the bit
};

constexpr std::array<CategoryText, 14> kCategories = {{
    {1, u"1 - Browser"},
    {2, u"2 - Layout"},
    {3, u"14 - Compile"},
    {-1, u"3 - Nil"},
    {-2, u"4 - Misc"},
    {-3, u"5 - Font"},
    {-4, u"6 - Position"},
    {-5, u"7 - Appearance"},
    {-6, u"8 - Behavior"},
    {-7, u"9 - Data"},
    {-8, u"10 - List"},
    {-9, u"11 - Text"},
    {-10, u"12 - Scale"},
    {-11, u"13 - DDE"},
}};
constexpr std::int32_t kMisc = -2;

// Reads the decimal digits before " - " as a 1-based bit position, and takes the name after the
// separator. "14 - Compile" gives number 14, bit 1 << 13 = 0x2000, and name "Compile".
Category parse(std::u16string_view text) {
  const std::size_t dash = text.find(u" - ");
  std::uint32_t number = 0;
  for (char16_t c : text.substr(0, dash)) number = number * 10 + static_cast<std::uint32_t>(c - u'0');
  return {text.substr(dash + 3), 1u << (number - 1)};
}

}  // namespace

Category categoryOf(std::int32_t value) {
  for (const CategoryText& c : kCategories)
    if (c.value == value) return parse(c.text);
  // Falls back by recursion on kMisc, which is in the table, so the second lookup always ends: an
  // unknown value gives "Misc" with bit 1 << 3.
  return categoryOf(kMisc);
}

std::u16string headerDescription(std::u16string_view name) {
  std::u16string lowered(name);
  // Only an ASCII capital in the first position is lowered; "DDE" becomes "dDE".
  if (!lowered.empty() && lowered[0] >= u'A' && lowered[0] <= u'Z') lowered[0] = char16_t(lowered[0] - u'A' + u'a');
  return u"The " + lowered + u" property category.";
}

}  // namespace pivora::studio::grid
