// The runtimes of the three browser families. Each body is still to be
// written; until then a family's script is its frame alone. A runtime may
// move to its own file (script/internet_explorer_runtime.cpp, ...) when it
// is written.
#include "generate/script/client_script.h"

namespace pivora {

void writeInternetExplorerRuntime(const GenerationContext&, TextBuilder&) {}
void writeMozillaRuntime(const GenerationContext&, TextBuilder&) {}
void writeOperaRuntime(const GenerationContext&, TextBuilder&) {}

}  // namespace pivora
