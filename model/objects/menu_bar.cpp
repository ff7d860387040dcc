/*
 * Supplies the menu bar's shared default values, its factory and its interface description, and
 * decides which of its properties an editor greys out. The disabled rules read only the bar's own
 * stored values and ignore the root argument.
 */
#include "model/objects/menu_bar.h"

#include <algorithm>
#include <initializer_list>

#include "model/schema/type_library.h"

namespace pivora {

const QVPivoraMenuBar::Values& QVPivoraMenuBar::defaults() {
  // Built once, on the first call, from the rows of menubar.def; each new bar copies it in its
  // constructor.
  static const Values kDefaults = [] {
    Values values;
#define QV_PROPERTY QV_ASSIGN_DEFAULT
#include "model/schema/def_begin.h"
#include "model/schema/menubar.def"
#include "model/schema/def_end.h"
    return values;
  }();
  return kDefaults;
}

Ref<QVPivoraMenuBar> QVPivoraMenuBar::create() { return makeRef(new QVPivoraMenuBar()); }

const InterfaceInfo& QVPivoraMenuBar::interfaceInfo() const { return kMenuBarInterface; }

// The bar's own values decide; each rule adds to the disabled set.
bool QVPivoraMenuBar::isPropertyDisabled(std::int32_t dispid, const QVPivora*) const {
  auto among = [dispid](std::initializer_list<std::int32_t> ids) {
    return std::find(ids.begin(), ids.end(), dispid) != ids.end();
  };
  constexpr std::int32_t kBorderSize = 0xe, kAbsoluteLeft = 0x5a, kAbsoluteTop = 0x5b,
                         kOnDragEnd = 0x62, kPaddingAdjust = 0x57, kDockState = 0x59,
                         kOnDock = 0x63, kOnUnDock = 0x64, kDisplayMode = 0x58;
  const Values& v = values_;
  // Each flag flips which side is disabled: when it is on, BorderSize is disabled; when it is off,
  // its own position, padding, dock and event properties are. For example, AbsoluteDragEnabled
  // false and dispid 0x5a (kAbsoluteLeft) gives true.
  if (v.AbsoluteDragEnabled ? dispid == kBorderSize : among({kAbsoluteLeft, kAbsoluteTop, kOnDragEnd}))
    return true;
  if (v.AbsoluteDockEnabled ? dispid == kBorderSize
                            : among({kPaddingAdjust, kDockState, kOnDock, kOnUnDock}))
    return true;
  // With DisplayMode None, every property except DisplayMode is disabled, so the later rules no
  // longer matter.
  if (v.DisplayMode == qvPivoraDisplayModeNone && dispid != kDisplayMode) return true;
  if (v.DisplayMode == qvPivoraDisplayModeVertical &&
      among({kPaddingAdjust, kDockState, kAbsoluteLeft, kAbsoluteTop, kOnDragEnd, kOnDock, kOnUnDock}))
    return true;
  // BorderSize 0 disables all four dispids 0x10 to 0x13; BorderSize 1 disables only 0x12 and 0x13.
  if (v.BorderSize == 0 && among({0x10, 0x11, 0x12, 0x13})) return true;
  if (v.BorderSize == 1 && among({0x12, 0x13})) return true;
  return false;
}

}  // namespace pivora
