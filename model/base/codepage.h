#pragma once
// Conversions between the model's 8-bit texts and UTF-16. The model stores
// UTF-8; bytes that are not valid UTF-8 (a file written on a Windows machine)
// decode as Windows-1252. Stored bytes are never altered by decoding them.
#include <string>
#include <string_view>

namespace pivora {

bool isValidUtf8(std::string_view bytes);
std::u16string decodeModelText(std::string_view bytes);
// Unpaired surrogates become U+FFFD.
std::string encodeModelText(std::u16string_view text);
// The UTF-8 bytes of one code point.
void appendUtf8(std::string& out, char32_t codePoint);

// The wide-character white-space classification used by the ID, prefix and
// name checks: the C locale's spaces plus the Unicode space separators.
bool isWideSpace(char16_t c);

}  // namespace pivora
