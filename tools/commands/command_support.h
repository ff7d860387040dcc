#pragma once
// Steps that several commands share.
#include <optional>
#include <string>

#include "tools/commands/command.h"
#include "tools/core/path_syntax.h"

namespace pivora::cli {

// A syntax error as a failure line: E_INVALIDARG with the column.
Failure syntaxFailure(const SyntaxError& error, const std::string& text);

// Parses a PATH argument; reports a syntax error and gives nothing on failure.
std::optional<Path> parsePathArgument(const CommandContext& context, const std::string& text);

}  // namespace pivora::cli
