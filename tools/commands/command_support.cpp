/*
 * Commands share these steps for turning parse errors into failure lines. parsePathArgument parses
 * PATH and, on a syntax error, builds an E_INVALIDARG failure with syntaxFailure and writes it
 * with report, so the caller only has to return kExitFailure.
 */
#include "tools/commands/command_support.h"

#include <ostream>

namespace pivora::cli {

int report(const CommandContext& context, const Failure& failure) {
  context.err << formatFailureLine(failure) << '\n';
  return kExitFailure;
}

Failure syntaxFailure(const SyntaxError& error, const std::string& text) {
  Failure failure = failureFrom(E_INVALIDARG, kClientSource,
                                "Syntax error at column " + std::to_string(error.column) + ": " +
                                    error.message + ".");
  failure.where = text;
  return failure;
}

std::optional<Path> parsePathArgument(const CommandContext& context, const std::string& text) {
  Parsed<Path> parsed = parsePath(text);
  if (!parsed) {
    report(context, syntaxFailure(parsed.error, text));
    return std::nullopt;
  }
  return std::move(parsed.result);
}

}  // namespace pivora::cli
