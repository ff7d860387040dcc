/*
 * Implements a popup menu group. Its defaults come from the group schema file, it owns an items
 * collection created at its own level, and it decides which of its properties are hidden or
 * disabled. Hiding depends only on the group's level, while disabling reads the root's frame and
 * colour values and the menu bar's display mode.
 */
#include "model/objects/group.h"

#include <algorithm>
#include <initializer_list>

#include "model/objects/collection.h"
#include "model/objects/root.h"
#include "model/schema/type_library.h"

namespace pivora {

const QVPivoraGroup::Values& QVPivoraGroup::defaults() {
  // The defaults are built once and copied into each new group by the constructor.
  static const Values kDefaults = [] {
    Values values;
#define QV_PROPERTY QV_ASSIGN_DEFAULT
#include "model/schema/def_begin.h"
#include "model/schema/group.def"
#include "model/schema/def_end.h"
    return values;
  }();
  return kDefaults;
}

QVPivoraGroup::QVPivoraGroup(std::int32_t level)
    : level_(level), items_(QVPivoraItems::create(level)), values_(defaults()) {}
QVPivoraGroup::~QVPivoraGroup() = default;

Ref<QVPivoraGroup> QVPivoraGroup::create(std::int32_t level) { return makeRef(new QVPivoraGroup(level)); }

const InterfaceInfo& QVPivoraGroup::interfaceInfo() const { return kGroupInterface; }

HRESULT QVPivoraGroup::get_Items(QVPivoraItems** out) const {
  clearErrorRecord();
  return handOut(items_.get(), out);
}

// The menu-bar entry's properties mean nothing below the top level.
bool QVPivoraGroup::isPropertyHidden(std::int32_t dispid) const {
  const MemberInfo* member = interfaceInfo().findDispid(dispid);
  // Unknown dispids, and members without the menu-bar flag, are never hidden.
  return member && member->has(kMenuBarEntry) && level_ != 1;
}

// Decided from the root's frame width, selected frame colours and menu bar.
bool QVPivoraGroup::isPropertyDisabled(std::int32_t dispid, const QVPivora* root) const {
  if (!root) return false;
  auto among = [dispid](std::initializer_list<std::int32_t> ids) {
    return std::find(ids.begin(), ids.end(), dispid) != ids.end();
  };
  const QVPivora::Values& r = root->values();
  // BorderSize 0 disables dispids 0x10 to 0x13, BorderSize 1 disables only 0x12 and 0x13, and any
  // other width disables none of them.
  if (r.BorderSize == 0 && among({0x10, 0x11, 0x12, 0x13})) return true;
  if (r.BorderSize == 1 && among({0x12, 0x13})) return true;
  if (r.SelectedHighlightColor.empty() && r.SelectedShadowColor.empty() && among({0x5c, 0x5d}))
    return true;
  // When the menu bar's display mode is none, every menu-bar entry property is disabled, whatever
  // the group's level.
  if (root->menuBar()->values().DisplayMode == qvPivoraDisplayModeNone) {
    const MemberInfo* member = interfaceInfo().findDispid(dispid);
    if (member && member->has(kMenuBarEntry)) return true;
  }
  return false;
}

}  // namespace pivora
