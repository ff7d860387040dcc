#pragma once
// A small in-process class registry: components register a factory under
// their class identity, and clients create them by that identity alone.
#include "model/base/dispatch.h"
#include "model/base/guid.h"

namespace pivora {

constexpr HRESULT REGDB_E_CLASSNOTREG = hr(0x80040154);

using ClassFactory = HRESULT (*)(IDispatch** out);

// Registers or replaces the factory of `clsid`.
void registerClass(const Guid& clsid, ClassFactory factory);
// REGDB_E_CLASSNOTREG when nothing is registered under `clsid`.
HRESULT createInstance(const Guid& clsid, IDispatch** out);

}  // namespace pivora
