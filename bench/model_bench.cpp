// The model at the studio's limits: building and releasing 3000 top-level
// groups of 100 items, searching it, its memory per item, and setting a
// property on every item through the typed and the late-bound path.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/objects/process_settings.h"
#include "model/objects/root.h"

namespace pivora {
namespace {

// kItems is a double so the per-item divisions are floating-point: 3000 × 100 = 300,000 items.
constexpr int kGroups = 3000;
constexpr int kItemsPerGroup = 100;
constexpr double kItems = double(kGroups) * kItemsPerGroup;

// The last item gets the ID the search looks for.
Ref<QVPivora> buildTree() {
  setModelLimits(kStudioLimits);
  Ref<QVPivora> root = QVPivora::create();
  // One missing-Variant position, reused for every Add, appends each group and item at the end.
  const Variant append = Variant::missing();
  for (int g = 0; g < kGroups; ++g) {
    Ref<QVPivoraGroup> group;
    root->groups()->Add(append, group.put());
    for (int i = 0; i < kItemsPerGroup; ++i) {
      Ref<QVPivoraItem> item;
      group->items()->Add(append, item.put());
      // Only the final item (g = 2999, i = 99) gets ID "last", so the search target is the last
      // object built.
      if (g == kGroups - 1 && i == kItemsPerGroup - 1) item->put_ID(WideText(u"last"));
    }
  }
  return root;
}

// Reads the first two fields of /proc/self/statm, total and resident pages, and turns the resident
// count into bytes at 4096 per page; 0 if the file cannot be opened or both fields are not read.
long residentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4096;
}

// Runs first, before other benchmarks leave freed memory behind.
void BM_MemoryPerItem(benchmark::State& state) {
  for (auto _ : state) {
    // Trimming first hands freed heap pages back, so the tree's allocations show as resident
    // growth instead of reusing pages already counted.
    malloc_trim(0);
    const long before = residentBytes();
    Ref<QVPivora> root = buildTree();
    const long after = residentBytes();
    // Growth divided by 300,000 items: 60,000,000 bytes of growth gives 200 bytes per item.
    state.counters["bytes_per_item"] = double(after - before) / kItems;
    // Releasing the tree and trimming again stay outside the timing.
    state.PauseTiming();
    root.reset();
    malloc_trim(0);
    state.ResumeTiming();
  }
}
// A single iteration, since the reading depends on starting from a trimmed heap.
BENCHMARK(BM_MemoryPerItem)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BuildFindRelease(benchmark::State& state) {
  for (auto _ : state) {
    Ref<QVPivora> root = buildTree();
    Ref<QVPivoraItem> found;
    root->FindItem(WideText(u"last"), found.put());
    benchmark::DoNotOptimize(found.get());
    // found is released before root, so freeing the whole tree falls inside the timed loop.
    found.reset();
    root.reset();
  }
  state.counters["items"] = kItems;
}
BENCHMARK(BM_BuildFindRelease)->Unit(benchmark::kMillisecond);

void BM_FindLastItem(benchmark::State& state) {
  Ref<QVPivora> root = buildTree();
  for (auto _ : state) {
    Ref<QVPivoraItem> found;
    root->FindItem(WideText(u"last"), found.put());
    benchmark::DoNotOptimize(found.get());
  }
}
BENCHMARK(BM_FindLastItem)->Unit(benchmark::kMillisecond);

// Collects the direct items of the top-level groups, 300,000 raw pointers that stay valid while
// root holds the tree.
std::vector<QVPivoraItem*> allItems(QVPivora* root) {
  std::vector<QVPivoraItem*> items;
  for (const auto& group : root->groups()->members())
    for (const auto& item : group->items()->members()) items.push_back(item.get());
  return items;
}

// Alternating captions so that every put stores a new value.
void BM_SetCaptionTyped(benchmark::State& state) {
  Ref<QVPivora> root = buildTree();
  const std::vector<QVPivoraItem*> items = allItems(root.get());
  const WideText captions[2] = {WideText(u"Home"), WideText(u"Products")};
  int round = 0;
  for (auto _ : state) {
    // round++ & 1 alternates 0, 1, 0, … so each pass writes the other caption.
    const WideText& caption = captions[round++ & 1];
    for (QVPivoraItem* item : items) item->put_Caption(caption);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}
BENCHMARK(BM_SetCaptionTyped)->Unit(benchmark::kMillisecond);

void BM_SetCaptionByName(benchmark::State& state) {
  Ref<QVPivora> root = buildTree();
  const std::vector<QVPivoraItem*> items = allItems(root.get());
  const Variant captions[2] = {Variant::fromText(WideText(u"Home")), Variant::fromText(WideText(u"Products"))};
  int round = 0;
  for (auto _ : state) {
    const Variant args[] = {captions[round++ & 1]};
    for (QVPivoraItem* item : items) {
      std::int32_t dispid = 0;
      // The name lookup repeats for every item, so its cost is part of the late-bound figure.
      item->GetIDsOfNames(u"Caption", &dispid);
      item->Invoke(dispid, DISPATCH_PROPERTYPUT, args, nullptr);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}
BENCHMARK(BM_SetCaptionByName)->Unit(benchmark::kMillisecond);

void BM_SetIntegerByDispid(benchmark::State& state) {
  Ref<QVPivora> root = buildTree();
  const std::vector<QVPivoraItem*> items = allItems(root.get());
  int round = 0;
  for (auto _ : state) {
    // Alternates 0 and 1 so every pass stores a changed value, as the caption benchmarks do.
    const Variant args[] = {Variant::fromInt32(round++ & 1)};
    for (QVPivoraItem* item : items) item->Invoke(0x37, DISPATCH_PROPERTYPUT, args, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}
BENCHMARK(BM_SetIntegerByDispid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pivora

BENCHMARK_MAIN();
