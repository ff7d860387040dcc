// The preview's cost after one change: generating the pieces and writing
// the temporary page for a 200-item menu (goal: under 50 ms). And the
// unattended compile of the bundled example as a whole process.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "generate/generators.h"
#include "model/objects/internal.h"
#include "model/objects/process_settings.h"
#include "studio/preview/preview_writer.h"

namespace {

using namespace pivora;

// Two references to one model object: root for the typed interface, internal for design mode and
// the preview writer.
struct Menu {
  Ref<QVPivora> root;
  Ref<IQVPivoraInternal> internal;
};

// Ten groups of twenty items, each with a caption, a link and an icon.
Menu makeMenu() {
  // createModel yields an IUnknown; the raw pointer QueryInterface returns is adopted so its
  // reference is not added twice, and the internal interface is queried from the same object.
  Ref<IUnknown> object;
  createModel(object.put());
  void* out = nullptr;
  object->QueryInterface(IID_IQVPivora, &out);
  Menu menu{Ref<QVPivora>::adopt(static_cast<QVPivora*>(static_cast<IDispatch*>(out))),
            queryInterface<IQVPivoraInternal>(object.get(), IID_IQVPivoraInternal)};
  // Design mode is switched on before any group is added.
  menu.internal->SetDesignMode(1);
  for (int g = 0; g < 10; ++g) {
    Ref<QVPivoraGroup> group;
    menu.root->groups()->Add(Variant(), group.put());
    group->put_ID(WideText::fromUtf8("Group" + std::to_string(g)));
    group->put_Caption(WideText::fromUtf8("Group " + std::to_string(g)));
    for (int i = 0; i < 20; ++i) {
      Ref<QVPivoraItem> item;
      group->items()->Add(Variant(), item.put());
      item->put_Caption(WideText::fromUtf8("Item " + std::to_string(g) + "." + std::to_string(i)));
      item->put_URL(WideText::fromUtf8("/pages/" + std::to_string(g) + "/" + std::to_string(i) + ".htm"));
      item->put_IconImage(u"/icon.gif");
    }
  }
  return menu;
}

// A folder under the temp directory named by the process id, so concurrent runs do not share
// files; created if missing.
std::string scratchFolder() {
  const auto folder = std::filesystem::temp_directory_path() / ("preview_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder.string();
}

void BM_PreviewAfterChange(benchmark::State& state) {
  // The generators are registered before any page is written.
  installGenerators();
  Menu menu = makeMenu();
  const std::string folder = scratchFolder();
  studio::PreviewRequest request{folder + "/menu.pvs", folder + "/pivora-studio", "Quorvel Pivora Studio",
                                 "#ffffff", true};
  studio::PreviewPage page;
  // Group 5, item 10: an item in the middle of the 200.
  QVPivoraItem* item = menu.root->groups()->at(5)->items()->at(10);
  int n = 0;
  for (auto _ : state) {
    // ++n makes every caption new, so each iteration writes a changed menu.
    item->put_Caption(WideText::fromUtf8("Changed " + std::to_string(++n)));
    if (!page.write(*menu.root, *menu.internal, request)) state.SkipWithError("page not written");
  }
  // The size is read from the last page written, before remove deletes it.
  state.counters["page_bytes"] = static_cast<double>(std::filesystem::file_size(page.path()));
  page.remove();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreviewAfterChange)->Unit(benchmark::kMillisecond);

// `pivora-studio /compile` on the example with a compile folder beside it.
void BM_UnattendedCompileProcess(benchmark::State& state) {
  const std::string folder = scratchFolder();
  Ref<QVPivora> root = QVPivora::create();
  // If the example cannot be loaded the benchmark is skipped and no iteration runs.
  if (failed(root->LoadState(WideText::fromUtf8(PIVORA_EXAMPLE_PROJECT)))) {
    state.SkipWithError("example project not readable");
    return;
  }
  // A relative compile folder, saved with the copy in the scratch folder.
  root->put_LocalCompilePath(u"./Compile");
  root->SaveState(WideText::fromUtf8(folder + "/example.pvs"));
  // env -u drops the display variables so the studio runs without a display, and XDG_CONFIG_HOME
  // points its settings at the scratch folder; any nonzero exit status marks the run failed.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME=" + folder +
                              " " PIVORA_STUDIO_PROGRAM " /compile " + folder + "/example.pvs";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("compile failed");
  }
  std::filesystem::remove_all(folder);
}
// Real time and a fixed 10 iterations, since each iteration is a whole child process.
BENCHMARK(BM_UnattendedCompileProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
