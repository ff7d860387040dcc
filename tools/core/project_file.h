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

// Writes the state to a temporary file beside `path` (SaveState through
// dispatch) and then moves it over `path`, so a failed save leaves the old
// file exactly as it was. The file keeps its permissions; a symbolic link
// keeps pointing at the file it named.
HRESULT saveProject(IDispatch* root, const std::string& path, Failure& failure);

}  // namespace pivora::cli
