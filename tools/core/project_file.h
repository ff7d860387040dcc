#pragma once
// A project's state file as the command-line client uses it: loaded into a
// fresh root for one command, and saved only when the command succeeded.
#include <string>

#include "model/base/dispatch.h"
#include "tools/core/failure.h"

namespace pivora::cli {

// A new root with the studio's size limits, so that every project the studio
// can write can be loaded, edited and saved here.
Ref<IDispatch> newProjectRoot();

// Loads the state file at `path` into a new root (LoadState through dispatch).
HRESULT openProject(const std::string& path, Ref<IDispatch>& root, Failure& failure);

// Saves the state to `path` (SaveState through dispatch). The model writes a
// new file beside it that replaces the old one only once complete, so a
// failed save leaves the old file as it was.
HRESULT saveProject(IDispatch* root, const std::string& path, Failure& failure);

}  // namespace pivora::cli
