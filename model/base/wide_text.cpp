/*
 * Converts between model bytes and WideText through the codepage helpers decodeModelText and
 * encodeModelText.
 */
#include "model/base/wide_text.h"

#include "model/base/codepage.h"

namespace pivora {

WideText WideText::fromBytes(std::string_view bytes) { return WideText(decodeModelText(bytes)); }

std::string WideText::toUtf8() const { return encodeModelText(text_); }

}  // namespace pivora
