/*
 * Checks storedProjectPath: backslashes become forward slashes and one trailing separator is
 * dropped, while "/", an empty path and "." stay as typed.
 */
#include <gtest/gtest.h>

#include "studio/project_paths.h"

namespace pivora::studio {
namespace {

TEST(ProjectPaths, StoredWithForwardSlashesAndNoTrailingSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {".\\Compile\\", "./Compile"}, {"C:\\Project\\Images", "C:/Project/Images"},
      {"/srv/www/", "/srv/www"},     {"/srv/www//", "/srv/www/"},  // only one is removed
      {"/", "/"},                    {"", ""},
      {".", "."},
  };
  for (auto [typed, stored] : cases) EXPECT_EQ(storedProjectPath(typed), stored) << typed;
}

}  // namespace
}  // namespace pivora::studio
