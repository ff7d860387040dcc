#pragma once
// Helpers of the persistence tests: saving and loading through memory, and
// a temporary folder that is removed afterwards (the model tests' fixture
// adds groups, items and nested groups).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/objects/root.h"
#include "model/persist/memory_stream.h"
#include "model/persist/state_file.h"
#include "tests/model/model_fixture.h"

namespace pivora::testing {

inline std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

inline std::string saveState(QVPivora& root) {
  Ref<MemoryStream> stream = MemoryStream::create();
  EXPECT_EQ(saveStateTo(root, stream.get()), S_OK);
  return stream->bytes();
}

inline HRESULT loadState(QVPivora& root, const std::string& bytes) {
  Ref<MemoryStream> stream = MemoryStream::create(bytes);
  return loadStateFrom(root, stream.get());
}

// A root loaded from `bytes`, which must load.
inline Ref<QVPivora> loadedRoot(const std::string& bytes) {
  Ref<QVPivora> root = QVPivora::create();
  EXPECT_EQ(loadState(*root, bytes), S_OK);
  return root;
}

// A fresh folder under the system's temporary folder.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pivora-persist-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace pivora::testing
