// The command table and the program's help.
#include <array>
#include <ostream>
#include <string_view>

#include "tools/commands/command.h"

namespace pivora::cli {
namespace {

// Rows are searched in this order by runCommandLine and listed in this order by the help, so names
// must be distinct. argCount counts the arguments after the name: "call" with 2 takes FILE and
// PATH.
constexpr std::array kCommands = {
    Command{"new", "FILE", 1, "Create FILE holding a new menu (an existing file is never overwritten).", runNew},
    Command{"get", "FILE PATH", 2, "Print the value at PATH (an object prints as JSON).", runGet},
    Command{"set", "FILE PATH VALUE", 3, "Set the property at PATH to VALUE and save.", runSet},
    Command{"call", "FILE PATH", 2, "Run the operations on PATH and save; print a non-object result.", runCall},
    Command{"edit", "FILE", 1, "Run the lines of standard input and save once, if all succeeded.", runEdit},
    Command{"dump", "FILE", 1, "Print the whole menu as JSON.", runDump},
    Command{"generate", "FILE KIND [TYPE] [OPTIONS]", kCheckedByCommand, "Print a generated text (see GENERATE).", runGenerate},
    Command{"compile", "FILE", 1, "Compile the project into its compile folder.", runCompile},
};

// The raw text begins with a newline, so one blank line separates it from the command list.
constexpr std::string_view kHelpDetails = R"(
PATH
  Member names separated by dots, resolved by name through the object
  model's dispatch interfaces, case-insensitively:
    MenuBar.DisplayMode   ItemFont.Family   FindGroup("File").Caption
  A member may take arguments in parentheses: integers, or double-quoted
  texts with the escapes \" \\ \n \r \t. Arguments after a property apply
  to its default member, so Groups(0) is Groups.Item(0):
    Groups.Add()   Groups.Add(0)   Groups.Remove("Root_1")   Groups.Clear()
    Groups(0).Items.Add()   Groups(0).Items(1).AddGroup()
  A collection index is a position from 0, or a text matched against the
  members' Caption and then their ID.

VALUE
  The text given is converted to the property's type by the object model:
  "3" for integers, True, False, -1 or 0 for booleans. The bare word null
  sets a text to absent (no value at all, which reads as the empty text); a
  double-quoted VALUE is read with the escapes above, so "null" is the
  four-letter text and "" the empty text.

EDIT LINES
  Each line of standard input is either PATH = VALUE (a set) or PATH (a
  call). Blank lines and lines starting with # are skipped. The lines run in
  order on the loaded menu; the file is saved once at the end, and not at
  all if any line fails.

JSON
  dump prints every property of every object by name, in the order of the
  object model's interfaces: the root with its Groups array, each group with
  its Items array, each item with its nested Group (or null), ItemFont,
  ButtonFont and MenuBar. Booleans are true or false, absent texts null.

ERRORS
  A failure prints one line on standard error and exits with status 1:
    pivora: 0x80029C42 QVPivoraMenuBar: The property value is not valid. (at MenuBar.BorderSize = 5)
  with the status code, the object kind that reported it (or "pivora") and
  its description. The file is never written after a failure; a save goes
  through a temporary file, so the file is either the old one or the new
  one. A wrong command line exits with status 2.

GENERATE
  KIND is markup, stylesheet, script, include, onload, onresize or detect
  (the browser type found in the user agent, -1 for none). TYPE is the
  generate type, 0 to 14 (default 0). Options: --preview, --design and
  --compile-mode turn the generation switches on; --user-agent TEXT sets
  the user agent that selects the browser. The text is printed as generated.

COMPILE
  compile writes the loader, the snippets file and the ten per-browser
  include scripts into the project's compile folder, printing "Compiling..."
  and "Done"; a file that cannot be written is reported and exits with 1.

LIMITS
  Projects are handled with the studio's limits: 3000 top-level groups,
  3000 items per group and nesting level 1000.
)";

// Writes the usage head, then one padded line per table row, then the detail sections.
void printHelp(std::ostream& out) {
  out << "Usage: pivora COMMAND ARGUMENTS\n"
         "       pivora --help\n\n"
         "A scripting client of the Quorvel Pivora menu object model.\n\n"
         "COMMANDS\n";
  for (const Command& command : kCommands) {
    const std::string head = std::string(command.name) + " " + command.usage;
    // Pads "name usage" to a 22-column field so that the summaries line up, or adds one space when
    // the head is longer. "call FILE PATH" is 14 characters and gets 8 spaces. "generate FILE KIND
    // [TYPE] [OPTIONS]" is 35 characters and gets 1.
    out << "  " << head << std::string(head.size() < 22 ? 22 - head.size() : 1, ' ') << command.summary
        << '\n';
  }
  out << kHelpDetails;
}

// Uses the same failure-line format as model failures, but exits with kExitUsage (2) and points to
// the help.
int usageError(std::ostream& err, const std::string& text) {
  err << formatFailureLine(failureFrom(E_INVALIDARG, kClientSource, text + " See pivora --help."))
      << '\n';
  return kExitUsage;
}

}  // namespace

int runCommandLine(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  if (args.empty()) return usageError(err, "No command given.");
  const std::string& name = args[0];
  // The help words are checked before the table, so a table row with one of these names would
  // never run.
  if (name == "--help" || name == "-h" || name == "help") {
    printHelp(out);
    return kExitSuccess;
  }
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    const bool countOk = command.argCount == kCheckedByCommand ? args.size() > 1 : args.size() - 1 == command.argCount;
    if (!countOk)
      return usageError(err, std::string("Usage: pivora ") + command.name + " " + command.usage + ".");
    // subspan(1) drops the name, so args[0] is FILE in every command.
    return command.run(CommandContext{args.subspan(1), in, out, err});
  }
  // Reached only when no row matched the name.
  return usageError(err, "Unknown command '" + name + "'.");
}

}  // namespace pivora::cli
