#pragma once
// The Compile command (20, F7, the toolbar, and "/compile" on the command
// line): the compile procedure on the open project, reporting through the
// studio's status bar, message boxes and cursor.
#include <functional>

#include "generate/compile/compile.h"
#include "studio/document/project_document.h"

namespace pivora::studio {

struct CompileCommandOptions {
  bool unattended = false;
  bool compileMessage = true;  // "Display compile finished message"
  // Opens the project settings dialog when the compile path is empty.
  std::function<void()> editProjectSettings;
};

CompileResult runCompileCommand(ProjectDocument& document, DocumentHost& window,
                                const CompileCommandOptions& options);

}  // namespace pivora::studio
