// Tree edits on large menus: copying and pasting a group of 3000 items, and
// moving a group or an item (each move writes the subtree out and reads it
// back into a new object).
#include <benchmark/benchmark.h>

#include "model/objects/collection.h"
#include "model/objects/group.h"
#include "model/objects/item.h"
#include "model/objects/process_settings.h"
#include "model/objects/root.h"
#include "studio/tree_edit/tree_editor.h"

namespace {

using namespace pivora;
using namespace pivora::studio;

// Two root groups; the first holds `items` items, every tenth with a nested
// group of ten items.
Ref<QVPivora> bigMenu(int items) {
  setModelLimits(kStudioLimits);
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> group, other;
  root->groups()->Add(Variant(), group.put());
  root->groups()->Add(Variant(), other.put());
  for (int i = 0; i < items; ++i) {
    Ref<QVPivoraItem> item;
    group->items()->Add(Variant(), item.put());
    item->put_Caption(WideText(u"Entry"));
    if (i % 10) continue;
    Ref<QVPivoraGroup> nested;
    item->AddGroup(nested.put());
    for (int j = 0; j < 10; ++j) {
      Ref<QVPivoraItem> child;
      nested->items()->Add(Variant(), child.put());
    }
  }
  return root;
}

void BM_CopyAndPasteGroup(benchmark::State& state) {
  Ref<QVPivora> root = bigMenu(static_cast<int>(state.range(0)));
  TreeEditor editor(*root);
  for (auto _ : state) {
    Payload payload;
    editor.copy({NodeKind::Group, {0}}, payload);
    NodeAddress pasted;
    editor.paste({NodeKind::Root, {}}, payload, pasted);
    state.PauseTiming();
    editor.remove(pasted);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyAndPasteGroup)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_MoveGroupDownAndUp(benchmark::State& state) {
  Ref<QVPivora> root = bigMenu(static_cast<int>(state.range(0)));
  TreeEditor editor(*root);
  for (auto _ : state) {
    NodeAddress at;
    editor.move({NodeKind::Group, {0}}, +1, at);
    editor.move(at, -1, at);
  }
}
BENCHMARK(BM_MoveGroupDownAndUp)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_MoveItemInLargeGroup(benchmark::State& state) {
  Ref<QVPivora> root = bigMenu(3000);
  TreeEditor editor(*root);
  for (auto _ : state) {
    NodeAddress at;
    editor.move({NodeKind::Item, {0, 1500}}, +1, at);
    editor.move(at, -1, at);
  }
}
BENCHMARK(BM_MoveItemInLargeGroup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
