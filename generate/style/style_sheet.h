#pragma once
// The style rules the menu markup and the client script rely on. They do not
// depend on the generate type or the generation switches.
#include "generate/generation_context.h"
#include "generate/text_builder.h"

namespace pivora {

void writeStyleSheet(const GenerationContext& context, TextBuilder& out);

}  // namespace pivora
