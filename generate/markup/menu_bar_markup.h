#pragma once
// The menu bar: one button per shown top-level group, laid out by the bar's
// display mode (horizontal or vertical) and the browser family.
#include "generate/generation_context.h"
#include "generate/text_builder.h"

namespace pivora {

// Writes nothing for display mode None and for the unnamed types.
void writeMenuBar(const GenerationContext& context, TextBuilder& out);

}  // namespace pivora
