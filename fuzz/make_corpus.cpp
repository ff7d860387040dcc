// Writes the fuzzer's seed corpus: valid state files of several builds (the
// older layouts through the tests' legacy writer, the current one through the
// model itself). Usage: pivora_make_corpus FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "model/objects/root.h"
#include "model/persist/memory_stream.h"
#include "model/persist/state_file.h"
#include "tests/persist/legacy_state_file.h"

namespace {

// This writes in place, without the temporary file. Success is judged by the stream state right
// after the write.
bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A small tree with a nested group, texts of every kind and user data.
std::string currentBuildFile() {
  using namespace pivora;
  // The call results are discarded, so the seed is whatever tree these calls produce.
  Ref<QVPivora> root = QVPivora::create();
  (void)root->put_Name(WideText::fromUtf8("Menu2"));
  (void)root->put_BackgroundImage(WideText::fromUtf8(""));
  for (int g = 0; g < 2; ++g) {
    Ref<QVPivoraGroup> group;
    (void)root->groups()->Add(Variant(), group.put());
    (void)group->put_Caption(WideText::fromUtf8(g ? "Caf\xc3\xa9" : "File"));
    (void)group->put_UserData(Variant::fromText(WideText::fromUtf8("data")));
    for (int i = 0; i < 2; ++i) {
      Ref<QVPivoraItem> item;
      (void)group->items()->Add(Variant(), item.put());
      (void)item->put_Caption(WideText::fromUtf8("Item"));
      (void)item->put_URL(WideText::fromUtf8("http://example.com/"));
      // Only the first item of each group gets a nested group holding one item. That gives a
      // second level of groups under both top groups.
      if (i == 0) {
        Ref<QVPivoraGroup> nested;
        (void)item->AddGroup(nested.put());
        Ref<QVPivoraItem> inner;
        (void)nested->items()->Add(Variant(), inner.put());
      }
    }
  }
  Ref<MemoryStream> out = MemoryStream::create();
  (void)saveStateTo(*root, out.get());
  return out->bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  using pivora::testing::LegacyGroup;
  pivora::testing::LegacyTree tree;
  // The legacy tree has two top groups, and the first holds a subgroup.
  tree.groups = {LegacyGroup{"Root_0", 2, {LegacyGroup{"Sub", 1, {}}}}, LegacyGroup{"Root_1", 1, {}}};
  tree.idCounter = 2;
  bool ok = true;
  for (int build : {42, 43, 50, 52, 55, 58, 63, 64, 65, 66, 70, 71, 78, 79, 83, 84, 85, 87, 91, 94,
                    97, 98, 100}) {
    // Builds below 60 use the oldest tag form. For example, build 58 gives true and build 63 gives
    // false.
    const bool oldestTags = build < 60;
    // The call comes before `&& ok`, so every build is still written after an earlier file fails.
    ok = writeFile(folder + "/build" + std::to_string(build) + ".pvs",
                   pivora::testing::legacyStateFile(build, tree, oldestTags)) &&
         ok;
  }
  ok = writeFile(folder + "/current.pvs", currentBuildFile()) && ok;
  // The exit code is 0 when every file was written, 1 when any write failed, and 2 on a usage
  // error.
  return ok ? 0 : 1;
}
