#pragma once
// PropertyObject: the five object kinds with properties (root, group, item,
// font, menu bar). Adds the dirty flag, the typed get/put that every property
// goes through, the presentation queries and the stream record hooks.
#include <string>

#include "model/base/standard_interfaces.h"
#include "model/objects/automation_object.h"
#include "model/schema/property_traits.h"

namespace pivora {

class QVPivora;

class PropertyObject : public AutomationObject {
 public:
  bool isDirty() const { return dirty_; }
  void setDirty(bool dirty) { dirty_ = dirty; }

  // Presentation, answered from the type library and the object's rules.
  std::int32_t propertyCategory(std::int32_t dispid) const;
  virtual bool isPropertyHidden(std::int32_t dispid) const;
  // `root` may be null: the rules that consult the root do not apply then.
  virtual bool isPropertyDisabled(std::int32_t dispid, const QVPivora* root) const = 0;
  std::int32_t propertyMark(std::int32_t dispid) const;
  std::string defaultText(std::int32_t dispid) const;
  std::string valueList(std::int32_t dispid) const;

  // The object's stream record (the root and items include their children).
  virtual HRESULT loadRecord(IStream* stream);
  virtual HRESULT saveRecord(IStream* stream, bool clearDirty);

 protected:
  PropertyObject() = default;

  template <class Tag>
  HRESULT getProperty(const typename PropTraits<Tag>::Stored& field,
                      typename PropTraits<Tag>::Out* out) const {
    clearErrorRecord();
    if (!out) return E_INVALIDARG;
    *out = PropTraits<Tag>::toOut(field);
    return S_OK;
  }

  // A value equal to the current one changes nothing; any other value is
  // checked, stored, and marks the object dirty (unless the property never
  // does). A rejected value keeps the old one.
  template <class Tag>
  HRESULT putProperty(typename PropTraits<Tag>::Stored& field, typename PropTraits<Tag>::Arg value,
                      const Check& check, std::uint8_t flags) {
    using Traits = PropTraits<Tag>;
    clearErrorRecord();
    typename Traits::Stored candidate = Traits::toStored(value);
    if (Traits::same(field, candidate)) return S_OK;
    if (failed(Traits::check(check, value))) return fail(QV_E_INVALID_VALUE);
    field = std::move(candidate);
    if (!(flags & kNoDirty)) dirty_ = true;
    return S_OK;
  }

  IUnknown* queryExtraInterface(const Guid& iid) override;

 private:
  bool dirty_ = false;
};

// Declares the typed get/put of every property row of a member list inside
// an object class whose stored values live in `values_`.
#define QV_DECLARE_TYPED_PROPERTY(Name, Dispid, Type, Default, CheckSpec, Category, Flags, ValueList, Help) \
  HRESULT get_##Name(PropTraits<Type>::Out* out) const { return getProperty<Type>(values_.Name, out); } \
  HRESULT put_##Name(PropTraits<Type>::Arg value) {                                            \
    return putProperty<Type>(values_.Name, value, CheckSpec, Flags);                           \
  }
#define QV_DECLARE_STORED_VALUE(Name, Dispid, Type, Default, CheckSpec, Category, Flags, ValueList, Help) \
  PropTraits<Type>::Stored Name;
#define QV_ASSIGN_DEFAULT(Name, Dispid, Type, Default, CheckSpec, Category, Flags, ValueList, Help) \
  values.Name = PropTraits<Type>::makeDefault(Default);

}  // namespace pivora
