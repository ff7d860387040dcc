#pragma once
// The studio's documents, preview and Compile command on the main window:
// the window side of DocumentHost (message boxes, file dialogs, title,
// status bar, File menu, page view) and the commands that reach them.
#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "generate/compile/compile.h"
#include "studio/document/document_host.h"
#include "studio/document/project_document.h"
#include "studio/preview/preview_writer.h"
#include "studio/snippets/code_view_page.h"

namespace pivora::studio {

class StudioApp;

// A message as one line on standard error, "caption: text", for the
// unattended compile where no one could answer a message box.
void writeMessageLine(QMessageBox::Icon icon, const QString& caption, const QString& text);

class StudioDocuments final : public DocumentHost {
 public:
  explicit StudioDocuments(StudioApp& app);
  ~StudioDocuments() override;

  // Opens the file argument of the command line, or starts a new document.
  HRESULT start(const QString& fileArgument);
  // The File commands (1 to 8) and Compile (20); false for any other.
  bool onCommand(int id);
  // The close request: false keeps the window open.
  bool close();
  // Writes the preview page, or the code view page while a language tab is
  // chosen, and shows it.
  void refreshPreview() override;
  void markDirty() { document_.markDirty(); }

  ProjectDocument& document() { return document_; }
  std::optional<CompileResult> lastCompile() const { return lastCompile_; }

  // Where people answer questions and pick files. Tests replace them.
  using QuestionSink = std::function<Answer(std::string_view text, bool withCancel)>;
  using OpenSink = std::function<std::optional<std::string>()>;
  using SaveSink = std::function<std::optional<SaveChoice>(const std::string& initialName)>;
  void setQuestionSink(QuestionSink sink) { questionSink_ = std::move(sink); }
  void setOpenSink(OpenSink sink) { openSink_ = std::move(sink); }
  void setSaveSink(SaveSink sink) { saveSink_ = std::move(sink); }

  // --- DocumentHost ---
  void showMessage(MessageKind kind, std::string_view text) override;
  Answer ask(std::string_view text, bool withCancel) override;
  std::optional<std::string> chooseFileToOpen(const std::vector<FileFilter>& filters) override;
  std::optional<SaveChoice> chooseFileToSave(const std::string& initialName,
                                             const std::vector<FileFilter>& filters) override;
  void setTitle(const std::string& title) override;
  void setStatusPart(int part, const std::string& text) override;
  void setWaitCursor(bool on) override;
  void installModel(const ModelRefs& model) override;
  void commitPendingEdit() override;
  void focusTree() override;
  void rebuildViews() override;
  void recentFilesChanged(const RecentFiles& files) override;
  RecentFiles& recentFiles() override;
  void deletePreviewPage() override;
  void postCloseRequest() override;

 private:
  ModelRefs currentModel() const;
  // The language of the chosen tab of the preview strip; null for "Display".
  const CodeLanguage* chosenCodeLanguage() const;
  void compile();

  StudioApp& app_;
  ProjectDocument document_;
  PreviewPage preview_;
  CodeViewPage codeView_;
  std::optional<CompileResult> lastCompile_;
  QuestionSink questionSink_;
  OpenSink openSink_;
  SaveSink saveSink_;
};

}  // namespace pivora::studio
