#pragma once
// The process-wide count of live model objects.
#include <cstdint>

namespace pivora {

std::int64_t liveObjectCount();

namespace detail {
void countObjectCreated();
void countObjectDestroyed();
}  // namespace detail

}  // namespace pivora
