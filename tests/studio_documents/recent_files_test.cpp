// The recent-file list and the File menu entries built from it.
#include <gtest/gtest.h>

#include "studio/document/recent_files.h"

namespace pivora::studio {
namespace {

// Each case runs withRecentFile on a starting list and one path, then compares the whole result.
// For example, "cut to four" adds /5 to /1../4, which gives /5,/1,/2,/3, so the oldest entry falls
// off.
TEST(RecentFiles, NewPathGoesFirstWithoutOtherSpellingsAndAtMostFour) {
  struct Case {
    const char* name;
    RecentFiles before;
    std::string path;
    RecentFiles after;
  };
  // In the empty-entry case "/3" is dropped too, because nothing after the first empty string is
  // kept. In the temporary-file case the list stays unchanged and the path is not added.
  const Case cases[] = {
      {"empty list", {}, "/p/a.pvs", {"/p/a.pvs"}},
      {"moved to the front", {"/p/b.pvs", "/p/a.pvs"}, "/p/a.pvs", {"/p/a.pvs", "/p/b.pvs"}},
      {"other letter case counts as the same",
       {"/P/B.PVS", "/p/A.pvs", "/p/c.pvs"},
       "/p/a.PVS",
       {"/p/a.PVS", "/P/B.PVS", "/p/c.pvs"}},
      {"non-ASCII letters fold too", {"/p/\xC3\x89t\xC3\xA9.pvs"}, "/p/\xC3\xA9t\xC3\xA9.pvs", {"/p/\xC3\xA9t\xC3\xA9.pvs"}},
      {"cut to four", {"/1", "/2", "/3", "/4"}, "/5", {"/5", "/1", "/2", "/3"}},
      {"an empty entry ends the list", {"/1", "", "/3"}, "/5", {"/5", "/1"}},
      {"a host's temporary file is never listed", {"/1"}, "/tmp/x/Source_0000abcd.pvs", {"/1"}},
  };
  for (const Case& c : cases) {
    // All cases share one assertion, so the trace labels any failure with the case name.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(withRecentFile(c.before, c.path), c.after);
  }
}

// An empty list gives no entries at all. Two files give a separator with id 0, then entries with
// ids 5 and 6 whose texts start "&1 " and "&2 ".
TEST(RecentFiles, MenuEntriesFollowASeparatorAndAreNumbered) {
  EXPECT_TRUE(recentFileMenuEntries({}).empty());
  // This path is longer than 260 characters, so the entry text is expected to be cut to exactly
  // 260 characters and still begin with "&2 /".
  const std::string longPath = "/" + std::string(300, 'd') + "/m.pvs";
  const std::vector<FileMenuEntry> entries = recentFileMenuEntries({"/a.pvs", longPath});
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].id, 0);
  EXPECT_EQ(entries[1].id, 5);
  EXPECT_EQ(entries[1].text, "&1 /a.pvs");
  EXPECT_EQ(entries[2].id, 6);
  EXPECT_EQ(entries[2].text.size(), 260u);
  EXPECT_EQ(entries[2].text.substr(0, 4), "&2 /");
  // The separator comes after the four fixed entries New, Open, Save and Save As, which matches
  // fileMenu().mid(4) in the window test.
  EXPECT_EQ(kRecentMenuPosition, 4);
}

TEST(RecentFiles, StoredBackslashesBecomeSlashes) {
  // The stored form may hold backslashes, and isHostTemporaryFile is checked on the converted
  // path.
  EXPECT_EQ(withSlashes("C:\\menus\\Source_1234abcd.pvs"), "C:/menus/Source_1234abcd.pvs");
  EXPECT_TRUE(isHostTemporaryFile(withSlashes("C:\\t\\Source_1234abcd.pvs")));
}

}  // namespace
}  // namespace pivora::studio
