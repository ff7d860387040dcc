/*
 * Turns the grid's browse settings into usable paths and dialog filters, and maps a chosen file
 * back to a stored value. Paths are first normalised to forward slashes, so settings and dialog
 * results written in Windows form compare and combine with the rest. localBrowsePath gives the
 * folder a browser starts in. pathBelow later cuts that same folder off the front of the chosen
 * file to get the value.
 */
#include "studio/grid/browse_paths.h"

#include <algorithm>
#include <cctype>

namespace pivora::studio::grid {

namespace {

constexpr std::size_t kMaxPath = 260;

std::string slashes(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

// Patterns are kept as the settings hold them ("*.gif;*.jpg"); the dialog
// wants them separated by spaces.
std::string qtPatterns(std::string_view patterns) {
  std::string out(patterns);
  std::replace(out.begin(), out.end(), ';', ' ');
  return out;
}

}  // namespace

std::optional<std::string> localBrowsePath(std::string_view setting, std::string_view projectFile) {
  if (setting.empty()) return std::nullopt;
  std::string path = slashes(setting);
  // Only the leading dot is replaced: setting ".\images" with project "C:\proj\a.pvp" gives
  // "C:/proj" + "/images". A project path without any slash leaves just "/images".
  if (path.front() == '.') {
    const std::string project = slashes(projectFile);
    const std::size_t slash = project.rfind('/');
    path = (slash == std::string::npos ? std::string() : project.substr(0, slash)) + path.substr(1);
  }
  if (path.size() > kMaxPath) return std::nullopt;
  return path;
}

std::string localRootFilter(LocalRoot root, std::string_view patterns) {
  // With no patterns there is no typed entry, only the catch-all.
  if (patterns.empty()) return "All Files (*.*)";
  const std::string kind = root == LocalRoot::Images ? "Image Files" : "URL Files";
  // "*.gif;*.jpg" for images gives "Image Files (*.gif *.jpg);;All Files (*.*)".
  return kind + " (" + qtPatterns(patterns) + ");;All Files (*.*)";
}

std::string fileBrowserFilter(std::string_view propertyName) {
  // Any property whose name contains "Icon" gets the icon filter; every other property gets the
  // wave filter.
  if (propertyName.find("Icon") != std::string_view::npos) return "Icon Files (*.ico);;All Files (*.*)";
  return "Wave Files (*.wav);;All Files (*.*)";
}

std::optional<std::string> pathBelow(std::string_view local, std::string_view chosen) {
  const std::string base = slashes(local), file = slashes(chosen);
  // Requiring the file to be strictly longer than the folder keeps the remainder non-empty, so
  // rest.front() below is always valid.
  if (file.size() <= base.size()) return std::nullopt;
  // The prefix is compared character by character with case ignored: "C:/Proj/images" matches the
  // start of "c:/proj/Images/a.gif", leaving "/a.gif".
  const bool same = std::equal(base.begin(), base.end(), file.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  if (!same) return std::nullopt;
  std::string rest = file.substr(base.size());
  // A folder given with its trailing separator keeps the value's leading one.
  if (!base.empty() && base.back() == '/') rest.insert(rest.begin(), '/');
  // "/images" must not take "/imagesold/a.gif" as its own.
  if (rest.front() != '/') return std::nullopt;
  return rest;
}

std::string_view notBelowMessage(LocalRoot root) {
  return root == LocalRoot::Images ? "File not in Local image path" : "File not in Local URL root path";
}

}  // namespace pivora::studio::grid
