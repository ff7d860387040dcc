#pragma once
// The recent-file list and the File menu built around it.
#include <string>
#include <string_view>
#include <vector>

#include "studio/document/document_host.h"

namespace pivora::studio {

// File names compare without regard to letter case.
bool sameFileName(std::string_view a, std::string_view b);
// A hosting program's temporary files carry "/Source_" in their path.
bool isHostTemporaryFile(std::string_view path);
// A stored Windows path ("\" separated) in the native form.
std::string withSlashes(std::string path);

// `path` first, then the old entries without any other spelling of it, four
// at most. A path of a host's temporary file leaves the list as it was.
RecentFiles withRecentFile(const RecentFiles& files, const std::string& path);

// The File menu holds six entries (New, Open..., Save, Save As..., a
// separator, Exit); the recent files go in at position 4: a separator, then
// one "&N path" entry per file with the commands 5 to 8. Empty for an empty
// list. id 0 is the separator.
inline constexpr int kRecentMenuPosition = 4;
struct FileMenuEntry {
  int id;
  std::string text;
};
std::vector<FileMenuEntry> recentFileMenuEntries(const RecentFiles& files);

}  // namespace pivora::studio
