// The runtimes of the three browser families: one order of pieces, each
// piece written for the family at hand (popup_runtime.h).
#include "generate/script/client_script.h"
#include "generate/script/popup_runtime.h"

namespace pivora {
namespace {

void writeRuntime(const GenerationContext& context, TextBuilder& out) {
  RuntimeWriter w(context, out);
  writePopupState(w);
  writeTimers(w);
  writeShowAndHide(w);
  writeHighlight(w);
  writeSelectBoxHiding(w);
  writePlacement(w);
  writeOverlayFrame(w);
  writeEdgeCorrections(w);
  writeEffects(w);
  writeShadows(w);
  writeShowInFrameAndRefresh(w);
  writeScrolling(w);
  writeKeyboard(w);
  writeMenuBarState(w);
  writeTabStrip(w);
  writeButtons(w);
  writeDocking(w);
  writePageHooks(w);
}

}  // namespace

void writeInternetExplorerRuntime(const GenerationContext& context, TextBuilder& out) { writeRuntime(context, out); }
void writeMozillaRuntime(const GenerationContext& context, TextBuilder& out) { writeRuntime(context, out); }
void writeOperaRuntime(const GenerationContext& context, TextBuilder& out) { writeRuntime(context, out); }

}  // namespace pivora
