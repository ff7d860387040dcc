#pragma once
// A tear-off: a small object that implements one more interface of an owner
// object on demand, so that the many model objects carry one interface
// pointer each. It keeps its owner alive and shares its identity.
#include "model/base/unknown.h"

namespace pivora {

template <class Interface, class Owner>
class TearOff : public Interface {
 public:
  HRESULT QueryInterface(const Guid& iid, void** out) override {
    return owner_->QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return ++refs_; }
  std::uint32_t Release() override {
    if (--refs_ == 0) {
      delete this;
      return 0;
    }
    return refs_;
  }

 protected:
  explicit TearOff(Owner* owner) : owner_(owner) {}
  virtual ~TearOff() = default;

  Ref<Owner> owner_;

 private:
  std::uint32_t refs_ = 1;
};

}  // namespace pivora
