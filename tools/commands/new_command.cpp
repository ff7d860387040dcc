// pivora new FILE: a state file holding a new root. An existing file is
// never overwritten, so a typo cannot wipe out a project.
#include <filesystem>

#include "tools/commands/command_support.h"
#include "tools/core/project_file.h"

namespace pivora::cli {

// The platform's "file exists" status.
constexpr HRESULT kFileExists = hr(0x80070050);

int runNew(const CommandContext& context) {
  const std::string& file = context.args[0];
  std::error_code error;
  if (std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found) {
    Failure failure = failureFrom(kFileExists, kClientSource, "The file already exists; new does not overwrite it.");
    failure.where = file;
    return report(context, failure);
  }
  Failure failure;
  if (failed(saveProject(newProjectRoot().get(), file, failure))) return report(context, failure);
  return kExitSuccess;
}

}  // namespace pivora::cli
