/*
 * Tells whether a text property is absent by reading the model object's stored values rather than
 * going through dispatch. Each absentIn overload expands one kind's definition file with
 * QV_PROPERTY, which produces one dispid test per property. isTextAbsent picks the overload by
 * comparing the object's type information with each kind's interface table.
 */
#include "tools/core/text_presence.h"

#include "model/objects/root.h"
#include "model/schema/type_library.h"

namespace pivora::cli {
namespace {

// Overload resolution picks this exact match for Text fields; every other stored type uses the
// template below and is never absent.
bool absent(const Text& text) { return text.absent(); }
template <class Stored>
bool absent(const Stored&) {
  return false;
}

// Each reader expands the object kind's member list, so the properties are
// named once, in the type library's table. Only property rows matter here.
#define QV_PROPERTY(Name, Dispid, ...) \
  if (dispid == (Dispid)) return absent(values.Name);
#include "model/schema/def_begin.h"

bool absentIn(const QVPivoraFont& object, std::int32_t dispid) {
  const auto& values = object.values();
#include "model/schema/font.def"
  // A dispid that matches no property row gives false, as does a property whose field is not a
  // Text.
  return false;
}

bool absentIn(const QVPivoraItem& object, std::int32_t dispid) {
  const auto& values = object.values();
#include "model/schema/item.def"
  return false;
}

bool absentIn(const QVPivoraGroup& object, std::int32_t dispid) {
  const auto& values = object.values();
#include "model/schema/group.def"
  return false;
}

bool absentIn(const QVPivoraMenuBar& object, std::int32_t dispid) {
  const auto& values = object.values();
#include "model/schema/menubar.def"
  return false;
}

bool absentIn(const QVPivora& object, std::int32_t dispid) {
  const auto& values = object.values();
#include "model/schema/root.def"
  return false;
}

#include "model/schema/def_end.h"

}  // namespace

bool isTextAbsent(IDispatch* object, std::int32_t dispid) {
  const InterfaceInfo* info = nullptr;
  // A null object, or one whose type information cannot be read, counts as not absent.
  if (!object || failed(object->GetTypeInfo(0, &info))) return false;
  // The interface identifies the model object behind the dispatch pointer.
  if (info == &kFontInterface) return absentIn(*static_cast<QVPivoraFont*>(object), dispid);
  if (info == &kItemInterface) return absentIn(*static_cast<QVPivoraItem*>(object), dispid);
  if (info == &kGroupInterface) return absentIn(*static_cast<QVPivoraGroup*>(object), dispid);
  if (info == &kMenuBarInterface) return absentIn(*static_cast<QVPivoraMenuBar*>(object), dispid);
  if (info == &kRootInterface) return absentIn(*static_cast<QVPivora*>(object), dispid);
  // Any interface other than these five kinds gives false.
  return false;
}

}  // namespace pivora::cli
