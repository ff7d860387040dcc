#pragma once
// The root object of a loaded project, for the commands that call the
// model's generation and compile directly instead of through dispatch.
#include "model/objects/root.h"
#include "tools/commands/command.h"
#include "tools/core/project_file.h"

namespace pivora::cli {

// Loads `file` and hands out its root; reports the failure and gives null.
inline Ref<QVPivora> openMenu(const CommandContext& context, const std::string& file) {
  Ref<IDispatch> loaded;
  Failure failure;
  if (failed(openProject(file, loaded, failure))) {
    report(context, failure);
    return {};
  }
  return Ref<QVPivora>(dynamic_cast<QVPivora*>(loaded.get()));
}

}  // namespace pivora::cli
