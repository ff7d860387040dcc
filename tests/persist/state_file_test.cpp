// LoadState and SaveState on real files: the codes, the error record, and a
// save that never destroys the previous file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/base/error_record.h"
#include "tests/persist/legacy_state_file.h"
#include "tests/persist/persist_test_support.h"

namespace pivora::testing {
namespace {

namespace fs = std::filesystem;

// Paths are built as UTF-8 std::string and converted here, because LoadState and SaveState take
// WideText names.
WideText name(const std::string& path) { return WideText::fromUtf8(path); }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file in binary. A file that cannot be opened yields an empty string, so a
  // comparison against saved bytes fails rather than throws.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
  // Truncates any earlier content, so each damaged case written in a loop fully replaces the one
  // before.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::size_t entriesIn(const std::string& folder) {
  // Counts the entries of one folder level; tests use it to prove that a save leaves no temporary
  // file beside the target.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Checks both halves of a state-file failure: the returned HRESULT, and the error record, which
// must exist and carry the same code with source "QVPivora".
void expectStateFileError(HRESULT code) {
  EXPECT_EQ(code, QV_E_STATE_FILE);
  const ErrorRecord* record = currentErrorRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->code, QV_E_STATE_FILE);
  EXPECT_EQ(record->source, "QVPivora");
}

// A root with a few groups, items and a nested group.
Ref<QVPivora> sampleRoot(int groups = 3) {
  // Builds three captioned items per group, and gives the first item of each group a nested group
  // with one item; the default call yields three groups, nine items and three nested groups.
  Ref<QVPivora> root = QVPivora::create();
  for (int g = 0; g < groups; ++g) {
    Ref<QVPivoraGroup> group = addGroup(root->groups());
    for (int i = 0; i < 3; ++i) {
      Ref<QVPivoraItem> item = addItem(group.get());
      EXPECT_EQ(item->put_Caption(WideText::fromUtf8("Item " + std::to_string(i))), S_OK);
      if (i == 0) addItem(addNested(item.get()).get());
    }
  }
  return root;
}

TEST(StateFile, SaveThenLoadGivesTheSameModelAndVersion) {
  TempFolder folder;
  Ref<QVPivora> root = sampleRoot();
  // A non-default HideTimer makes the round trip prove that values are stored, not only the
  // structure.
  ASSERT_EQ(root->put_HideTimer(999), S_OK);
  const std::string path = folder.file("menu.pvs");
  ASSERT_EQ(root->SaveState(name(path)), S_OK);
  // A successful save stamps the model with the current model version.
  EXPECT_EQ(root->fileVersion(), QVPivora::kModelVersion);
  EXPECT_TRUE(root->isDirty());  // a save leaves the dirty flags alone
  // The file holds exactly the bytes of the in-memory saveState stream.
  EXPECT_EQ(readFile(path), saveState(*root));

  Ref<QVPivora> loaded = QVPivora::create();
  ASSERT_EQ(loaded->LoadState(name(path)), S_OK);
  EXPECT_EQ(currentErrorRecord(), nullptr);
  EXPECT_EQ(loaded->values().HideTimer, 999);
  EXPECT_EQ(loaded->fileVersion(), QVPivora::kModelVersion);
  // Serializing the loaded model again and comparing it with the original checks the whole tree at
  // once.
  EXPECT_EQ(saveState(*loaded), saveState(*root));
  EXPECT_EQ(entriesIn(folder.path()), 1u);  // no temporary file is left behind
}

TEST(StateFile, NullNamesAreInvalidArguments) {
  Ref<QVPivora> root = QVPivora::create();
  // A default WideText is rejected as an invalid argument, unlike a name built from "", which
  // fails with the state-file code in MissingFilesAndFoldersFail.
  EXPECT_EQ(root->LoadState(WideText()), E_INVALIDARG);
  EXPECT_EQ(root->SaveState(WideText()), E_INVALIDARG);
}

TEST(StateFile, FileNamesAreUtf8) {
  TempFolder folder;
  // The name includes a multi-byte UTF-8 sequence; fs::u8path below looks for the same bytes on
  // disk.
  const std::string path = folder.file("men\xc3\xbc.pvs");
  Ref<QVPivora> root = QVPivora::create();
  ASSERT_EQ(root->SaveState(name(path)), S_OK);
  EXPECT_TRUE(fs::exists(fs::u8path(path)));
  EXPECT_EQ(root->LoadState(name(path)), S_OK);
}

// Every way a file can be unfit to load fails with the state-file code.
TEST(StateFile, DamagedFilesFailToLoad) {
  TempFolder folder;
  // One group keeps the file short, and every case below is derived from this valid stream.
  const std::string good = saveState(*sampleRoot(1));
  // Overwrites bytes in place without changing the length, so a patched case differs from a good
  // file only at the patched offset.
  auto patched = [&](std::size_t at, const std::string& bytes) {
    std::string copy = good;
    copy.replace(at, bytes.size(), bytes);
    return copy;
  };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"signature only, short", good.substr(0, 3)},
      {"wrong signature", patched(0, "\xE3")},
      {"wrong root tag", patched(4, "\x4F")},
      {"wrong item font tag", patched(14, "\x49")},
      {"text check wrong", patched(14 + 10 + 16 + 4, std::string(1, '\0'))},
      {"text longer than the file", patched(14 + 10 + 16, std::string("\xF0\xFF\xFF\x7F\x0F\x00\x00\x80", 8))},
      {"signature and nothing more", good.substr(0, 4)},
  };
  // Every case writes the same path and relies on writeFile truncating it.
  for (const Case& c : cases) {
    const std::string path = folder.file("damaged.pvs");
    writeFile(path, c.bytes);
    Ref<QVPivora> root = QVPivora::create();
    expectStateFileError(root->LoadState(name(path)));
    // A failed load leaves the file version at its default value.
    EXPECT_EQ(root->fileVersion(), QVPivora::Version{}) << c.what;
  }
}

// A file cut short anywhere fails, and never crashes.
TEST(StateFile, EveryTruncationFails) {
  const std::string good = saveState(*sampleRoot(2));
  // Every proper prefix, from zero bytes up to one byte short of the full stream, must fail with
  // E_FAIL.
  for (std::size_t length = 0; length < good.size(); ++length) {
    Ref<QVPivora> root = QVPivora::create();
    ASSERT_EQ(loadState(*root, good.substr(0, length)), E_FAIL) << "cut at " << length;
  }
}

TEST(StateFile, WrongSignatureLeavesTheModelUnchanged) {
  TempFolder folder;
  const std::string path = folder.file("other.pvs");
  std::string bytes = saveState(*sampleRoot(1));
  // Zeroes a byte within the first four, which the damaged-file cases treat as the signature, so
  // the loader rejects the file.
  bytes[3] = 0;
  writeFile(path, bytes);
  Ref<QVPivora> root = sampleRoot(2);
  const std::string before = saveState(*root);
  expectStateFileError(root->LoadState(name(path)));
  // The failed load leaves the larger existing tree byte-for-byte as it was.
  EXPECT_EQ(saveState(*root), before);
}

TEST(StateFile, MissingFilesAndFoldersFail) {
  TempFolder folder;
  Ref<QVPivora> root = QVPivora::create();
  expectStateFileError(root->LoadState(name(folder.file("missing.pvs"))));
  // A folder name and an empty name are refused like a missing file; saving into a folder that
  // does not exist fails the same way.
  expectStateFileError(root->LoadState(name(folder.path())));
  expectStateFileError(root->LoadState(name("")));
  expectStateFileError(root->SaveState(name(folder.file("no/such/folder.pvs"))));
  expectStateFileError(root->SaveState(name("")));
}

TEST(StateFile, TreesBeyondTheLimitsFailToLoad) {
  LimitsGuard limits;
  setModelLimits(kStudioLimits);
  LegacyTree tooMany;
  // 3001 top-level groups. After the pop_back below, 3000 of them load, which pins the group limit
  // between the two counts.
  tooMany.groups.assign(3001, LegacyGroup{"G", 0, {}});
  LegacyTree tooDeep;
  LegacyGroup* level = &tooDeep.groups.emplace_back(LegacyGroup{"L1", 1, {}});
  // Each step appends to the nested list of the deepest group, so level always points at the
  // newest group and the chain ends 1001 levels deep.
  for (int depth = 2; depth <= 1001; ++depth) {
    level = &level->nested.emplace_back(LegacyGroup{"L" + std::to_string(depth), 1, {}});
  }
  LegacyTree tooManyItems;
  // One group whose count field is 3001, the item-count counterpart of tooMany.
  tooManyItems.groups.push_back(LegacyGroup{"G", 3001, {}});

  TempFolder folder;
  for (const LegacyTree* tree : {&tooMany, &tooDeep, &tooManyItems}) {
    const std::string path = folder.file("big.pvs");
    writeFile(path, legacyStateFile(100, *tree));
    Ref<QVPivora> root = QVPivora::create();
    expectStateFileError(root->LoadState(name(path)));
  }
  // Just within the limits loads.
  tooMany.groups.pop_back();
  writeFile(folder.file("fits.pvs"), legacyStateFile(100, tooMany));
  Ref<QVPivora> root = QVPivora::create();
  EXPECT_EQ(root->LoadState(name(folder.file("fits.pvs"))), S_OK);
  EXPECT_EQ(root->groups()->count(), 3000);
}

// ---- a failed save keeps the previous file ----

class FailedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts from a one-group file saved through SaveState, and before_ keeps its
    // bytes.
    path_ = folder_.file("menu.pvs");
    ASSERT_EQ(sampleRoot(1)->SaveState(name(path_)), S_OK);
    before_ = readFile(path_);
  }
  void expectPreviousFileIntact() {
    EXPECT_EQ(readFile(path_), before_);
    // Exactly one entry means the target alone, with no temporary file left by the failed save.
    EXPECT_EQ(entriesIn(folder_.path()), 1u) << "a temporary file was left behind";
  }

  TempFolder folder_;
  std::string path_;
  std::string before_;
};

TEST_F(FailedSave, WhenTheTargetIsAFolder) {
  const std::string target = folder_.file("folder.pvs");
  fs::create_directory(target);
  // The content inside the folder shows that the failed save neither replaced the folder nor
  // emptied it.
  writeFile(target + "/inside", "x");
  Ref<QVPivora> root = sampleRoot(2);
  expectStateFileError(root->SaveState(name(target)));
  EXPECT_EQ(readFile(target + "/inside"), "x");
  // Unlike a successful save, a failed one does not set the file version.
  EXPECT_EQ(root->fileVersion(), QVPivora::Version{});
  // The folder is removed first because the intact check counts folder entries.
  fs::remove_all(target);
  expectPreviousFileIntact();
}

// The file system refuses to let the file grow past 300 bytes midway.
TEST_F(FailedSave, WhenAWriteFails) {
  // With SIGXFSZ ignored, a write past the file-size limit fails with an error instead of ending
  // the test process.
  struct sigaction ignore {}, previousAction {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previousAction), 0);
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  // Only the soft limit shrinks. A 20-group tree is expected to be longer than 300 bytes, so the
  // save fails partway through writing.
  small.rlim_cur = 300;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit and the handler are restored before any check, so a failing assertion cannot leave
  // them in place for later tests.
  const HRESULT code = sampleRoot(20)->SaveState(name(path_));
  ::setrlimit(RLIMIT_FSIZE, &previous);
  ::sigaction(SIGXFSZ, &previousAction, nullptr);
  expectStateFileError(code);
  expectPreviousFileIntact();
}

TEST_F(FailedSave, WhenTheFolderIsNotWritable) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  // Without write permission on the folder, no new file can be created there. The permission is
  // given back before the intact check.
  fs::permissions(folder_.path(), fs::perms::owner_write, fs::perm_options::remove);
  expectStateFileError(sampleRoot(2)->SaveState(name(path_)));
  fs::permissions(folder_.path(), fs::perms::owner_write, fs::perm_options::add);
  expectPreviousFileIntact();
}

TEST_F(FailedSave, WhenTheFileIsReadOnly) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  // The target itself is read-only while its folder stays writable, and the save must still refuse
  // it.
  fs::permissions(path_, fs::perms::owner_read);
  expectStateFileError(sampleRoot(2)->SaveState(name(path_)));
  expectPreviousFileIntact();
}

TEST(StateFile, SaveKeepsPermissionsAndFollowsLinks) {
  TempFolder folder;
  const std::string real = folder.file("real.pvs");
  ASSERT_EQ(sampleRoot(1)->SaveState(name(real)), S_OK);
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::string link = folder.file("link.pvs");
  fs::create_symlink(real, link);

  Ref<QVPivora> root = sampleRoot(2);
  ASSERT_EQ(root->SaveState(name(link)), S_OK);
  // The save writes through the link: the link stays a link and the real file gets the new bytes.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(readFile(real), saveState(*root));
  // The mode set above survives the save.
  EXPECT_EQ(fs::status(real).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Only the real file and the link remain, with no temporary file.
  EXPECT_EQ(entriesIn(folder.path()), 2u);
}

TEST(StateFile, SaveKeepsTheOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file away";
  TempFolder folder;
  const std::string path = folder.file("theirs.pvs");
  ASSERT_EQ(sampleRoot(1)->SaveState(name(path)), S_OK);
  // Gives the file to another uid and gid; the second save must keep them rather than take on the
  // superuser's.
  ASSERT_EQ(::chown(path.c_str(), 4321, 4321), 0);
  ASSERT_EQ(sampleRoot(2)->SaveState(name(path)), S_OK);
  struct stat saved {};
  ASSERT_EQ(::stat(path.c_str(), &saved), 0);
  EXPECT_EQ(saved.st_uid, 4321u);
  EXPECT_EQ(saved.st_gid, 4321u);
}

}  // namespace
}  // namespace pivora::testing
