#pragma once
// A tear-off: a small object that implements one more interface of an owner
// object on demand, so that the many model objects carry one interface
// pointer each. It keeps its owner alive and shares its identity.
#include "model/base/unknown.h"

namespace pivora {

template <class Interface, class Owner>
class TearOff : public RefCounted<Interface> {
 public:
  HRESULT QueryInterface(const Guid& iid, void** out) override {
    return owner_->QueryInterface(iid, out);
  }

 protected:
  explicit TearOff(Owner* owner) : owner_(owner) {}

  Ref<Owner> owner_;
};

}  // namespace pivora
