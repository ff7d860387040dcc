// The studio's start-up as a person waits for it: the whole process from
// start to the main window on screen (offscreen platform, the bundled
// example, a fresh settings folder), and the two pieces of start-up that grow
// with the project or the window: building the Objects tree and laying out
// the panes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "studio/main_layout.h"
#include "model/objects/process_settings.h"
#include "studio/model_tree.h"

namespace {

using namespace pivora;

void BM_StartToMainWindowShown(benchmark::State& state) {
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("pivora-bench-config-" + std::to_string(::getpid()));
  std::filesystem::create_directories(config);
  const std::string command = "XDG_CONFIG_HOME=" + config.string() +
                              " QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 PIVORA_SHOWN_EXIT=- " +
                              PIVORA_STUDIO_PROGRAM " " PIVORA_EXAMPLE_PROJECT " 2>/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("the studio did not start");
  std::filesystem::remove_all(config);
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// 300 groups of ten items, every tenth item with a nested group of five.
Ref<QVPivora> largeMenu() {
  setModelLimits(kStudioLimits);
  Ref<QVPivora> root = QVPivora::create();
  for (int g = 0; g < 300; ++g) {
    Ref<QVPivoraGroup> group;
    root->groups()->Add(Variant(), group.put());
    group->put_Caption(WideText::fromUtf8("Group " + std::to_string(g)));
    for (int i = 0; i < 10; ++i) {
      Ref<QVPivoraItem> item;
      group->items()->Add(Variant(), item.put());
      item->put_Caption(WideText::fromUtf8("Item " + std::to_string(i)));
      if (i != 9) continue;
      Ref<QVPivoraGroup> nested;
      item->AddGroup(nested.put());
      for (int n = 0; n < 5; ++n) {
        Ref<QVPivoraItem> leaf;
        nested->items()->Add(Variant(), leaf.put());
      }
    }
  }
  return root;
}

void BM_BuildModelTree(benchmark::State& state) {
  const Ref<QVPivora> root = largeMenu();
  for (auto _ : state) benchmark::DoNotOptimize(studio::buildModelTree(*root, u"Pivora"));
}
BENCHMARK(BM_BuildModelTree)->Unit(benchmark::kMicrosecond);

void BM_MainLayout(benchmark::State& state) {
  const ui::AppSettings settings;
  int width = 640;
  for (auto _ : state) {
    benchmark::DoNotOptimize(studio::computeLayout({width, 480, 13, &settings}));
    width = width == 1600 ? 640 : width + 1;
  }
}
BENCHMARK(BM_MainLayout);

}  // namespace

BENCHMARK_MAIN();
