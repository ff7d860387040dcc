#pragma once
// The compile: writes the loader script, the snippets file and one include
// script per browser family into the project's compile folder. The studio's
// Compile command and the unattended command-line compile both call it.
#include <string>
#include <string_view>

#include "model/objects/root.h"

namespace pivora {

enum class MessageIcon { Information, Warning, Error };

// How the compile reports to a person: the studio shows a status bar text and
// message boxes (captioned with the application's title); a command line
// prints them.
class CompileReporter {
 public:
  virtual ~CompileReporter() = default;
  // "Compiling..." when the files are about to be written, "Done" at the end.
  virtual void status(std::string_view text) = 0;
  virtual void message(std::string_view text, MessageIcon icon) = 0;
  // Interactive compiles only, when the project has no compile path: lets the
  // person fill in the project settings. The compile reads them again after.
  virtual void editProjectSettings() {}
};

struct CompileOptions {
  bool unattended = false;
  // The option "Display compile finished message".
  bool compileMessage = true;
};

enum class CompileResult {
  Written,      // every file was written
  WriteFailed,  // at least one file could not be written; the others were
  NotSaved,     // the project has never been saved; nothing written
  Stopped,      // no compile path, an unusable one, or a file name missing; nothing written
};

// `projectFile` is the saved project's path ("/" separated, UTF-8), empty
// for a project that was never saved. The generation switches are set for
// the compile and restored afterwards.
CompileResult compileProject(QVPivora& root, const std::string& projectFile, const CompileOptions& options,
                             CompileReporter& reporter);

// The folder the compile writes to: a stored "\" becomes "/", and a leading
// "." stands for the project file's folder. Empty when it cannot be resolved.
std::string resolveCompileFolder(std::string_view compilePath, const std::string& projectFile);

// False for a name that would leave the compile folder or name the folder
// itself: one holding a path separator, ".", "..", or nothing.
bool isPlainFileName(std::string_view name);

}  // namespace pivora
