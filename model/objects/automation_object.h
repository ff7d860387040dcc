#pragma once
// AutomationObject: what every object of the menu model shares. Reference
// counting, interface lookup, late-bound dispatch over the type library, the
// client's `UserData`, and the error record of a failed operation.
#include <cstdint>
#include <memory>

#include "model/base/dispatch.h"
#include "model/base/error_record.h"
#include "model/base/live_objects.h"
#include "model/schema/type_info.h"

namespace pivora {

class AutomationObject : public RefCounted<IDispatch> {
 public:
  AutomationObject(const AutomationObject&) = delete;
  AutomationObject& operator=(const AutomationObject&) = delete;

  HRESULT QueryInterface(const Guid& iid, void** out) override;

  HRESULT GetTypeInfoCount(std::uint32_t* count) override;
  HRESULT GetTypeInfo(std::uint32_t index, const InterfaceInfo** info) override;
  HRESULT GetIDsOfNames(std::u16string_view name, std::int32_t* dispid) override;
  HRESULT Invoke(std::int32_t dispid, std::uint16_t flags, std::span<const Variant> args,
                 Variant* result) override;

  // The object's dispatch interface in the type library.
  virtual const InterfaceInfo& interfaceInfo() const = 0;

  // Client data: stored by copy, never persisted by these objects, never
  // marks anything dirty.
  HRESULT get_UserData(Variant* out) const;
  HRESULT put_UserData(const Variant& value);
  const Variant* userData() const { return userData_.get(); }

 protected:
  AutomationObject() { detail::countObjectCreated(); }
  ~AutomationObject() override { detail::countObjectDestroyed(); }

  // Publishes an error record naming this object and returns `code`.
  HRESULT fail(HRESULT code) const;
  // Further interfaces beyond the dispatch interface; null when unknown.
  virtual IUnknown* queryExtraInterface(const Guid& iid);

 private:
  std::unique_ptr<Variant> userData_;
};

// Hands out a new reference as an out-argument.
template <class T, class U>
HRESULT handOut(T* object, U** out) {
  if (!out) return E_INVALIDARG;
  if (object) object->AddRef();
  *out = object;
  return S_OK;
}

}  // namespace pivora
