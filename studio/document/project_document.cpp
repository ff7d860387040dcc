/*
 * Keeps the menu model, its file name, the dirty flag, the file format and an optional hosting
 * program, and reaches the window only through DocumentHost. To open, openFile builds a fresh
 * model through the factory, loads a state file or imports XML (the .NET edition decides by the
 * file signature), adds defaults for old builds, then swaps the model in and calls opened(). To
 * save, saveState or exportXml writes the file and calls saved(), which reuses opened() with the
 * current version; save() then tells the host. New, Open and close all pass through savePrompt
 * first.
 */
#include "studio/document/project_document.h"

#include <cstdio>
#include <ctime>
#include <fstream>

#include "model/persist/state_file.h"
#include "studio/document/recent_files.h"
#include "studio/document/xml_transfer.h"
#include "studio/preview/preview_writer.h"

namespace pivora::studio {

namespace {

// The title is cut to 360 bytes at a character boundary by cutText.
constexpr std::size_t kMaxTitle = 360;
// On Save, a file whose stored build is nonzero and below this one triggers the upgrade question.
constexpr std::int16_t kCurrentBuild = 100;
// Files written before this build lack the scroll images and the URL root.
constexpr std::int16_t kScrollImagesBuild = 70;

constexpr const char* kReadError = "Error reading from file";
constexpr const char* kWriteError = "Error writing to file";
constexpr const char* kUpgradeQuestion =
    "Do you want to upgrade this file to the newer format?\r\n\r\n"
    "(This will make the file incompatible with older versions)";
constexpr const char* kSaveQuestion = "Do you want to save the changes you made?";

// The images a new menu starts with.
struct ImageDefault {
  // Each entry is applied as (root.*put)(value), so one loop can fill any of the image properties.
  HRESULT (QVPivora::*put)(const WideText&);
  std::u16string_view value;
  bool scrollImage;  // also given to files older than build 70
};
constexpr ImageDefault kImageDefaults[] = {
    {&QVPivora::put_ClearPixelImage, u"/ClearPixel.gif", false},
    {&QVPivora::put_PopupIcon, u"/Popup.gif", false},
    {&QVPivora::put_ScrollDownActiveImage, u"/ScrollDownActive.gif", true},
    {&QVPivora::put_ScrollDownEnabledImage, u"/ScrollDownEnabled.gif", true},
    {&QVPivora::put_ScrollUpActiveImage, u"/ScrollUpActive.gif", true},
    {&QVPivora::put_ScrollUpEnabledImage, u"/ScrollUpEnabled.gif", true},
    {&QVPivora::put_SelectedPopupIcon, u"/SelectedPopup.gif", false},
};

// With scrollImagesOnly set, only the four scroll images are written, which is the case for files
// older than build 70. Otherwise all seven are written.
void setImageDefaults(QVPivora& root, bool scrollImagesOnly) {
  for (const ImageDefault& d : kImageDefaults)
    if (d.scrollImage || !scrollImagesOnly) (root.*d.put)(WideText(d.value));
}

// The project paths a first save fills in when they are empty.
void fillEmptyProjectPaths(QVPivora& root) {
  // Only empty paths are filled; any path already set stays as it is.
  const QVPivora::ProjectSettings& s = root.projectSettings();
  if (s.LocalImagePath.empty()) root.put_LocalImagePath(u".");
  if (s.LocalUrlRootPath.empty()) root.put_LocalUrlRootPath(u".");
  if (s.LocalCompilePath.empty()) root.put_LocalCompilePath(u"./Compile");
}

// The first four bytes of a file, when it has four.
std::optional<std::uint32_t> fileSignature(const std::string& path, bool& readable) {
  // readable tells apart "could not open" and "opened but shorter than four bytes". The second
  // case returns nullopt with readable still true.
  std::ifstream file(path, std::ios::binary);
  readable = file.is_open();
  unsigned char bytes[4];
  if (!readable || !file.read(reinterpret_cast<char*>(bytes), 4)) return std::nullopt;
  // Little-endian: the bytes 01 02 03 04 give 0x04030201.
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Scoped so that every return path, failures included, turns the cursor back off.
class WaitCursor {
 public:
  explicit WaitCursor(DocumentHost& host) : host_(host) { host_.setWaitCursor(true); }
  ~WaitCursor() { host_.setWaitCursor(false); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  DocumentHost& host_;
};

// Cuts UTF-8 text to at most `limit` bytes without splitting a character.
std::string cutText(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

// The factory is kept for every later createModel call, and the host must outlive the document.
ProjectDocument::ProjectDocument(DocumentHost& host, Options options, ModelFactory factory)
    : window_(host), options_(std::move(options)), factory_(std::move(factory)) {}

// Lets a hosting program learn that its project is no longer being edited.
ProjectDocument::~ProjectDocument() { detachHost(); }

std::vector<FileFilter> ProjectDocument::openFilters(bool dotNetEdition) {
  if (dotNetEdition) return {{"Pivora Files (*.pvs;*.pvx)", "*.pvs;*.pvx"}, {"All Files (*.*)", "*.*"}};
  return {{"Pivora State (*.pvs)", "*.pvs"}, {"All Files (*.*)", "*.*"}};
}

std::vector<FileFilter> ProjectDocument::saveFilters(bool dotNetEdition) {
  // Index 1 is the XML entry, which is what saveAs checks its filterIndex against.
  if (dotNetEdition)
    return {{"Pivora State (*.pvs)", "*.pvs"}, {"Pivora XML (*.pvx)", "*.pvx"}, {"All Files (*.*)", "*.*"}};
  return {{"Pivora State (*.pvs)", "*.pvs"}, {"All Files (*.*)", "*.*"}};
}

std::string ProjectDocument::initialSaveName(const std::string& fileName) {
  if (fileName.empty()) return "untitled";
  const std::size_t slash = fileName.rfind('/');
  // The dot is searched only after the last slash. "/a/b.c/menu.pvs" gives "/a/b.c/menu", and a
  // name without a dot comes back whole.
  const std::size_t dot = fileName.find('.', slash == std::string::npos ? 0 : slash + 1);
  return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

std::string ProjectDocument::originStatus(std::string_view kind, const QVPivora::Version& v) {
  char text[64];
  // For example "PVS: 1.2 - Build 70".
  std::snprintf(text, sizeof text, "%.*s: %hu.%hu - Build %hu", static_cast<int>(kind.size()), kind.data(),
                static_cast<unsigned short>(v.major), static_cast<unsigned short>(v.minor),
                static_cast<unsigned short>(v.build));
  return text;
}

std::string ProjectDocument::defaultGroupId(std::int64_t seconds) {
  char id[16];
  // seconds 0x12345 keeps 0x2345, giving "Group_2345", which fits the 16-byte buffer with its
  // terminator.
  std::snprintf(id, sizeof id, "Group_%.4x", static_cast<unsigned>(seconds & 0xFFFF));
  return id;
}

std::string ProjectDocument::title() const {
  // For example "/m/menu.pvs* - " followed by the app title when the document is dirty.
  std::string title = fileName_.empty() ? "Untitled" : fileName_;
  if (dirty_) title += '*';
  title += " - " + options_.appTitle;
  return cutText(std::move(title), kMaxTitle);
}

std::string ProjectDocument::temporaryStatePath() const {
  // The intermediate state file through which XML import and export go.
  return temporaryFilePath({}, options_.executablePath, "pvs");
}

// failureText is set before each step, so on failure it names the step that failed; it is null
// only on success.
HRESULT ProjectDocument::createModel(ModelRefs& model, const char*& failureText) const {
  failureText = "Could not create studio object";
  Ref<IUnknown> object;
  if (failed(factory_(object.put())) || !object) return E_FAIL;
  model.hosted = object;
  failureText = "Could not get pivora interface";
  void* out = nullptr;
  if (failed(object->QueryInterface(IID_IQVPivora, &out)) || !out) return E_FAIL;
  // QueryInterface already added a reference, so adopt takes it over without adding another.
  model.root = Ref<QVPivora>::adopt(static_cast<QVPivora*>(static_cast<IDispatch*>(out)));
  failureText = "Could not get internal interface";
  model.internal = queryInterface<IQVPivoraInternal>(object.get(), IID_IQVPivoraInternal);
  if (!model.internal) return E_FAIL;
  model.internal->SetDesignMode(1);
  failureText = nullptr;
  return S_OK;
}

HRESULT ProjectDocument::start(const std::string& path) {
  // Part 1 shows the application's model version; part 2 later shows where the document came from.
  window_.setStatusPart(1, originStatus("APP", QVPivora::kModelVersion));
  if (path.empty()) {
    becomeNew();
    return S_OK;
  }
  // On failure the adopted start-up model stays installed.
  if (failed(openFile(path))) {
    window_.showMessage(MessageKind::Error, kReadError);
    return E_FAIL;
  }
  if (host_) fillHostedDefaults();
  rebuildViews(false);
  return S_OK;
}

void ProjectDocument::fillHostedDefaults() {
  QVPivora& root = *model_.root;
  const QVPivora::Values& v = root.values();
  const QVPivora::ProjectSettings& s = root.projectSettings();
  // Counts as blank only when all seven images and all three paths are empty. A file with any of
  // them set keeps every value unchanged.
  const bool blank = v.ClearPixelImage.empty() && v.PopupIcon.empty() && v.ScrollDownActiveImage.empty() &&
                     v.ScrollDownEnabledImage.empty() && v.ScrollUpActiveImage.empty() &&
                     v.ScrollUpEnabledImage.empty() && v.SelectedPopupIcon.empty() && s.LocalImagePath.empty() &&
                     s.LocalUrlRootPath.empty() && s.LocalCompilePath.empty();
  if (blank) {
    setImageDefaults(root, false);
    fillEmptyProjectPaths(root);
  }
  // Once its content is in the model, the host's temporary file is removed; fileName_ still names
  // it.
  if (isHostTemporaryFile(fileName_)) std::remove(fileName_.c_str());
}

HRESULT ProjectDocument::loadState(const std::string& path, ModelRefs& model) const {
  const WaitCursor wait(window_);
  return model.root->LoadState(WideText::fromUtf8(path));
}

HRESULT ProjectDocument::importXml(const std::string& path, ModelRefs& model) const {
  const WaitCursor wait(window_);
  return studio::importXml(path, temporaryStatePath(), *model.root);
}

HRESULT ProjectDocument::openFile(const std::string& path) {
  bool xml = false;
  // Only the .NET edition checks the signature; otherwise every file loads as state. A file
  // shorter than four bytes also loads as state.
  if (options_.dotNetEdition) {
    bool readable = false;
    const std::optional<std::uint32_t> signature = fileSignature(path, readable);
    if (!readable) return E_FAIL;
    xml = signature && *signature != kStateFileSignature;
  }
  // A fresh model takes the file, so that a failure leaves the open one alone.
  ModelRefs fresh;
  const char* failureText = nullptr;
  if (failed(createModel(fresh, failureText))) return E_FAIL;
  if (xml) {
    if (failed(importXml(path, fresh))) return E_FAIL;
  } else if (failed(loadState(path, fresh))) {
    return E_FAIL;
  }

  // XML files keep the model version. A state file reports its own version, where build 0 counts
  // as unknown. Build 65, for example, gets the scroll images and a "." URL root. These additions
  // do not set the dirty flag, because opened() clears it.
  QVPivora::Version version = QVPivora::kModelVersion;
  if (!xml) {
    fresh.internal->GetFileVersion(&version.major, &version.minor, &version.build);
    if (version.build != 0 && version.build < kScrollImagesBuild) {
      setImageDefaults(*fresh.root, true);
      fresh.root->put_LocalUrlRootPath(u".");
    }
  }
  // The swap happens only after the load succeeded; installModel lets the studio host the new
  // model and release the old one.
  model_ = std::move(fresh);
  window_.installModel(model_);
  opened(path, xml ? "PVX" : "PVS", version, xml ? DocumentFormat::Xml : DocumentFormat::State);
  return S_OK;
}

void ProjectDocument::opened(const std::string& path, std::string_view kind, QVPivora::Version version,
                             DocumentFormat format) {
  dirty_ = false;
  // Set before the title and the recent list are updated, since both read it.
  fileName_ = path;
  updateTitle();
  updateRecentFiles();
  window_.setStatusPart(2, originStatus(kind, version));
  format_ = format;
}

void ProjectDocument::saved(const std::string& path, std::string_view kind, DocumentFormat format) {
  // The file just written carries the current format, so the model version is shown.
  opened(path, kind, QVPivora::kModelVersion, format);
}

void ProjectDocument::rebuildViews(bool newDocument) {
  QVPivora& root = *model_.root;
  // The default group and item are added only to a new document that has no groups, with the group
  // ID taken from the current time.
  if (newDocument && root.groups()->count() == 0) {
    Ref<QVPivoraGroup> group;
    if (succeeded(root.groups()->Add(Variant(), group.put())) && group) {
      group->put_Caption(u"New Group");
      group->put_ID(WideText::fromUtf8(defaultGroupId(static_cast<std::int64_t>(std::time(nullptr)))));
      Ref<QVPivoraItems> items;
      Ref<QVPivoraItem> item;
      if (succeeded(group->get_Items(items.put())) && items && succeeded(items->Add(Variant(), item.put())) && item)
        item->put_Caption(u"New Item");
    }
  }
  window_.rebuildViews();
  window_.deletePreviewPage();
  window_.refreshPreview();
  window_.focusTree();
}

void ProjectDocument::updateTitle() { window_.setTitle(title()); }

void ProjectDocument::updateRecentFiles() {
  // Compile mode, untitled documents and host temporary files leave the list untouched.
  if (options_.compileMode || fileName_.empty() || isHostTemporaryFile(fileName_)) return;
  RecentFiles& files = window_.recentFiles();
  files = withRecentFile(files, fileName_);
  window_.recentFilesChanged(files);
}

void ProjectDocument::newDocument() {
  if (!savePrompt()) return;
  ModelRefs fresh;
  const char* failureText = nullptr;
  // If creation fails, the step's text is shown and the current document and host stay as they
  // were.
  if (failed(createModel(fresh, failureText))) {
    window_.showMessage(MessageKind::Error, failureText);
    return;
  }
  // Detached before the swap, since the host's project stops being edited.
  detachHost();
  model_ = std::move(fresh);
  window_.installModel(model_);
  becomeNew();
}

void ProjectDocument::becomeNew() {
  fileName_.clear();
  dirty_ = false;
  // The project paths stay empty here; the first Save As fills them.
  setImageDefaults(*model_.root, false);
  updateTitle();
  rebuildViews(true);
  window_.setStatusPart(2, originStatus("NEW", QVPivora::kModelVersion));
  format_ = DocumentFormat::State;
}

void ProjectDocument::openDocument() {
  const std::optional<std::string> path = window_.chooseFileToOpen(openFilters(options_.dotNetEdition));
  if (path && !path->empty()) openChosen(*path);
}

void ProjectDocument::openRecent(int index) {
  // Index 0 to 3; stored entries use backslashes and are converted before opening.
  if (index < 0 || index >= kRecentFileSlots) return;
  const std::string entry = window_.recentFiles()[static_cast<std::size_t>(index)];
  if (!entry.empty()) openChosen(withSlashes(entry));
}

void ProjectDocument::openChosen(const std::string& path) {
  // Choosing the open file again (compared without case) does nothing, not even the save prompt.
  if (!fileName_.empty() && sameFileName(path, fileName_)) return;
  if (!savePrompt()) return;
  if (succeeded(openFile(path))) {
    rebuildViews(false);
  } else {
    window_.showMessage(MessageKind::Error, kReadError);
  }
}

bool ProjectDocument::savePrompt() {
  // Moves any edit still open in the grid into the model before the dirty flag is read.
  window_.commitPendingEdit();
  if (!dirty_) return true;
  switch (window_.ask(kSaveQuestion, true)) {
    case Answer::Yes:
      save();
      // A cancelled or failed save leaves the flag set, so the caller stops.
      return !dirty_;
    case Answer::No: return true;
    case Answer::Cancel: return false;
  }
  // Reached only by an Answer outside the three cases.
  return false;
}

void ProjectDocument::save() {
  // Takes the focus from the grid so that an edit in progress reaches the model before writing.
  window_.focusTree();
  if (fileName_.empty()) {
    saveAs();
  } else {
    QVPivora::Version version;
    model_.internal->GetFileVersion(&version.major, &version.minor, &version.build);
    // Build 0 counts as no version. Build 90, for example, asks the question; any answer but Yes
    // writes nothing and keeps the dirty flag.
    if (version.build != 0 && version.build < kCurrentBuild && window_.ask(kUpgradeQuestion, false) != Answer::Yes)
      return;
    // Writes back in the format the document was opened or last saved in.
    const bool ok = format_ == DocumentFormat::Xml ? exportXml(fileName_) : saveState(fileName_);
    if (!ok) {
      window_.showMessage(MessageKind::Error, kWriteError);
      return;
    }
  }
  // Also reached after saveAs; a successful Save As has already detached the host, so this returns
  // at once for it.
  notifyHostOfSave();
}

void ProjectDocument::saveAs() {
  const std::optional<SaveChoice> choice =
      window_.chooseFileToSave(initialSaveName(fileName_), saveFilters(options_.dotNetEdition));
  if (!choice || choice->path.empty()) return;
  // Only the first save of an untitled document fills the empty project paths.
  if (fileName_.empty()) fillEmptyProjectPaths(*model_.root);
  // Index 1 means XML only with the .NET filters; any other index, including -1, saves state.
  const bool xml = options_.dotNetEdition && choice->filterIndex == 1;
  if (!(xml ? exportXml(choice->path) : saveState(choice->path))) {
    window_.showMessage(MessageKind::Error, kWriteError);
    return;
  }
  // The project now lives in the user's file, and the preview is rebuilt because its request
  // carries the file name.
  detachHost();
  window_.deletePreviewPage();
  window_.refreshPreview();
}

bool ProjectDocument::saveState(const std::string& path) {
  {
    const WaitCursor wait(window_);
    if (failed(model_.root->SaveState(WideText::fromUtf8(path)))) return false;
  }
  saved(path, "PVS", DocumentFormat::State);
  return true;
}

bool ProjectDocument::exportXml(const std::string& path) {
  {
    const WaitCursor wait(window_);
    if (failed(studio::exportXml(*model_.root, temporaryStatePath(), path))) return false;
  }
  saved(path, "PVX", DocumentFormat::Xml);
  return true;
}

bool ProjectDocument::close() {
  if (!savePrompt()) return false;
  // The preview page is deleted only when closing goes ahead.
  window_.deletePreviewPage();
  return true;
}

void ProjectDocument::markDirty() {
  // The title is rewritten only when a clean document turns dirty.
  if (dirty_) return;
  dirty_ = true;
  updateTitle();
}

void ProjectDocument::detachHost() {
  if (!host_) return;
  host_->detach();
  host_.reset();
}

void ProjectDocument::notifyHostOfSave() {
  if (!host_) return;
  // The host's temporary file is the only copy until the host confirms that
  // it took the project over; it is deleted only then.
  if (!host_->notifySaved()) {
    window_.showMessage(MessageKind::Error, "Error transferring state");
    return;
  }
  if (isHostTemporaryFile(fileName_)) std::remove(fileName_.c_str());
}

void ProjectDocument::hostRequestsClose() {
  // Dropped without detach, since the host started this. Clearing the dirty flag makes the close
  // proceed without asking.
  host_.reset();
  dirty_ = false;
  window_.postCloseRequest();
}

}  // namespace pivora::studio
