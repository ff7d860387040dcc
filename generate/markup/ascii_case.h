#pragma once
// Letter-case helpers for the few texts the generators compare or lower
// ("Inherited", "transparent", divider alignments): ASCII letters only.
#include <string>
#include <string_view>

namespace pivora {

constexpr char toLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `lower` is given in lower case.
constexpr bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (toLowerAscii(text[i]) != lower[i]) return false;
  }
  return true;
}

inline std::string lowerAscii(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = toLowerAscii(c);
  return lowered;
}

}  // namespace pivora
