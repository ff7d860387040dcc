// Generation speed on a large menu: 3000 groups of 10 items with icons, and
// a nested group of 5 items under every fifth item. Reports the output rate
// (bytes of the generated UTF-16 text per second) and, at the end, its ratio
// to memcpy of the same number of bytes measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generate/generators.h"
#include "model/objects/process_settings.h"
#include "model/objects/root.h"

namespace {

using namespace pivora;

Text T(const std::string& s) { return Text::fromBytes(s); }

void fillItem(QVPivoraItem& item, const std::string& name) {
  auto& v = item.mutableValues();
  v.Caption = T("Item " + name);
  v.URL = T("/pages/" + name + ".htm");
  v.IconImage = T("icons/" + name + ".gif");
  v.SelectedIconImage = T("icons/" + name + "_on.gif");
  v.IconWidth = 16;
  v.IconHeight = 16;
  v.IconPaddingRight = 4;
  v.StatusBar = T("Open " + name);
}

Ref<QVPivora> largeMenu() {
  setModelLimits(kStudioLimits);
  Ref<QVPivora> root = QVPivora::create();
  root->mutableValues().ClearPixelImage = T("clear.gif");
  root->mutableValues().PopupIcon = T("arrow.gif");
  root->mutableProjectSettings().ServerImagePath = T("/img/");
  for (int g = 0; g < 3000; ++g) {
    Ref<QVPivoraGroup> group;
    root->groups()->Add(Variant::missing(), group.put());
    group->mutableValues().ID = T("G" + std::to_string(g));
    group->mutableValues().Caption = T("Group " + std::to_string(g));
    for (int i = 0; i < 10; ++i) {
      Ref<QVPivoraItem> item;
      group->items()->Add(Variant::missing(), item.put());
      fillItem(*item, std::to_string(g) + "_" + std::to_string(i));
      if (i % 5 == 4) {
        Ref<QVPivoraGroup> nested;
        item->AddGroup(nested.put());
        for (int n = 0; n < 5; ++n) {
          Ref<QVPivoraItem> sub;
          nested->items()->Add(Variant::missing(), sub.put());
          fillItem(*sub, std::to_string(g) + "_" + std::to_string(i) + "_" + std::to_string(n));
        }
      }
    }
  }
  return root;
}

QVPivora& menu() {
  static Ref<QVPivora> root = [] {
    installGenerators();
    return largeMenu();
  }();
  return *root;
}

std::size_t gMarkupBytes = 0;

void BM_Markup(benchmark::State& state) {
  QVPivora& root = menu();
  const auto type = static_cast<std::int32_t>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    WideText text;
    if (failed(root.GeneratePivora(type, &text))) state.SkipWithError("generation failed");
    bytes = text.size() * sizeof(char16_t);
    benchmark::DoNotOptimize(text);
  }
  if (type == qvPivoraGenerateIE6DHTML) gMarkupBytes = bytes;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_Markup)->Arg(qvPivoraGenerateIE6DHTML)->Arg(qvPivoraGenerateMoz1DHTML)->Unit(benchmark::kMillisecond);

void BM_StyleSheet(benchmark::State& state) {
  QVPivora& root = menu();
  std::size_t bytes = 0;
  for (auto _ : state) {
    WideText text;
    root.GenerateStyleSheet(&text);
    bytes = text.size() * sizeof(char16_t);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_StyleSheet);

// The same number of bytes as the IE markup, copied once per iteration into
// a fresh (uninitialised) buffer, as the generator writes into fresh memory.
void BM_MemcpyOfMarkupSize(benchmark::State& state) {
  const std::size_t bytes = gMarkupBytes ? gMarkupBytes : 1;
  const std::vector<char> source(bytes, 'x');
  for (auto _ : state) {
    const std::unique_ptr<char[]> target(new char[bytes]);
    std::memcpy(target.get(), source.data(), bytes);
    benchmark::DoNotOptimize(target.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyOfMarkupSize)->Unit(benchmark::kMillisecond);

// Prints as usual and remembers each run's rate for the ratio at the end.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto it = run.counters.find("bytes_per_second");
      if (it != run.counters.end()) rates[run.benchmark_name()] = it->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double memcpyRate = reporter.rates["BM_MemcpyOfMarkupSize"];
  for (const auto& [name, rate] : reporter.rates) {
    if (name.starts_with("BM_Markup") && memcpyRate > 0) {
      std::printf("%s: %.0f MB/s, %.1f%% of memcpy (%.0f MB/s)\n", name.c_str(), rate / 1e6,
                  100.0 * rate / memcpyRate, memcpyRate / 1e6);
    }
  }
  benchmark::Shutdown();
  return 0;
}
