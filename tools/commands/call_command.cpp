// pivora call FILE PATH: runs the operations on PATH and saves. A result
// that is a value (a generated text, a count) is printed; objects are not.
#include <ostream>

#include "tools/commands/command_support.h"
#include "tools/core/evaluator.h"
#include "tools/core/project_file.h"
#include "tools/core/value_text.h"

namespace pivora::cli {

int runCall(const CommandContext& context) {
  const std::string& file = context.args[0];
  const std::optional<Path> path = parsePathArgument(context, context.args[1]);
  if (!path) return kExitFailure;
  Ref<IDispatch> root;
  Failure failure;
  if (failed(openProject(file, root, failure))) return report(context, failure);
  Variant result;
  if (failed(evaluatePath(root.get(), *path, result, failure))) {
    failure.where = path->source;
    return report(context, failure);
  }
  std::string text;
  const bool printable = !result.isObject() && !result.isEmpty();
  if (printable && failed(formatValue(result, text, failure))) return report(context, failure);
  if (failed(saveProject(root.get(), file, failure))) return report(context, failure);
  if (printable) context.out << text << '\n';
  return kExitSuccess;
}

}  // namespace pivora::cli
