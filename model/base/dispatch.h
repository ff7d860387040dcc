#pragma once
// IDispatch: late-bound access to an object's members by name and DISPID.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/base/unknown.h"
#include "model/base/variant.h"

namespace pivora {

struct InterfaceInfo;

// Member ids with a fixed meaning.
constexpr std::int32_t DISPID_VALUE = 0;
constexpr std::int32_t DISPID_UNKNOWN = -1;
constexpr std::int32_t DISPID_NEWENUM = -4;

// How a member is invoked; a property get may also be asked for as a method
// call, as automation clients do for `Item(0)`.
enum DispatchFlags : std::uint16_t {
  DISPATCH_METHOD = 1,
  DISPATCH_PROPERTYGET = 2,
  DISPATCH_PROPERTYPUT = 4,
  DISPATCH_PROPERTYPUTREF = 8,
};

class IDispatch : public IUnknown {
 public:
  // Always 1: every object describes itself with one interface.
  virtual HRESULT GetTypeInfoCount(std::uint32_t* count) = 0;
  // Index 0 gives the object's dispatch interface; any other is E_INVALIDARG.
  virtual HRESULT GetTypeInfo(std::uint32_t index, const InterfaceInfo** info) = 0;
  // Case-insensitive; DISP_E_UNKNOWNNAME when the interface has no such member.
  virtual HRESULT GetIDsOfNames(std::u16string_view name, std::int32_t* dispid) = 0;
  // `args` in call order; for a property put the last argument is the value.
  virtual HRESULT Invoke(std::int32_t dispid, std::uint16_t flags, std::span<const Variant> args,
                         Variant* result) = 0;

 protected:
  ~IDispatch() = default;
};

// An enumerator over the members of a collection.
class IEnumVARIANT : public IUnknown {
 public:
  // Fetches up to `count` members into `out`; S_FALSE when fewer were left.
  virtual HRESULT Next(std::uint32_t count, Variant* out, std::uint32_t* fetched) = 0;
  // S_FALSE when the end was reached before `count` members were skipped.
  virtual HRESULT Skip(std::uint32_t count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumVARIANT** out) = 0;

 protected:
  ~IEnumVARIANT() = default;
};

}  // namespace pivora
