/*
 * Turns backslashes into forward slashes and drops one trailing slash, leaving a lone "/" intact.
 */
#include "studio/project_paths.h"

#include <algorithm>

namespace pivora::studio {

std::string storedProjectPath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace pivora::studio
