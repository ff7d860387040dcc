// The property grid's rows: building them for the root object (the largest
// property list) in both views, and one committed value with the
// applicability check of every row that follows it.
#include <benchmark/benchmark.h>

#include "model/objects/root.h"
#include "studio/grid/property_grid.h"

namespace {

using pivora::QVPivora;
using pivora::studio::grid::PropertyGrid;

void BM_RootRows(benchmark::State& state) {
  auto root = QVPivora::create();
  PropertyGrid grid;
  grid.options().categorized = state.range(0) != 0;
  for (auto _ : state) {
    grid.show(root.get(), root.get());
    benchmark::DoNotOptimize(grid.rows().data());
  }
  state.counters["rows"] = static_cast<double>(grid.rows().size());
}
BENCHMARK(BM_RootRows)->Arg(0)->Arg(1);

void BM_CommitValue(benchmark::State& state) {
  auto root = QVPivora::create();
  PropertyGrid grid;
  grid.show(root.get(), root.get());
  const auto row = static_cast<std::size_t>(grid.find(u"ZIndex"));
  int n = 0;
  for (auto _ : state) {
    const std::u16string text = (++n & 1) ? u"5" : u"6";
    benchmark::DoNotOptimize(grid.commit(row, text));
  }
}
BENCHMARK(BM_CommitValue);

}  // namespace

BENCHMARK_MAIN();
