// pivora dump FILE: the whole model as JSON on standard output.
#include <ostream>

#include "tools/commands/command_support.h"
#include "tools/core/json_dump.h"
#include "tools/core/project_file.h"

namespace pivora::cli {

int runDump(const CommandContext& context) {
  Ref<IDispatch> root;
  Failure failure;
  std::string json;
  if (failed(openProject(context.args[0], root, failure)) || failed(dumpJson(root.get(), json, failure)))
    return report(context, failure);
  context.out << json << '\n';
  return kExitSuccess;
}

}  // namespace pivora::cli
