#pragma once
// The path rules of the grid's file and folder browsers: where the image and
// URL browsers start, their filters, and how a chosen file becomes a value.
#include <optional>
#include <string>
#include <string_view>

namespace pivora::studio::grid {

enum class LocalRoot { Images, Urls };

// The absolute folder of a local path setting: one starting with "." is taken
// relative to the project file's folder. Nothing when the setting is empty or
// the result is longer than 260 characters.
std::optional<std::string> localBrowsePath(std::string_view setting, std::string_view projectFile);

// Open-dialog filters (Qt form, ";;" between entries).
std::string localRootFilter(LocalRoot root, std::string_view patterns);
std::string fileBrowserFilter(std::string_view propertyName);

// The value for a file chosen below `local`: the rest of its path, starting
// with "/". Nothing when the file is not below the folder (compared ignoring
// case, as the stored paths come from Windows machines too).
std::optional<std::string> pathBelow(std::string_view local, std::string_view chosen);

// The message when the chosen file is outside the folder.
std::string_view notBelowMessage(LocalRoot root);
inline constexpr std::string_view kSaveProjectFirst =
    "You need to save your current project,\r\nbefore continuing with this feature.";

}  // namespace pivora::studio::grid
