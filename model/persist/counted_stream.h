#pragma once
// What the model's own streams share: reference counting and the answer to
// QueryInterface (IUnknown and IStream).
#include <cstdint>

#include "model/base/guid.h"
#include "model/base/standard_interfaces.h"

namespace pivora {

inline constexpr Guid IID_IStream{0x0000000C, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class CountedStream : public RefCounted<IStream> {
 public:
  CountedStream(const CountedStream&) = delete;
  CountedStream& operator=(const CountedStream&) = delete;

  HRESULT QueryInterface(const Guid& iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IStream) {
      AddRef();
      *out = static_cast<IStream*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }

 protected:
  CountedStream() = default;
};

}  // namespace pivora
