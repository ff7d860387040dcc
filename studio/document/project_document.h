#pragma once
// The project document around the menu model: New, Open, Save, Save As, the
// save prompt, the dirty flag and the title, the recent files, the upgrade
// question for old files, the XML form of the .NET edition and the hosting
// program's project. Plain C++; the window is reached through DocumentHost.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "studio/document/document_host.h"

namespace pivora::studio {

enum class DocumentFormat { State, Xml };

class ProjectDocument {
 public:
  using ModelFactory = std::function<HRESULT(IUnknown**)>;
  struct Options {
    bool dotNetEdition = false;
    bool compileMode = false;  // unattended: the recent files stay as they are
    std::string executablePath;
    std::string appTitle = "Quorvel Pivora Studio";
  };

  ProjectDocument(DocumentHost& host, Options options, ModelFactory factory);
  ~ProjectDocument();
  ProjectDocument(const ProjectDocument&) = delete;
  ProjectDocument& operator=(const ProjectDocument&) = delete;

  // --- Start-up. ---
  // Takes over the model the studio created at start-up.
  void adoptModel(ModelRefs model) { model_ = std::move(model); }
  // The hosting program of a hosted start, before the project is opened.
  void attachHost(std::unique_ptr<ProjectHost> host) { host_ = std::move(host); }
  // An empty path starts a new untitled document; otherwise the file is
  // opened ("Error reading from file" and E_FAIL when it cannot be).
  HRESULT start(const std::string& path);

  // --- The File commands. ---
  void newDocument();
  // The Open dialog.
  void openDocument();
  // Recent entry 0 to 3.
  void openRecent(int index);
  void save();
  void saveAs();
  // The close request: false when the window has to stay open.
  bool close();

  // Loads `path` into a fresh model and installs it on success; the open
  // document stays exactly as it was on failure. Shows nothing.
  HRESULT openFile(const std::string& path);
  // Asks to save changes; false means stop.
  bool savePrompt();

  // Every change the studio makes to the model.
  void markDirty();
  // The host asked the studio to close (host message 0x5F7).
  void hostRequestsClose();

  // --- State. ---
  const std::string& fileName() const { return fileName_; }
  bool dirty() const { return dirty_; }
  DocumentFormat format() const { return format_; }
  bool hosted() const { return host_ != nullptr; }
  const ModelRefs& model() const { return model_; }
  std::string title() const;

  static std::vector<FileFilter> openFilters(bool dotNetEdition);
  static std::vector<FileFilter> saveFilters(bool dotNetEdition);
  // The Save As dialog's initial name: the path without its extension.
  static std::string initialSaveName(const std::string& fileName);
  static std::string originStatus(std::string_view kind, const QVPivora::Version& version);
  // "Group_" and four hexadecimal digits of the low 16 bits of `seconds`.
  static std::string defaultGroupId(std::int64_t seconds);

 private:
  HRESULT createModel(ModelRefs& model, const char*& failureText) const;
  HRESULT loadState(const std::string& path, ModelRefs& model) const;
  HRESULT importXml(const std::string& path, ModelRefs& model) const;
  bool saveState(const std::string& path);
  bool exportXml(const std::string& path);
  void opened(const std::string& path, std::string_view kind, QVPivora::Version version, DocumentFormat format);
  void saved(const std::string& path, std::string_view kind, DocumentFormat format);
  // Untitled and clean, with the new-menu defaults and the default group.
  void becomeNew();
  void rebuildViews(bool newDocument);
  void updateTitle();
  void updateRecentFiles();
  void detachHost();
  void notifyHostOfSave();
  void fillHostedDefaults();
  void openChosen(const std::string& path);
  std::string temporaryStatePath() const;

  DocumentHost& window_;
  Options options_;
  ModelFactory factory_;
  ModelRefs model_;
  std::unique_ptr<ProjectHost> host_;
  std::string fileName_;
  bool dirty_ = false;
  DocumentFormat format_ = DocumentFormat::State;
};

}  // namespace pivora::studio
