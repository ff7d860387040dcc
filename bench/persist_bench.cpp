// The state file at the studio's limits: SaveState and LoadState of 3000
// top-level groups of 100 items each, against writing and reading the same
// number of bytes with plain buffered file I/O. Prints each time and the
// ratio to plain I/O once all have run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/objects/process_settings.h"
#include "model/objects/root.h"

namespace pivora {
namespace {

constexpr int kGroups = 3000;
constexpr int kItemsPerGroup = 100;

std::string benchFile(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string("pivora-bench-") + name)).string();
}

// Items with the texts a real menu has: a caption and a link.
Ref<QVPivora> buildTree() {
  setModelLimits(kStudioLimits);
  Ref<QVPivora> root = QVPivora::create();
  for (int g = 0; g < kGroups; ++g) {
    Ref<QVPivoraGroup> group;
    root->groups()->Add(Variant(), group.put());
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

Ref<QVPivora>& tree() {
  static Ref<QVPivora> root = buildTree();
  return root;
}

std::uintmax_t stateFileSize() {
  static const std::uintmax_t size = [] {
    const std::string path = benchFile("size.pvs");
    tree()->SaveState(WideText::fromUtf8(path));
    const std::uintmax_t bytes = std::filesystem::file_size(path);
    std::filesystem::remove(path);
    return bytes;
  }();
  return size;
}

// Seconds per iteration of each benchmark, for the ratios at the end.
std::map<std::string, double>& seconds() {
  static std::map<std::string, double> table;
  return table;
}

// `prepare` runs untimed before each timed `body`.
template <class Prepare, class Body>
void timed(benchmark::State& state, const char* name, Prepare prepare, Body body) {
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    body(state);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  seconds()[name] = total / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stateFileSize()));
}

void BM_SaveState(benchmark::State& state) {
  const WideText path = WideText::fromUtf8(benchFile("save.pvs"));
  timed(state, "SaveState", [] {}, [&](benchmark::State& s) {
    if (failed(tree()->SaveState(path))) s.SkipWithError("SaveState failed");
  });
}

void BM_LoadState(benchmark::State& state) {
  const std::string file = benchFile("load.pvs");
  tree()->SaveState(WideText::fromUtf8(file));
  const WideText path = WideText::fromUtf8(file);
  // Each load goes into a new root, as the studio opens a project; releasing
  // the previous tree is not part of the load.
  Ref<QVPivora> root;
  timed(state, "LoadState", [&] { root = QVPivora::create(); }, [&](benchmark::State& s) {
    if (failed(root->LoadState(path))) s.SkipWithError("LoadState failed");
  });
}

// The same bytes in 4 KiB blocks through stdio, synced like SaveState.
void BM_PlainWrite(benchmark::State& state) {
  const std::string path = benchFile("plain.bin");
  const std::vector<char> block(4096, 'x');
  timed(state, "PlainWrite", [] {}, [&](benchmark::State&) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    for (std::uintmax_t left = stateFileSize(); left > 0;) {
      const std::size_t piece = left < block.size() ? static_cast<std::size_t>(left) : block.size();
      std::fwrite(block.data(), 1, piece, file);
      left -= piece;
    }
    std::fflush(file);
    ::fsync(fileno(file));
    std::fclose(file);
  });
}

void BM_PlainRead(benchmark::State& state) {
  const std::string path = benchFile("plain.bin");
  std::vector<char> block(4096);
  timed(state, "PlainRead", [] {}, [&](benchmark::State&) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::size_t total = 0;
    while (const std::size_t got = std::fread(block.data(), 1, block.size(), file)) total += got;
    std::fclose(file);
    benchmark::DoNotOptimize(total);
  });
}

BENCHMARK(BM_SaveState)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadState)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pivora

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  auto& s = pivora::seconds();
  std::printf("\nstate file: %ju bytes, %d groups x %d items\n", pivora::stateFileSize(),
              pivora::kGroups, pivora::kItemsPerGroup);
  if (s.count("SaveState") && s.count("PlainWrite")) {
    std::printf("SaveState %.3f s, plain write %.3f s, ratio %.2f\n", s["SaveState"],
                s["PlainWrite"], s["SaveState"] / s["PlainWrite"]);
  }
  if (s.count("LoadState") && s.count("PlainRead")) {
    std::printf("LoadState %.3f s, plain read %.3f s, ratio %.2f\n", s["LoadState"], s["PlainRead"],
                s["LoadState"] / s["PlainRead"]);
  }
  for (const char* name : {"save.pvs", "load.pvs", "plain.bin"}) {
    std::filesystem::remove(pivora::benchFile(name));
  }
  return 0;
}
