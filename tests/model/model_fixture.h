#pragma once
// Small helpers shared by the model tests: one live object of every kind,
// and calls by name through dispatch.
#include <gtest/gtest.h>

#include <string>

#include "model/objects/process_settings.h"
#include "model/objects/root.h"
#include "model/schema/type_library.h"

namespace pivora::testing {

// Keeps the process-wide limits as a test found them.
class LimitsGuard {
 public:
  LimitsGuard() : saved_(modelLimits()) {}
  ~LimitsGuard() { setModelLimits(saved_); }

 private:
  ModelLimits saved_;
};

inline Ref<QVPivoraGroup> addGroup(QVPivoraGroups* groups, const Variant& at = Variant::missing()) {
  Ref<QVPivoraGroup> group;
  EXPECT_EQ(groups->Add(at, group.put()), S_OK);
  return group;
}

inline Ref<QVPivoraItem> addItem(QVPivoraGroup* group, const Variant& at = Variant::missing()) {
  Ref<QVPivoraItem> item;
  EXPECT_EQ(group->items()->Add(at, item.put()), S_OK);
  return item;
}

inline Ref<QVPivoraGroup> addNested(QVPivoraItem* item) {
  Ref<QVPivoraGroup> group;
  EXPECT_EQ(item->AddGroup(group.put()), S_OK);
  return group;
}

inline Variant text(const char* utf8) { return Variant::fromText(WideText::fromUtf8(utf8)); }
inline WideText wide(const char* utf8) { return WideText::fromUtf8(utf8); }

// A root with one group holding one item that has a nested group: an object
// of every kind, for tests that walk all interfaces.
struct Tree {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> group = addGroup(root->groups());
  Ref<QVPivoraItem> item = addItem(group.get());
  Ref<QVPivoraGroup> nested = addNested(item.get());

  // The object that implements `info`.
  IDispatch* objectFor(const InterfaceInfo& info) const {
    if (&info == &kRootInterface) return root.get();
    if (&info == &kGroupsInterface) return root->groups();
    if (&info == &kGroupInterface) return group.get();
    if (&info == &kItemsInterface) return group->items();
    if (&info == &kItemInterface) return item.get();
    if (&info == &kFontInterface) return root->itemFont();
    if (&info == &kMenuBarInterface) return root->menuBar();
    return nullptr;
  }
};

inline HRESULT putByName(IDispatch* object, const char* name, const Variant& value) {
  std::int32_t dispid = 0;
  const HRESULT code = object->GetIDsOfNames(wide(name).view(), &dispid);
  if (failed(code)) return code;
  const Variant args[] = {value};
  return object->Invoke(dispid, DISPATCH_PROPERTYPUT, args, nullptr);
}

inline HRESULT getByName(IDispatch* object, const char* name, Variant& out) {
  std::int32_t dispid = 0;
  const HRESULT code = object->GetIDsOfNames(wide(name).view(), &dispid);
  if (failed(code)) return code;
  return object->Invoke(dispid, DISPATCH_PROPERTYGET, {}, &out);
}

inline std::string utf8(const Variant& value) {
  WideText t;
  return succeeded(toText(value, t)) ? t.toUtf8() : std::string("<not text>");
}

}  // namespace pivora::testing
