// pivora set FILE PATH VALUE: sets one property and saves.
#include "tools/commands/command_support.h"
#include "tools/core/evaluator.h"
#include "tools/core/project_file.h"

namespace pivora::cli {

int runSet(const CommandContext& context) {
  const std::string& file = context.args[0];
  const std::optional<Path> path = parsePathArgument(context, context.args[1]);
  if (!path) return kExitFailure;
  const std::string& valueText = context.args[2];
  Parsed<Value> value = parseValue(valueText);
  // PATH and VALUE are both parsed before the file is opened, so a syntax error never loads or
  // writes the project.
  if (!value) return report(context, syntaxFailure(value.error, valueText));

  Ref<IDispatch> root;
  Failure failure;
  if (failed(openProject(file, root, failure))) return report(context, failure);
  if (failed(assignPath(root.get(), *path, *value.result, failure))) {
    // Reports the whole assignment as typed, such as "MenuBar.BorderSize = 5", and nothing is
    // saved.
    failure.where = path->source + " = " + valueText;
    return report(context, failure);
  }
  if (failed(saveProject(root.get(), file, failure))) return report(context, failure);
  return kExitSuccess;
}

}  // namespace pivora::cli
