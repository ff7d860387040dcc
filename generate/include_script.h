#pragma once
// The include script: one script that writes the style sheet (except in
// compile mode), the client script and the markup into the page.
#include <cstdint>

#include "model/objects/root.h"

namespace pivora {

// Goes through the root's public operations, so their checks and browser
// override apply; a part that fails or comes back empty is left out.
HRESULT composeIncludeScript(QVPivora& root, std::int32_t type, WideText& out);

}  // namespace pivora
