// pivora get FILE PATH: prints the value at PATH; the file is not written.
#include <ostream>

#include "tools/commands/command_support.h"
#include "tools/core/evaluator.h"
#include "tools/core/project_file.h"
#include "tools/core/value_text.h"

namespace pivora::cli {

int runGet(const CommandContext& context) {
  const std::optional<Path> path = parsePathArgument(context, context.args[1]);
  if (!path) return kExitFailure;
  Ref<IDispatch> root;
  Failure failure;
  Variant value;
  std::string text;
  if (failed(openProject(context.args[0], root, failure)) ||
      failed(evaluatePath(root.get(), *path, value, failure)) ||
      failed(formatValue(value, text, failure))) {
    if (failure.where.empty()) failure.where = path->source;
    return report(context, failure);
  }
  context.out << text << '\n';
  return kExitSuccess;
}

}  // namespace pivora::cli
