#pragma once
// Reference counting and interface lookup by identity: the root of every
// object of the automation layer.
#include <cstdint>
#include <utility>

#include "model/base/guid.h"
#include "model/base/status.h"

namespace pivora {

class IUnknown {
 public:
  // On success *out holds a new counted reference to the interface.
  virtual HRESULT QueryInterface(const Guid& iid, void** out) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

// Reference counting for one implementation of `Interface`: the count starts
// at 1 for the creator and the object deletes itself when it reaches 0.
// Objects are used on one thread at a time, so the count is a plain integer.
template <class Interface>
class RefCounted : public Interface {
 public:
  std::uint32_t AddRef() override { return ++refs_; }
  std::uint32_t Release() override {
    if (--refs_ == 0) {
      delete this;
      return 0;
    }
    return refs_;
  }
  std::uint32_t refCount() const { return refs_; }

 protected:
  RefCounted() = default;
  virtual ~RefCounted() = default;

 private:
  std::uint32_t refs_ = 1;
};

// Owning smart pointer over an intrusively counted object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(implicit)
  // Takes a new reference to `p`.
  explicit Ref(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  Ref(const Ref& other) : Ref(other.p_) {}
  Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT(implicit)
  ~Ref() { reset(); }

  Ref& operator=(const Ref& other) {
    Ref copy(other);
    std::swap(p_, copy.p_);
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    Ref moved(std::move(other));
    std::swap(p_, moved.p_);
    return *this;
  }

  // Adopts a reference the caller already owns (a count of 1 from `new`, or
  // an out-argument of an operation).
  static Ref adopt(T* p) {
    Ref r;
    r.p_ = p;
    return r;
  }
  void reset() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }
  // Hands the reference over to the caller.
  T* detach() { return std::exchange(p_, nullptr); }
  // For out-arguments: releases what is held and returns the slot.
  T** put() {
    reset();
    return &p_;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }

 private:
  T* p_ = nullptr;
};

template <class T>
Ref<T> makeRef(T* fresh) {
  return Ref<T>::adopt(fresh);
}

// Asks `object` for the interface `I` with identity `iid`.
template <class I>
Ref<I> queryInterface(IUnknown* object, const Guid& iid) {
  void* out = nullptr;
  if (!object || failed(object->QueryInterface(iid, &out))) return nullptr;
  return Ref<I>::adopt(static_cast<I*>(out));
}

}  // namespace pivora
