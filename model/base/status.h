#pragma once
// 32-bit status codes of the automation layer: negative values are failures.
#include <cstdint>

namespace pivora {

using HRESULT = std::int32_t;

constexpr HRESULT hr(std::uint32_t bits) { return static_cast<HRESULT>(bits); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = hr(0x80004001);
constexpr HRESULT E_NOINTERFACE = hr(0x80004002);
constexpr HRESULT E_POINTER = hr(0x80004003);
constexpr HRESULT E_FAIL = hr(0x80004005);
constexpr HRESULT E_OUTOFMEMORY = hr(0x8007000E);
constexpr HRESULT E_INVALIDARG = hr(0x80070057);

// Dispatch and variant conversion codes.
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = hr(0x80020001);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = hr(0x80020003);
constexpr HRESULT DISP_E_PARAMNOTFOUND = hr(0x80020004);
constexpr HRESULT DISP_E_TYPEMISMATCH = hr(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = hr(0x80020006);
constexpr HRESULT DISP_E_BADVARTYPE = hr(0x80020008);
constexpr HRESULT DISP_E_EXCEPTION = hr(0x80020009);
constexpr HRESULT DISP_E_OVERFLOW = hr(0x8002000A);
constexpr HRESULT DISP_E_BADINDEX = hr(0x8002000B);
constexpr HRESULT DISP_E_BADPARAMCOUNT = hr(0x8002000E);
constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = hr(0x8002000F);

// The menu model's own codes (facility dispatch, 40000 to 40009).
constexpr HRESULT QV_E_INDEX_OUT_OF_RANGE = hr(0x80029C40);
constexpr HRESULT QV_E_INDEX_UNRESOLVED = hr(0x80029C41);
constexpr HRESULT QV_E_INVALID_VALUE = hr(0x80029C42);
constexpr HRESULT QV_E_INVALID_TYPE = hr(0x80029C43);
constexpr HRESULT QV_E_STATE_FILE = hr(0x80029C44);
constexpr HRESULT QV_E_RESERVED_6 = hr(0x80029C45);
constexpr HRESULT QV_E_RESERVED_7 = hr(0x80029C46);
constexpr HRESULT QV_E_TOO_MANY_GROUPS = hr(0x80029C47);
constexpr HRESULT QV_E_TOO_MANY_ITEMS = hr(0x80029C48);
constexpr HRESULT QV_E_NESTING_TOO_DEEP = hr(0x80029C49);

constexpr bool succeeded(HRESULT code) { return code >= 0; }
constexpr bool failed(HRESULT code) { return code < 0; }

// True for the ten codes that the model raises with an error record.
constexpr bool isModelCode(HRESULT code) {
  return code >= QV_E_INDEX_OUT_OF_RANGE && code <= QV_E_NESTING_TOO_DEEP;
}

}  // namespace pivora
