// The code view's cost after one change: the server-side code for a
// 200-item menu in each language, and the whole code view page.
#include <benchmark/benchmark.h>

#include <string>

#include "studio/snippets/code_view_page.h"
#include "studio/snippets/server_code.h"

namespace {

using namespace pivora;
using namespace pivora::studio;

// Ten groups of twenty items, each with a caption, a link and an icon;
// every fifth item opens a nested group of three items.
Ref<QVPivora> makeMenu() {
  Ref<QVPivora> root = QVPivora::create();
  root->put_ZIndex(500);
  for (int g = 0; g < 10; ++g) {
    Ref<QVPivoraGroup> group;
    root->groups()->Add(Variant::missing(), group.put());
    group->put_Caption(WideText::fromUtf8("Group " + std::to_string(g)));
    for (int i = 0; i < 20; ++i) {
      Ref<QVPivoraItem> item;
      group->items()->Add(Variant::missing(), item.put());
      item->put_Caption(WideText::fromUtf8("Item \"" + std::to_string(i) + "\" <b>new</b>"));
      item->put_URL(WideText::fromUtf8("page" + std::to_string(i) + ".htm"));
      item->put_IconImage(WideText::fromUtf8("icon.gif"));
      if (i % 5 != 0) continue;
      Ref<QVPivoraGroup> nested;
      item->AddGroup(nested.put());
      for (int n = 0; n < 3; ++n) {
        Ref<QVPivoraItem> inner;
        nested->items()->Add(Variant::missing(), inner.put());
        inner->put_Caption(WideText::fromUtf8("Inner " + std::to_string(n)));
      }
    }
  }
  return root;
}

void BM_ServerCode(benchmark::State& state) {
  Ref<QVPivora> root = makeMenu();
  const auto language = static_cast<CodeLanguage>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(serverCode(*root, language, true));
}
BENCHMARK(BM_ServerCode)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_CodeViewPage(benchmark::State& state) {
  Ref<QVPivora> root = makeMenu();
  for (auto _ : state) {
    benchmark::DoNotOptimize(codeViewPage("Quorvel Pivora Studio", serverCode(*root, CodeLanguage::CSharp, true)));
  }
}
BENCHMARK(BM_CodeViewPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
