/*
 * Implements the dispatch behaviour all model objects share: interface lookup, type information,
 * name-to-dispid lookup and late-bound Invoke. Each of these is driven by the InterfaceInfo a
 * subclass returns from interfaceInfo(). Invoke finds the MemberInfo by dispid and routes the call
 * to its put, get or call entry, so the per-member code lives in the schema tables. Most entry
 * points clear the error record first, and fail publishes a new record tagged with the interface's
 * iid and kind name.
 */
#include "model/objects/automation_object.h"

#include <new>
#include <vector>

#include "model/base/standard_interfaces.h"
#include "model/objects/tear_off.h"

namespace pivora {
namespace {

// Tear-off that answers which interfaces report errors through the error record: IDispatch and the
// object's own dispatch interface give S_OK, and any other gives S_FALSE.
class ErrorInfoSupport final : public TearOff<ISupportErrorInfo, AutomationObject> {
 public:
  explicit ErrorInfoSupport(AutomationObject* owner) : TearOff(owner) {}
  HRESULT InterfaceSupportsErrorInfo(const Guid& iid) override {
    return iid == IID_IDispatch || iid == owner_->interfaceInfo().iid ? S_OK : S_FALSE;
  }
};

}  // namespace

HRESULT AutomationObject::QueryInterface(const Guid& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // IUnknown, IDispatch and the object's own dispatch interface are all served by the same
  // IDispatch pointer, so one reference count covers all three.
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == interfaceInfo().iid) {
    AddRef();
    *out = static_cast<IDispatch*>(this);
    return S_OK;
  }
  IUnknown* extra = nullptr;
  try {
    extra = queryExtraInterface(iid);
    // Subclasses get the first say. Only when they return null is a new ErrorInfoSupport tear-off
    // created for ISupportErrorInfo, so each such query allocates a fresh one.
    if (!extra && iid == IID_ISupportErrorInfo) extra = new ErrorInfoSupport(this);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  if (!extra) return E_NOINTERFACE;
  *out = extra;
  return S_OK;
}

IUnknown* AutomationObject::queryExtraInterface(const Guid&) { return nullptr; }

HRESULT AutomationObject::fail(HRESULT code) const {
  const InterfaceInfo& info = interfaceInfo();
  return raiseError(code, info.iid, info.kindName);
}

HRESULT AutomationObject::get_UserData(Variant* out) const {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  *out = userData_ ? *userData_ : Variant();
  return S_OK;
}

HRESULT AutomationObject::put_UserData(const Variant& value) {
  clearErrorRecord();
  try {
    // Storing an empty variant drops the stored copy, so get_UserData then hands back a default
    // Variant again.
    if (value.isEmpty())
      userData_.reset();
    else
      userData_ = std::make_unique<Variant>(value);
  } catch (const std::bad_alloc&) {
    // make_unique throws before the assignment, so a failed copy keeps the previous value and is
    // reported as QV_E_INVALID_VALUE with a published error record.
    return fail(QV_E_INVALID_VALUE);
  }
  return S_OK;
}

HRESULT AutomationObject::GetTypeInfoCount(std::uint32_t* count) {
  if (!count) return E_INVALIDARG;
  *count = 1;
  return S_OK;
}

HRESULT AutomationObject::GetTypeInfo(std::uint32_t index, const InterfaceInfo** info) {
  if (!info || index != 0) return E_INVALIDARG;
  *info = &interfaceInfo();
  return S_OK;
}

HRESULT AutomationObject::GetIDsOfNames(std::u16string_view name, std::int32_t* dispid) {
  if (!dispid) return E_INVALIDARG;
  const MemberInfo* member = interfaceInfo().findName(name);
  if (!member) {
    *dispid = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
  *dispid = member->dispid;
  return S_OK;
}

HRESULT AutomationObject::Invoke(std::int32_t dispid, std::uint16_t flags,
                                 std::span<const Variant> args, Variant* result) {
  clearErrorRecord();
  const MemberInfo* member = interfaceInfo().findDispid(dispid);
  if (!member) return DISP_E_MEMBERNOTFOUND;
  // When the caller passes no result slot, getters and methods write into this local, which is
  // then thrown away.
  Variant discard;
  Variant& out = result ? *result : discard;
  try {
    // Put flags are tested before get and method flags, so a request carrying both kinds is
    // treated as a put.
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
      if (!member->isSettable()) return DISP_E_MEMBERNOTFOUND;
      if (args.size() != 1) return DISP_E_BADPARAMCOUNT;
      return member->put(this, args[0]);
    }
    if (!(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET))) return E_INVALIDARG;
    if (member->isProperty()) {
      if (!args.empty()) return DISP_E_BADPARAMCOUNT;
      return member->get(this, out);
    }
    // A method: fill left-out optional arguments so the member always sees
    // its whole parameter list.
    std::size_t required = 0;
    for (const ParamInfo& p : member->params)
      if (!p.optional) ++required;
    if (args.size() < required || args.size() > member->params.size())
      return DISP_E_BADPARAMCOUNT;
    if (args.size() == member->params.size()) return member->call(this, args, out);
    std::vector<Variant> full(args.begin(), args.end());
    full.resize(member->params.size(), Variant::missing());
    return member->call(this, full, out);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace pivora
