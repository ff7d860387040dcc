// pivora edit FILE: reads `PATH = VALUE` and `PATH` lines from standard
// input and saves once, only when every line succeeded.
#include <istream>

#include "tools/commands/command_support.h"
#include "tools/core/evaluator.h"
#include "tools/core/project_file.h"

namespace pivora::cli {
namespace {

// A syntax error becomes an E_INVALIDARG failure. An empty parse result (a blank or # line)
// succeeds and does nothing. A line with a value is a set; any other line is evaluated as a call
// and its result dropped.
HRESULT runLine(IDispatch* root, const std::string& line, Failure& failure) {
  Parsed<std::optional<EditLine>> parsed = parseEditLine(line);
  if (!parsed) {
    failure = syntaxFailure(parsed.error, line);
    return failure.code;
  }
  const std::optional<EditLine>& edit = *parsed.result;
  if (!edit) return S_OK;  // blank or comment
  if (edit->value) return assignPath(root, edit->path, *edit->value, failure);
  Variant ignored;
  return evaluatePath(root, edit->path, ignored, failure);
}

}  // namespace

int runEdit(const CommandContext& context) {
  const std::string& file = context.args[0];
  Ref<IDispatch> root;
  Failure failure;
  if (failed(openProject(file, root, failure))) return report(context, failure);

  std::string line;
  for (int number = 1; std::getline(context.in, line); ++number) {
    // Drops a trailing carriage return, so CRLF input parses like LF input.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Stops at the first failing line. Earlier lines only changed the loaded copy, and the save is
    // never reached.
    if (failed(runLine(root.get(), line, failure))) {
      failure.where = "line " + std::to_string(number) + ": " + line;
      return report(context, failure);
    }
  }
  // bad() separates a read error from the normal end of input, which also ends the loop.
  if (context.in.bad()) {
    failure = failureFrom(E_FAIL, kClientSource, "Standard input could not be read.");
    return report(context, failure);
  }
  if (failed(saveProject(root.get(), file, failure))) return report(context, failure);
  return kExitSuccess;
}

}  // namespace pivora::cli
