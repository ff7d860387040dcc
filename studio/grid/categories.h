#pragma once
// The grid's categories: the text of each category value, the bit it takes
// in the collapsed mask, and a header's description.
#include <cstdint>
#include <string>
#include <string_view>

namespace pivora::studio::grid {

struct Category {
  std::u16string_view name;  // the header's name, e.g. "Appearance"
  std::uint32_t bit = 0;     // in the collapsed mask
};

// Values missing from the table fall into "4 - Misc".
Category categoryOf(std::int32_t value);
// "The appearance property category."
std::u16string headerDescription(std::u16string_view name);

}  // namespace pivora::studio::grid
