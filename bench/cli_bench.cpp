// The command-line client on a large menu: the JSON dump of a tree of 300
// top-level groups of 100 items each (30,000 items), and evaluating one path
// into it by position and by caption.
#include <benchmark/benchmark.h>

#include <string>

#include "model/objects/root.h"
#include "tools/core/evaluator.h"
#include "tools/core/json_dump.h"
#include "tools/core/project_file.h"

namespace pivora::cli {
namespace {

// kGroups × kItemsPerGroup = 300 × 100 = 30,000 items, the count BM_DumpJson reports.
constexpr int kGroups = 300;
constexpr int kItemsPerGroup = 100;

// Each group is appended at the end (empty Variant position) and captioned "Group g"; each item
// gets "Item i" and /pages/g/i.html, so the last item is "Item 99" with /pages/299/99.html.
Ref<IDispatch> buildTree() {
  Ref<IDispatch> root = newProjectRoot();
  QVPivoraGroups* groups = static_cast<QVPivora*>(root.get())->groups();
  for (int g = 0; g < kGroups; ++g) {
    Ref<QVPivoraGroup> group;
    groups->Add(Variant(), group.put());
    group->put_Caption(WideText::fromUtf8("Group " + std::to_string(g)));
    for (int i = 0; i < kItemsPerGroup; ++i) {
      Ref<QVPivoraItem> item;
      group->items()->Add(Variant(), item.put());
      item->put_Caption(WideText::fromUtf8("Item " + std::to_string(i)));
      item->put_URL(WideText::fromUtf8("/pages/" + std::to_string(g) + "/" + std::to_string(i) + ".html"));
    }
  }
  return root;
}

// The function-local static builds the tree once, on first use, and every benchmark shares it, so
// construction is never timed.
const Ref<IDispatch>& tree() {
  static const Ref<IDispatch> root = buildTree();
  return root;
}

void BM_DumpJson(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string json;
    Failure failure;
    dumpJson(tree().get(), json, failure);
    // Kept from the last iteration and multiplied by the iteration count below for bytes per
    // second.
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["items"] = kGroups * kItemsPerGroup;
}
BENCHMARK(BM_DumpJson)->Unit(benchmark::kMillisecond);

void BM_EvaluatePath(benchmark::State& state, const char* text) {
  // The path is parsed once, before the timed loop, so only evaluatePath is measured.
  const Path path = *parsePath(text).result;
  for (auto _ : state) {
    Variant value;
    Failure failure;
    evaluatePath(tree().get(), path, value, failure);
    benchmark::DoNotOptimize(value);
  }
}
// Positions 299 and 99 are the last group and its last item; by_caption reaches the same item
// through the captions buildTree gave it.
BENCHMARK_CAPTURE(BM_EvaluatePath, by_position, "Groups(299).Items(99).Caption");
BENCHMARK_CAPTURE(BM_EvaluatePath, by_caption, "Groups(\"Group 299\").Items(\"Item 99\").Caption");

}  // namespace
}  // namespace pivora::cli

BENCHMARK_MAIN();
