/*
 * Keeps the process-wide size limits and generation switches in relaxed atomics, so any thread can
 * read or set them without a lock. Each value is loaded and stored on its own, so a reader running
 * alongside setModelLimits can see some old limits mixed with some new ones.
 */
#include "model/objects/process_settings.h"

#include <atomic>

namespace pivora {
namespace {
// The limits start at kInitialLimits (30 groups, 100 items, 10 levels) until setModelLimits stores
// others.
std::atomic<std::int32_t> gMaxGroups{kInitialLimits.maxTopLevelGroups};
std::atomic<std::int32_t> gMaxItems{kInitialLimits.maxItemsPerGroup};
std::atomic<std::int32_t> gMaxLevel{kInitialLimits.maxNestingLevel};
// All three switches start off.
std::atomic<bool> gPreview{false};
std::atomic<bool> gDesign{false};
std::atomic<bool> gCompile{false};
}  // namespace

ModelLimits modelLimits() {
  return {gMaxGroups.load(std::memory_order_relaxed), gMaxItems.load(std::memory_order_relaxed),
          gMaxLevel.load(std::memory_order_relaxed)};
}

void setModelLimits(const ModelLimits& limits) {
  gMaxGroups.store(limits.maxTopLevelGroups, std::memory_order_relaxed);
  gMaxItems.store(limits.maxItemsPerGroup, std::memory_order_relaxed);
  gMaxLevel.store(limits.maxNestingLevel, std::memory_order_relaxed);
}

GenerationSwitches generationSwitches() {
  return {gPreview.load(std::memory_order_relaxed), gDesign.load(std::memory_order_relaxed),
          gCompile.load(std::memory_order_relaxed)};
}
void setPreviewMode(bool on) { gPreview.store(on, std::memory_order_relaxed); }
void setDesignMode(bool on) { gDesign.store(on, std::memory_order_relaxed); }
void setCompileMode(bool on) { gCompile.store(on, std::memory_order_relaxed); }

}  // namespace pivora
