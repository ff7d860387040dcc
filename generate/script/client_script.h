#pragma once
// The client script: a frame (opening and closing comment lines, banners)
// around the runtime of one browser family, or the down-level stub.
//
// A family's runtime plugs in through the three write*Runtime functions
// below. Each appends the runtime body: every statement of the script
// without line breaks, the `var` statements ending in ";", starting with
// P"DetectedBrowser" (detectedBrowserName gives its value). The frame has
// already written the banners; the runtime writes neither the comment lines
// nor a trailing line break. Runtimes read the model through `context.root`,
// the prefix and image path from `context`, and report failures only
// through the builder's status.
#include <cstdint>

#include "generate/generation_context.h"
#include "generate/text_builder.h"

namespace pivora {

// The whole script for the context's type: empty for the unnamed types, the
// stub for type 0, otherwise the frame around the family's runtime.
void writeClientScript(const GenerationContext& context, TextBuilder& out);

// "IE6DHTML", "Moz1DHTML", "Op9DHTML", ... and "None" for type 0; empty for
// the unnamed types.
std::u16string_view detectedBrowserName(std::int32_t type);

// Family runtimes (types 5, 11 to 14; 6; 7, 8, 10), written in
// family_runtimes.cpp from the shared runtime pieces.
void writeInternetExplorerRuntime(const GenerationContext& context, TextBuilder& out);
void writeMozillaRuntime(const GenerationContext& context, TextBuilder& out);
void writeOperaRuntime(const GenerationContext& context, TextBuilder& out);

}  // namespace pivora
