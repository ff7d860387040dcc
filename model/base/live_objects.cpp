/*
 * Keeps one atomic process-wide count that the detail hooks raise and lower; relaxed ordering
 * makes each read only a snapshot.
 */
#include "model/base/live_objects.h"

#include <atomic>

namespace pivora {
namespace {
std::atomic<std::int64_t> gLiveObjects{0};
}

std::int64_t liveObjectCount() { return gLiveObjects.load(std::memory_order_relaxed); }

namespace detail {
void countObjectCreated() { gLiveObjects.fetch_add(1, std::memory_order_relaxed); }
void countObjectDestroyed() { gLiveObjects.fetch_sub(1, std::memory_order_relaxed); }
}  // namespace detail

}  // namespace pivora
