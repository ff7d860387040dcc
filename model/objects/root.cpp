/*
 * Implements the root object: its default tables, construction of the children it owns, and
 * getters that hand those children out. It also has browser detection that can replace the
 * requested generation type, and generation calls passed to an optional backend. The depth-first
 * searches start at each top-level group in list order and descend through each item's nested
 * group. The file ends with the root's disabled-property rules and the static invoke_ adapters,
 * which unpack dispatch arguments, call the typed methods and wrap their results in a Variant.
 */
#include "model/objects/root.h"

#include <algorithm>
#include <initializer_list>
#include <new>

#include "model/base/codepage.h"
#include "model/objects/generation_backend.h"
#include "model/schema/type_library.h"

namespace pivora {

const QVPivora::Values& QVPivora::defaults() {
  // Built once, on the first call, from the rows of root.def; each new root copies it in the
  // constructor.
  static const Values kDefaults = [] {
    Values values;
#define QV_PROPERTY QV_ASSIGN_DEFAULT
#include "model/schema/def_begin.h"
#include "model/schema/root.def"
#include "model/schema/def_end.h"
    return values;
  }();
  return kDefaults;
}

const QVPivora::ProjectSettings& QVPivora::defaultProjectSettings() {
  // Each project setting starts as a permanent text holding its schema default. The set is built
  // once and copied into every root.
  static const ProjectSettings kDefaults = [] {
    ProjectSettings settings;
#define QV_SETTING(Name, Default) settings.Name = Text::permanent(Default);
#include "model/schema/project_settings.def"
#undef QV_SETTING
    return settings;
  }();
  return kDefaults;
}

// Members are initialised in declaration order, so values and settings are copied before the
// collection, the two fonts and the menu bar are created. If any step throws std::bad_alloc,
// create turns it into E_OUTOFMEMORY.
QVPivora::QVPivora()
    : values_(defaults()),
      settings_(defaultProjectSettings()),
      groups_(QVPivoraGroups::create()),
      itemFont_(QVPivoraFont::create(QVPivoraFont::kItemFont)),
      buttonFont_(QVPivoraFont::create(QVPivoraFont::kButtonFont)),
      menuBar_(QVPivoraMenuBar::create()) {}

HRESULT QVPivora::create(QVPivora** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // Only std::bad_alloc is caught; out was already set to null for that path.
  try {
    *out = new QVPivora();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

// The status of the pointer form is discarded. On failure root stays null, and the reference
// adopts that null.
Ref<QVPivora> QVPivora::create() {
  QVPivora* root = nullptr;
  (void)create(&root);
  return Ref<QVPivora>::adopt(root);
}

const InterfaceInfo& QVPivora::interfaceInfo() const { return kRootInterface; }

HRESULT QVPivora::get_Groups(QVPivoraGroups** out) const {
  clearErrorRecord();
  return handOut(groups_.get(), out);
}
HRESULT QVPivora::get_ItemFont(QVPivoraFont** out) const {
  clearErrorRecord();
  return handOut(itemFont_.get(), out);
}
HRESULT QVPivora::get_ButtonFont(QVPivoraFont** out) const {
  clearErrorRecord();
  return handOut(buttonFont_.get(), out);
}
HRESULT QVPivora::get_MenuBar(QVPivoraMenuBar** out) const {
  clearErrorRecord();
  return handOut(menuBar_.get(), out);
}

// The value is compared after conversion to Text, so a value that converts to the stored text
// leaves the dirty flag unchanged. Unlike putProperty, there is no check step and no kNoDirty
// flag.
HRESULT QVPivora::putSetting(Text& field, const WideText& value) {
  Text candidate = Text::fromWide(value);
  if (candidate == field) return S_OK;
  field = std::move(candidate);
  setDirty(true);
  return S_OK;
}

// ---- browser detection ----

std::int32_t QVPivora::detectBrowser() const {
  const std::string_view agent = values_.UserAgent.bytes();
  // With no UserAgent, -1 is returned, so effectiveGenerateType keeps the requested type.
  if (agent.empty()) return -1;
  auto has = [agent](std::string_view text) { return agent.find(text) != std::string_view::npos; };
  // Opera is tested before MSIE and Gecko, so an agent containing both "Opera" and "MSIE" maps to
  // an Opera type. An Opera agent with another version maps to qvPivoraGenerateNone rather than
  // -1, so it still replaces the request.
  if (has("Opera/9") || has("Opera 9")) return qvPivoraGenerateOp9DHTML;
  if (has("Opera/8") || has("Opera 8")) return qvPivoraGenerateOp8DHTML;
  if (has("Opera/7") || has("Opera 7")) return qvPivoraGenerateOp7DHTML;
  if (has("Opera")) return qvPivoraGenerateNone;
  // Example: in "Mozilla/4.0 (compatible; MSIE 7.0)", rest starts at "MSIE 7.0", and rest[5] is
  // '7', which gives the IE7 type.
  if (const std::size_t at = agent.find("MSIE"); at != std::string_view::npos) {
    // The version digit follows "MSIE ".
    const std::string_view rest = agent.substr(at);
    if (rest.size() > 5) {
      switch (rest[5]) {
        case '6': return qvPivoraGenerateIE6DHTML;
        case '7': return qvPivoraGenerateIE7DHTML;
        case '8': return qvPivoraGenerateIE8DHTML;
        case '9': return qvPivoraGenerateIE9DHTML;
        default: break;
      }
    }
    // "MSIE 10.0" reaches here because '1' has no case in the switch, then matches '1' and '0'.
    // "MSIE 5.5" matches nothing and falls through to the Gecko test.
    if (rest.size() > 6 && rest[5] == '1' && rest[6] == '0') return qvPivoraGenerateIE10DHTML;
  }
  if (has("Gecko")) return qvPivoraGenerateMoz1DHTML;
  return -1;
}

HRESULT QVPivora::get_DetectedBrowser(QVPivoraGenerateConstants* out) const {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  *out = static_cast<QVPivoraGenerateConstants>(detectBrowser());
  return S_OK;
}

HRESULT QVPivora::effectiveGenerateType(std::int32_t requested, std::int32_t& effective) const {
  // The range is checked before detection, so an out-of-range request fails even when a browser
  // would be detected. Example: a request for 3 with "Gecko" in UserAgent gives
  // qvPivoraGenerateMoz1DHTML.
  if (requested < 0 || requested > 14) return fail(QV_E_INVALID_TYPE);
  const std::int32_t detected = detectBrowser();
  effective = detected >= 0 ? detected : requested;
  return S_OK;
}

// ---- generation ----

namespace {
// Used when no backend is registered: the caller gets E_NOTIMPL, and out is left untouched.
HRESULT noBackend() { return E_NOTIMPL; }
}  // namespace

HRESULT QVPivora::GeneratePivora(std::int32_t type, WideText* out) {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  std::int32_t effective = 0;
  // Only markup and script generation pass through detection. The style sheet takes no type, and
  // the include script checks the range but keeps the requested type.
  if (HRESULT code = effectiveGenerateType(type, effective); failed(code)) return code;
  GenerationBackend* backend = generationBackend();
  return backend ? backend->markup(*this, effective, *out) : noBackend();
}

HRESULT QVPivora::GenerateStyleSheet(WideText* out) {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  GenerationBackend* backend = generationBackend();
  return backend ? backend->styleSheet(*this, *out) : noBackend();
}

HRESULT QVPivora::GenerateJavaScript(std::int32_t type, WideText* out) {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  std::int32_t effective = 0;
  if (HRESULT code = effectiveGenerateType(type, effective); failed(code)) return code;
  GenerationBackend* backend = generationBackend();
  return backend ? backend->script(*this, effective, *out) : noBackend();
}

HRESULT QVPivora::GenerateIncludeScript(std::int32_t type, WideText* out) {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  // This is the same 0-to-14 range as effectiveGenerateType, but a detected browser does not
  // replace the type here.
  if (type < 0 || type > 14) return fail(QV_E_INVALID_TYPE);
  GenerationBackend* backend = generationBackend();
  return backend ? backend->includeScript(*this, type, *out) : noBackend();
}

HRESULT QVPivora::GenerateOnLoadEvent(WideText* out) const {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  *out = WideText::fromBytes(std::string(values_.GeneratedPrefix.bytes()) + "MenuBarInit()");
  return S_OK;
}

HRESULT QVPivora::GenerateOnResizeEvent(WideText* out) const {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  *out = WideText::fromBytes(std::string(values_.GeneratedPrefix.bytes()) + "Refresh()");
  return S_OK;
}

// ---- searches ----

namespace {

// Depth-first over a group's items and their nested groups, in list order.
template <class Visit>
bool walkItems(const QVPivoraGroup* group, Visit& visit) {
  // An item is visited before the items of its nested group. A true result from visit ends the
  // whole walk, because every enclosing call returns true in turn.
  for (const Ref<QVPivoraItem>& item : group->items()->members()) {
    if (visit(group, item.get())) return true;
    if (item->group() && walkItems(item->group(), visit)) return true;
  }
  return false;
}

const QVPivoraGroup* findGroupIn(const QVPivoraGroup* group, std::string_view id) {
  // A group is tested before its descendants, so the first match in depth-first order wins.
  if (group->values().ID.equals(id)) return group;
  for (const Ref<QVPivoraItem>& item : group->items()->members())
    if (item->group())
      if (const QVPivoraGroup* found = findGroupIn(item->group(), id)) return found;
  return nullptr;
}

}  // namespace

HRESULT QVPivora::FindGroup(const WideText& id, QVPivoraGroup** out) const {
  clearErrorRecord();
  if (!out || id.isNull()) return E_INVALIDARG;
  // The id is encoded and compared as bytes, whereas FindItem converts it to Text and compares
  // Text values.
  const std::string key = encodeModelText(id.view());
  for (const Ref<QVPivoraGroup>& group : groups_->members())
    if (const QVPivoraGroup* found = findGroupIn(group.get(), key))
      return handOut(const_cast<QVPivoraGroup*>(found), out);
  // No match succeeds and hands out null.
  return handOut<QVPivoraGroup>(nullptr, out);
}

HRESULT QVPivora::FindItem(const WideText& id, QVPivoraItem** out) const {
  clearErrorRecord();
  if (!out || id.isNull()) return E_INVALIDARG;
  const Text key = Text::fromWide(id);
  QVPivoraItem* found = nullptr;
  auto visit = [&](const QVPivoraGroup*, QVPivoraItem* item) {
    // Items whose ID is not present are skipped. The first match is kept, and returning true stops
    // the walk.
    if (item->values().ID.present() && item->values().ID == key) found = item;
    return found != nullptr;
  };
  for (const Ref<QVPivoraGroup>& group : groups_->members())
    if (walkItems(group.get(), visit)) break;
  return handOut(found, out);
}

HRESULT QVPivora::FindParentGroup(const QVPivoraItem* item, QVPivoraGroup** out) const {
  clearErrorRecord();
  if (!out || !item) return E_INVALIDARG;
  const QVPivoraGroup* found = nullptr;
  auto visit = [&](const QVPivoraGroup* group, QVPivoraItem* candidate) {
    // visit receives the group that directly holds each item, so the result is the item's
    // immediate parent. An item not in the tree gives null.
    if (candidate == item) found = group;
    return found != nullptr;
  };
  for (const Ref<QVPivoraGroup>& group : groups_->members())
    if (walkItems(group.get(), visit)) break;
  return handOut(const_cast<QVPivoraGroup*>(found), out);
}

HRESULT QVPivora::FindParentItem(const QVPivoraGroup* group, QVPivoraItem** out) const {
  clearErrorRecord();
  if (!out || !group) return E_INVALIDARG;
  QVPivoraItem* found = nullptr;
  auto visit = [&](const QVPivoraGroup*, QVPivoraItem* candidate) {
    // A top-level group belongs to no item, so searching for one of them succeeds with null.
    if (candidate->group() == group) found = candidate;
    return found != nullptr;
  };
  for (const Ref<QVPivoraGroup>& top : groups_->members())
    if (walkItems(top.get(), visit)) break;
  return handOut(found, out);
}

// ---- presentation ----

bool QVPivora::isPropertyDisabled(std::int32_t dispid, const QVPivora*) const {
  auto among = [dispid](std::initializer_list<std::int32_t> ids) {
    return std::find(ids.begin(), ids.end(), dispid) != ids.end();
  };
  const Values& v = values_;
  // The root's own border, shadow, scroll and accessor-key values disable the dispids that depend
  // on them.
  if (v.BorderSize == 0 && among({0x10, 0x11, 0x12, 0x13})) return true;
  if (v.BorderSize == 1 && among({0x12, 0x13})) return true;
  if (!v.ShadowEnabled && among({0x45, 0x46, 0x47, 0x48})) return true;
  if (!v.ScrollEnabled && among({0x6a, 0x6b, 0x6c, 0x6d})) return true;
  if (v.AccessorKeyCode == 0 && dispid == 0x75) return true;
  // These two rules read the menu bar owned by this root; the root argument is ignored.
  const QVPivoraMenuBar::Values& bar = menuBar_->values();
  if (bar.DisplayMode == qvPivoraDisplayModeNone && among({0x74, 0x75})) return true;
  if (bar.DisplayStyle == qvPivoraDisplayStyleNormal && dispid == 0x7c) return true;
  return false;
}

// ---- dispatch of the root's operations ----

namespace {

// The dispatch pointer is cast straight to the root, so self must be a QVPivora.
QVPivora* root(IDispatch* self) { return static_cast<QVPivora*>(self); }

HRESULT textResult(HRESULT code, WideText& text, Variant& out) {
  // out is set only on success; on failure it keeps its previous value.
  if (succeeded(code)) out = Variant::fromText(std::move(text));
  return code;
}

template <class T>
HRESULT objectResult(HRESULT code, Ref<T>& object, Variant& out) {
  // A successful search without a match gives an empty Variant, not a null object.
  if (succeeded(code)) out = object ? Variant::fromDispatch(object.get()) : Variant();
  return code;
}

// The model object with interface `iid` behind a variant argument, or null.
Ref<IDispatch> objectArgument(const Variant& value, const Guid& iid) {
  return queryInterface<IDispatch>(value.object(), iid);
}

}  // namespace

HRESULT QVPivora::invoke_GeneratePivora(IDispatch* self, std::span<const Variant> args, Variant& out) {
  std::int32_t type = 0;
  // A failed conversion of the first argument is returned before generation runs.
  if (HRESULT code = toInt32(args[0], type); failed(code)) return code;
  WideText text;
  return textResult(root(self)->GeneratePivora(type, &text), text, out);
}
HRESULT QVPivora::invoke_GenerateStyleSheet(IDispatch* self, std::span<const Variant>, Variant& out) {
  WideText text;
  return textResult(root(self)->GenerateStyleSheet(&text), text, out);
}
HRESULT QVPivora::invoke_GenerateJavaScript(IDispatch* self, std::span<const Variant> args, Variant& out) {
  std::int32_t type = 0;
  if (HRESULT code = toInt32(args[0], type); failed(code)) return code;
  WideText text;
  return textResult(root(self)->GenerateJavaScript(type, &text), text, out);
}
HRESULT QVPivora::invoke_GenerateOnResizeEvent(IDispatch* self, std::span<const Variant>, Variant& out) {
  WideText text;
  return textResult(root(self)->GenerateOnResizeEvent(&text), text, out);
}
HRESULT QVPivora::invoke_LoadState(IDispatch* self, std::span<const Variant> args, Variant&) {
  WideText file;
  // The file name is converted by the text property rules. LoadState and SaveState produce no
  // value, so out is never set.
  if (HRESULT code = PropTraits<TextProp>::fromVariant(args[0], file); failed(code)) return code;
  return root(self)->LoadState(file);
}
HRESULT QVPivora::invoke_SaveState(IDispatch* self, std::span<const Variant> args, Variant&) {
  WideText file;
  if (HRESULT code = PropTraits<TextProp>::fromVariant(args[0], file); failed(code)) return code;
  return root(self)->SaveState(file);
}
HRESULT QVPivora::invoke_GenerateIncludeScript(IDispatch* self, std::span<const Variant> args, Variant& out) {
  std::int32_t type = 0;
  if (HRESULT code = toInt32(args[0], type); failed(code)) return code;
  WideText text;
  return textResult(root(self)->GenerateIncludeScript(type, &text), text, out);
}
HRESULT QVPivora::invoke_GenerateOnLoadEvent(IDispatch* self, std::span<const Variant>, Variant& out) {
  WideText text;
  return textResult(root(self)->GenerateOnLoadEvent(&text), text, out);
}
HRESULT QVPivora::invoke_FindGroup(IDispatch* self, std::span<const Variant> args, Variant& out) {
  WideText id;
  if (HRESULT code = PropTraits<TextProp>::fromVariant(args[0], id); failed(code)) return code;
  Ref<QVPivoraGroup> group;
  return objectResult(root(self)->FindGroup(id, group.put()), group, out);
}
HRESULT QVPivora::invoke_FindItem(IDispatch* self, std::span<const Variant> args, Variant& out) {
  WideText id;
  if (HRESULT code = PropTraits<TextProp>::fromVariant(args[0], id); failed(code)) return code;
  Ref<QVPivoraItem> item;
  return objectResult(root(self)->FindItem(id, item.put()), item, out);
}
HRESULT QVPivora::invoke_FindParentGroup(IDispatch* self, std::span<const Variant> args, Variant& out) {
  // When the argument yields no item, FindParentGroup receives null and returns E_INVALIDARG;
  // FindParentItem below behaves the same way for groups.
  Ref<IDispatch> item = objectArgument(args[0], IID_IQVPivoraItem);
  Ref<QVPivoraGroup> group;
  return objectResult(
      root(self)->FindParentGroup(static_cast<const QVPivoraItem*>(item.get()), group.put()), group, out);
}
HRESULT QVPivora::invoke_FindParentItem(IDispatch* self, std::span<const Variant> args, Variant& out) {
  Ref<IDispatch> group = objectArgument(args[0], IID_IQVPivoraGroup);
  Ref<QVPivoraItem> item;
  return objectResult(
      root(self)->FindParentItem(static_cast<const QVPivoraGroup*>(group.get()), item.put()), item, out);
}

}  // namespace pivora
