// The client script: one GenerateJavaScript call per family, with every
// optional popup function, the dragged and docked menu bar and the keyboard
// switched on. The script does not depend on the size of the menu, so the
// model is a bare root.
#include <benchmark/benchmark.h>

#include "generate/generators.h"
#include "model/objects/root.h"

namespace {

using namespace pivora;

void BM_ClientScript(benchmark::State& state) {
  installGenerators();
  Ref<QVPivora> root = QVPivora::create();
  auto& v = root->mutableValues();
  v.Effect = qvPivoraEffectScroll;
  v.ShadowEnabled = VARIANT_TRUE;
  v.ScrollEnabled = VARIANT_TRUE;
  v.InsertHandlers = VARIANT_TRUE;
  v.AccessorKeyCode = 77;
  const auto type = static_cast<std::int32_t>(state.range(0));
  std::size_t length = 0;
  for (auto _ : state) {
    WideText text;
    if (root->GenerateJavaScript(type, &text) != S_OK) state.SkipWithError("generation failed");
    length = text.view().size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["chars"] = static_cast<double>(length);
}
BENCHMARK(BM_ClientScript)
    ->Arg(qvPivoraGenerateIE6DHTML)
    ->Arg(qvPivoraGenerateIE10DHTML)
    ->Arg(qvPivoraGenerateMoz1DHTML)
    ->Arg(qvPivoraGenerateOp9DHTML)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
