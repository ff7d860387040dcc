#pragma once
// The commands of the `pivora` program: one table, one small file per
// command. A new command is a new file and a new row in command_table.cpp.
#include <iosfwd>
#include <span>
#include <string>

#include "tools/core/failure.h"

namespace pivora::cli {

// Exit codes of the program.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // the operation failed; nothing was saved
inline constexpr int kExitUsage = 2;    // the command line itself was wrong

// An argCount for commands with optional arguments: at least one, and the
// command checks the rest itself.
inline constexpr std::size_t kCheckedByCommand = static_cast<std::size_t>(-1);

struct CommandContext {
  std::span<const std::string> args;  // the arguments after the command's name
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

struct Command {
  const char* name;
  const char* usage;    // the arguments, as shown in the help: "FILE PATH"
  std::size_t argCount;  // how many arguments it takes, or kCheckedByCommand
  const char* summary;
  int (*run)(const CommandContext& context);
};

// Writes the failure line to standard error; returns kExitFailure.
int report(const CommandContext& context, const Failure& failure);

// Runs the whole command line (without the program name).
int runCommandLine(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

int runNew(const CommandContext& context);
int runGet(const CommandContext& context);
int runSet(const CommandContext& context);
int runCall(const CommandContext& context);
int runEdit(const CommandContext& context);
int runDump(const CommandContext& context);
int runGenerate(const CommandContext& context);
int runCompile(const CommandContext& context);

}  // namespace pivora::cli
