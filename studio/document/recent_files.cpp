/*
 * Maintains the recent-file list and the File-menu entries built from it. Names compare
 * case-insensitively through Qt, and paths of host temporary files never enter the list.
 * withRecentFile puts a path first and drops other spellings of it. recentFileMenuEntries turns
 * the list into a leading separator and numbered entries.
 */
#include "studio/document/recent_files.h"

#include <QString>
#include <algorithm>

namespace pivora::studio {

namespace {
// The longest menu entry text.
constexpr std::size_t kMaxEntry = 260;

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

bool sameFileName(std::string_view a, std::string_view b) {
  return QString::compare(toQString(a), toQString(b), Qt::CaseInsensitive) == 0;
}

bool isHostTemporaryFile(std::string_view path) { return path.find("/Source_") != std::string_view::npos; }

std::string withSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

RecentFiles withRecentFile(const RecentFiles& files, const std::string& path) {
  if (path.empty() || isHostTemporaryFile(path)) return files;
  RecentFiles result;
  std::size_t n = 0;
  result[n++] = path;
  for (const std::string& old : files) {
    // Anything after the first empty entry is dropped, so the result has no gaps.
    if (old.empty()) break;  // an empty entry ends the list
    if (n == result.size()) break;
    // Example: {B, a.pvs, C, D} with "A.PVS" gives {A.PVS, B, C, D}. With four other entries, the
    // last one falls off.
    if (!sameFileName(old, path)) result[n++] = old;
  }
  return result;
}

std::vector<FileMenuEntry> recentFileMenuEntries(const RecentFiles& files) {
  std::vector<FileMenuEntry> menu;
  if (!files[0].empty()) {
    // The separator carries id 0, and each file gets command 5 + its index.
    menu.push_back({0, {}});
    for (int i = 0; i < kRecentFileSlots && !files[static_cast<std::size_t>(i)].empty(); ++i) {
      std::string text = "&" + std::to_string(i + 1) + " " + files[static_cast<std::size_t>(i)];
      if (text.size() > kMaxEntry) text.resize(kMaxEntry);
      menu.push_back({5 + i, std::move(text)});
    }
  }
  return menu;
}

}  // namespace pivora::studio
