#pragma once
// The pieces of the client runtime (the popups, then the menu bar and the
// keyboard), in the order a script carries them
// (family_runtimes.cpp puts them together). Each piece writes the functions
// of one concern for every family; where the families differ, the piece
// says so in place.
#include "generate/script/runtime_writer.h"

namespace pivora {

void writePopupState(RuntimeWriter& w);           // the global variables
void writeTimers(RuntimeWriter& w);               // T, ST
void writeShowAndHide(RuntimeWriter& w);          // Show, Hide, HideNow
void writeHighlight(RuntimeWriter& w);            // HiI, NHM, DiI
void writeSelectBoxHiding(RuntimeWriter& w);      // HideSelectBox (IE with its body, the others empty)
void writePlacement(RuntimeWriter& w);            // SP, HP
void writeOverlayFrame(RuntimeWriter& w);         // IFS (IE)
void writeEdgeCorrections(RuntimeWriter& w);      // CR, CL, CB, CA
void writeEffects(RuntimeWriter& w);              // FI, FO, PixI, PixO, ScI (IE)
void writeShadows(RuntimeWriter& w);              // MS, DiS, HiS, DeS (IE)
void writeShowInFrameAndRefresh(RuntimeWriter& w);  // ShowInFrame, Refresh
void writeScrolling(RuntimeWriter& w);            // ScrD, ScrU, SScr, HScr, HiScr, DiScr, ScrMO
void writeKeyboard(RuntimeWriter& w);             // the kn variables and functions, knKD on keydown
void writeMenuBarState(RuntimeWriter& w);         // the bar's variables
void writeTabStrip(RuntimeWriter& w);             // BDX, BSX, BUX
void writeButtons(RuntimeWriter& w);              // BD, BSe, BUS, BR, BSu, BN
void writeDocking(RuntimeWriter& w);              // MBP, BDS, BDg, BDE, Dock, UnDock, DD, MHA, Flt, Resize
void writePageHooks(RuntimeWriter& w);            // MenuBarInit, the load and resize registration

}  // namespace pivora
