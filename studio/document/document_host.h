#pragma once
// What the project document needs from the window around it: message boxes,
// the file dialogs, the title and status bar, and the views it rebuilds. The
// studio implements it over its main window; tests implement it with
// answers given in advance.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/base/unknown.h"
#include "model/objects/internal.h"
#include "model/objects/root.h"

namespace pivora::studio {

// The three references the studio holds to one menu model.
struct ModelRefs {
  Ref<IUnknown> hosted;
  Ref<QVPivora> root;
  Ref<IQVPivoraInternal> internal;
};

enum class Answer { Yes, No, Cancel };
enum class MessageKind { Error, Warning, Information };

// A file dialog's filters as description and pattern pairs.
struct FileFilter {
  std::string_view description;
  std::string_view pattern;
};

struct SaveChoice {
  std::string path;
  int filterIndex = 0;  // zero-based
};

inline constexpr int kRecentFileSlots = 4;
using RecentFiles = std::array<std::string, kRecentFileSlots>;

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;

  // Message boxes with the application title as caption.
  virtual void showMessage(MessageKind kind, std::string_view text) = 0;
  // A warning-icon question with Yes and No, plus Cancel when asked.
  virtual Answer ask(std::string_view text, bool withCancel) = 0;
  virtual std::optional<std::string> chooseFileToOpen(const std::vector<FileFilter>& filters) = 0;
  virtual std::optional<SaveChoice> chooseFileToSave(const std::string& initialName,
                                                     const std::vector<FileFilter>& filters) = 0;

  virtual void setTitle(const std::string& title) = 0;
  // Status bar part 1 (0 is the command description part).
  virtual void setStatusPart(int part, const std::string& text) = 0;
  virtual void setWaitCursor(bool on) = 0;

  // The model changed hands: the studio hosts the new one and drops the old.
  virtual void installModel(const ModelRefs& model) = 0;
  // Ends an edit in the property grid so that it reaches the model.
  virtual void commitPendingEdit() = 0;
  virtual void focusTree() = 0;
  // Hides the value editor, rebuilds the tree and the grid from the model.
  virtual void rebuildViews() = 0;
  virtual void recentFilesChanged(const RecentFiles& files) = 0;
  virtual RecentFiles& recentFiles() = 0;
  // Deletes the preview's temporary page / writes and shows it again.
  virtual void deletePreviewPage() = 0;
  virtual void refreshPreview() = 0;
  // Posts a close request to the main window.
  virtual void postCloseRequest() = 0;
};

// A hosting program that handed the studio its project (see host/).
class ProjectHost {
 public:
  virtual ~ProjectHost() = default;
  // True when the host confirmed that it took the saved file over.
  virtual bool notifySaved() = 0;
  // Tells the host the studio no longer edits its project.
  virtual void detach() = 0;
};

}  // namespace pivora::studio
