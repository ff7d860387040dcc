/*
 * Implements a menu item: its defaults from the item schema file, an optional nested group one
 * level deeper, and the rules for which of its properties are disabled. AddGroup creates the
 * nested group on its first call and hands out that same group afterwards, while RemoveGroup drops
 * it. The invoke_ functions adapt these two operations to dispatch calls.
 */
#include "model/objects/item.h"

#include <algorithm>
#include <initializer_list>

#include "model/objects/collection.h"
#include "model/objects/group.h"
#include "model/objects/process_settings.h"
#include "model/objects/root.h"
#include "model/schema/type_library.h"

namespace pivora {

const QVPivoraItem::Values& QVPivoraItem::defaults() {
  static const Values kDefaults = [] {
    Values values;
#define QV_PROPERTY QV_ASSIGN_DEFAULT
#include "model/schema/def_begin.h"
#include "model/schema/item.def"
#include "model/schema/def_end.h"
    return values;
  }();
  return kDefaults;
}

QVPivoraItem::QVPivoraItem(std::int32_t level) : level_(level), values_(defaults()) {}
QVPivoraItem::~QVPivoraItem() = default;

Ref<QVPivoraItem> QVPivoraItem::create(std::int32_t level) { return makeRef(new QVPivoraItem(level)); }

const InterfaceInfo& QVPivoraItem::interfaceInfo() const { return kItemInterface; }

HRESULT QVPivoraItem::get_Group(QVPivoraGroup** out) const {
  clearErrorRecord();
  return handOut(group_.get(), out);
}

HRESULT QVPivoraItem::AddGroup(QVPivoraGroup** out) {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  // The nesting limit is checked before the existing group is looked at, so at the limit AddGroup
  // fails even if a group is already attached.
  if (level_ >= modelLimits().maxNestingLevel) return fail(QV_E_NESTING_TOO_DEEP);
  // Example: an item at level 2 gets a group at level 3, and that group's items are also at level
  // 3.
  if (!group_) group_ = QVPivoraGroup::create(level_ + 1);
  return handOut(group_.get(), out);
}

HRESULT QVPivoraItem::RemoveGroup() {
  clearErrorRecord();
  // RemoveGroup succeeds whether or not a group is attached.
  group_.reset();
  return S_OK;
}

HRESULT QVPivoraItem::invoke_AddGroup(IDispatch* self, std::span<const Variant>, Variant& out) {
  Ref<QVPivoraGroup> group;
  const HRESULT code = static_cast<QVPivoraItem*>(self)->AddGroup(group.put());
  if (succeeded(code)) out = Variant::fromDispatch(group.get());
  return code;
}

HRESULT QVPivoraItem::invoke_RemoveGroup(IDispatch* self, std::span<const Variant>, Variant&) {
  return static_cast<QVPivoraItem*>(self)->RemoveGroup();
}

// Decided from the item's style, its nested group, and the root's selected
// frame colours.
bool QVPivoraItem::isPropertyDisabled(std::int32_t dispid, const QVPivora* root) const {
  auto among = [dispid](std::initializer_list<std::int32_t> ids) {
    return std::find(ids.begin(), ids.end(), dispid) != ids.end();
  };
  constexpr std::int32_t kStyle = 0x2a, kSelectedHighlight = 0x5c, kSelectedShadow = 0x5d;
  if (values_.Style == qvPivoraStyleNormal) {
    if (among({0x1a, 0x1b, 0x3d, 0x3e, 0x3f})) return true;
    // A normal item that has a nested group cannot change its Style.
    if (dispid == kStyle && group_) return true;
  } else if (values_.Style == qvPivoraStyleDivider) {
    // A divider disables this fixed list of dispids, while other styles disable none from either
    // list.
    if (among({0x14, 0x16, 0x1c, 0x1d, 0x1e, 0x34, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x3b, 0x3c, 0x40,
               0x41, 0x42, 0x54, 0x5c, 0x5d, 0x72}))
      return true;
  }
  // This check runs only when a root is given. A null root skips just this check, and the style
  // checks above still apply.
  if (root && root->values().SelectedHighlightColor.empty() &&
      root->values().SelectedShadowColor.empty() && among({kSelectedHighlight, kSelectedShadow}))
    return true;
  return false;
}

}  // namespace pivora
