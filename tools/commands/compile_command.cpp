// pivora compile FILE: the unattended compile of a saved project. Prints the
// status texts on standard output and the messages on standard error; fails
// when a file could not be written or nothing could be compiled.
#include <ostream>

#include "generate/compile/compile.h"
#include "generate/generators.h"
#include "tools/commands/open_menu.h"

namespace pivora::cli {
namespace {

class PrintingReporter final : public CompileReporter {
 public:
  explicit PrintingReporter(const CommandContext& context) : context_(context) {}
  void status(std::string_view text) override { context_.out << text << '\n'; }
  void message(std::string_view text, MessageIcon icon) override {
    (icon == MessageIcon::Information ? context_.out : context_.err) << text << '\n';
  }

 private:
  const CommandContext& context_;
};

}  // namespace

int runCompile(const CommandContext& context) {
  const std::string& file = context.args[0];
  const Ref<QVPivora> root = openMenu(context, file);
  if (!root) return kExitFailure;
  installGenerators();
  PrintingReporter reporter(context);
  // The finished message is the studio's option; here "Done" reports the end.
  switch (compileProject(*root, file, {.unattended = true, .compileMessage = false}, reporter)) {
    case CompileResult::Written:
      return kExitSuccess;
    case CompileResult::WriteFailed:
      return kExitFailure;
    default: {
      Failure failure = failureFrom(E_FAIL, kClientSource,
                                    "Nothing was compiled: the project has no compile path, or a file name is missing.");
      failure.where = file;
      return report(context, failure);
    }
  }
}

}  // namespace pivora::cli
