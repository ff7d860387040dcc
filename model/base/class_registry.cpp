/*
 * Keeps one process-wide map from class identity to factory, guarded by a mutex. registerClass
 * inserts or overwrites an entry, and createInstance looks one up under the lock.
 */
#include "model/base/class_registry.h"

#include <map>
#include <mutex>

namespace pivora {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<Guid, ClassFactory> factories;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void registerClass(const Guid& clsid, ClassFactory factory) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.factories[clsid] = factory;
}

HRESULT createInstance(const Guid& clsid, IDispatch** out) {
  // The output is cleared first, so any failure leaves it null.
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  ClassFactory factory = nullptr;
  {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.factories.find(clsid);
    if (it == r.factories.end()) return REGDB_E_CLASSNOTREG;
    factory = it->second;
  }
  // The factory runs after the lock is released, so it may itself register or create classes
  // without deadlocking on the non-recursive mutex.
  return factory(out);
}

}  // namespace pivora
