/*
 * Runs the compile procedure on the open project and routes its progress into the studio window.
 * runCompileCommand focuses the tree unless unattended, then passes the model root, the file name
 * and both options to compileProject together with a WindowReporter. The reporter writes status
 * text to status part 0 and holds a wait cursor from any status other than "Done" until the next
 * message or its own end. It maps message icons to message kinds and forwards the project-settings
 * request to the optional callback.
 */
#include "studio/document/compile_command.h"

namespace pivora::studio {

namespace {

class WindowReporter final : public CompileReporter {
 public:
  WindowReporter(DocumentHost& window, const CompileCommandOptions& options) : window_(window), options_(options) {}
  // Clears a wait cursor that is still set when the compile returns without a final message.
  ~WindowReporter() override {
    if (waiting_) window_.setWaitCursor(false);
  }
  WindowReporter(const WindowReporter&) = delete;
  WindowReporter& operator=(const WindowReporter&) = delete;

  void status(std::string_view text) override {
    window_.setStatusPart(0, std::string(text));
    // From "Compiling..." until the end the cursor shows the wait.
    if (!waiting_ && text != "Done") {
      window_.setWaitCursor(true);
      waiting_ = true;
    }
  }
  void message(std::string_view text, MessageIcon icon) override {
    if (waiting_) {
      window_.setWaitCursor(false);
      waiting_ = false;
    }
    const MessageKind kind = icon == MessageIcon::Error     ? MessageKind::Error
                             : icon == MessageIcon::Warning ? MessageKind::Warning
                                                            : MessageKind::Information;
    window_.showMessage(kind, text);
  }
  void editProjectSettings() override {
    if (options_.editProjectSettings) options_.editProjectSettings();
  }

 private:
  DocumentHost& window_;
  const CompileCommandOptions& options_;
  bool waiting_ = false;
};

}  // namespace

CompileResult runCompileCommand(ProjectDocument& document, DocumentHost& window,
                                const CompileCommandOptions& options) {
  if (!options.unattended) window.focusTree();
  WindowReporter reporter(window, options);
  return compileProject(*document.model().root, document.fileName(),
                        {.unattended = options.unattended, .compileMessage = options.compileMessage}, reporter);
}

}  // namespace pivora::studio
