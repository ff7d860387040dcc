#pragma once
// The server-side code that rebuilds the current menu through the
// component's automation API: it creates the root, adds every group and
// item, and sets every property whose value differs from its default. The
// text is ready for an HTML page (entities for &, < and >), with the keyword
// and string spans when highlighting is on.
#include <string>

#include "model/objects/root.h"
#include "studio/snippets/code_language.h"

namespace pivora::studio {

std::string serverCode(QVPivora& root, CodeLanguage language, bool highlight);

}  // namespace pivora::studio
