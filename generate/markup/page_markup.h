#pragma once
// The menu markup: banners, the Reset container with every popup group, and
// the menu bar.
#include "generate/generation_context.h"
#include "generate/text_builder.h"

namespace pivora {

void writeMenuMarkup(const GenerationContext& context, TextBuilder& out);

}  // namespace pivora
