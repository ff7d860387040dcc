/*
 * Writes the preview of a model to a temporary .htm file. PreviewPage::write generates the pieces,
 * then fills the .pvt template beside the project, or beside the executable when there is no
 * project file, and falls back to the built-in page fed by previewPageInputs and the request.
 * TemporaryPage::write records the path it wrote, so remove() can delete that file later.
 */
#include "studio/preview/preview_writer.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pivora::studio {

namespace {

std::string folderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

// A failed generation call yields an empty piece, so the page is still built without it.
std::string generated(HRESULT code, const WideText& text) { return succeeded(code) ? text.toUtf8() : std::string(); }

// The preview switch for one generation call.
class PreviewSwitch {
 public:
  // Sets preview mode 1 for the object's lifetime and 0 when it ends, also when the scope is left
  // by an exception; it does not restore an earlier mode.
  explicit PreviewSwitch(IQVPivoraInternal& internal) : internal_(internal) { internal_.SetPreviewMode(1); }
  ~PreviewSwitch() { internal_.SetPreviewMode(0); }
  PreviewSwitch(const PreviewSwitch&) = delete;
  PreviewSwitch& operator=(const PreviewSwitch&) = delete;

 private:
  IQVPivoraInternal& internal_;
};

bool readFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // A missing or unreadable template returns false, which makes write fall back to the built-in
  // page.
  return !file.bad();
}

}  // namespace

std::string temporaryFilePath(const std::string& projectFile, const std::string& executablePath,
                              const char* extension) {
  char name[64];
  // The process ID as 8 hex digits: ID 4660 gives a name ending "_00001234.htm", so every preview
  // of one process writes the same file.
  std::snprintf(name, sizeof name, "ZUDevazo6_%.8x.%s", static_cast<unsigned>(::getpid()), extension);
  if (!projectFile.empty()) return folderOf(projectFile) + "/" + name;
  // An installed program's folder takes no files: the system's temporary
  // folder does instead.
  std::string folder = folderOf(executablePath);
  if (::access(folder.c_str(), W_OK) != 0) {
    std::error_code ignored;
    folder = std::filesystem::temp_directory_path(ignored).string();
  }
  return folder + "/" + name;
}

std::string previewTemplatePath(const std::string& projectFile, const std::string& executablePath) {
  std::filesystem::path path(projectFile.empty() ? executablePath : projectFile);
  // "/p/menu.pvp" gives "/p/menu.pvt"; with no project file, "/opt/s/studio" gives
  // "/opt/s/studio.pvt".
  path.replace_extension("pvt");
  return path.string();
}

PreviewPieces generatePreviewPieces(QVPivora& root, IQVPivoraInternal& internal, std::int32_t type,
                                    bool neverSaved) {
  // Set without touching the dirty flag, and put back afterwards.
  Text& imagePath = root.mutableProjectSettings().LocalImagePath;
  const Text savedImagePath = imagePath;
  // Only a never-saved project with no image path gets "." for the generation calls; the old text
  // is put back after the last call.
  const bool standIn = neverSaved && imagePath.empty();
  if (standIn) imagePath = Text::permanent(".");

  PreviewPieces pieces;
  WideText text;
  // One WideText is reused; each call overwrites it, and generated reads it only when that call
  // succeeded.
  pieces.prefix = generated(root.get_GeneratedPrefix(&text), text);
  pieces.styleSheet = generated(root.GenerateStyleSheet(&text), text);
  {
    // Only the script and the markup are generated in preview mode; each switch ends with its
    // block.
    const PreviewSwitch preview(internal);
    pieces.script = generated(root.GenerateJavaScript(type, &text), text);
  }
  pieces.onLoad = generated(root.GenerateOnLoadEvent(&text), text);
  pieces.onResize = generated(root.GenerateOnResizeEvent(&text), text);
  {
    const PreviewSwitch preview(internal);
    pieces.markup = generated(root.GeneratePivora(type, &text), text);
  }

  if (standIn) imagePath = savedImagePath;
  return pieces;
}

PreviewPageInputs previewPageInputs(const QVPivora& root) {
  const QVPivora::Values& v = root.values();
  PreviewPageInputs in;
  in.docType = v.DocType;
  in.backgroundColor = std::string(v.BackgroundColor.bytes());
  in.mouseCursor = std::string(v.MouseCursor.bytes());
  in.innerHighlightColor = std::string(v.InnerHighlightColor.bytes());
  in.innerShadowColor = std::string(v.InnerShadowColor.bytes());
  // Without a menu bar the defaults stay: display mode 1 with no drag or dock, which previewLayout
  // turns into HorizontalRelative.
  if (const QVPivoraMenuBar* bar = root.menuBar()) {
    in.displayMode = bar->values().DisplayMode;
    in.dragEnabled = bar->values().AbsoluteDragEnabled != 0;
    in.dockEnabled = bar->values().AbsoluteDockEnabled != 0;
  }
  if (const QVPivoraGroups* groups = root.groups()) {
    for (const auto& group : groups->members()) {
      const Text& id = group->values().ID;
      if (!id.empty()) in.groupIds.emplace_back(id.bytes());
    }
  }
  return in;
}

bool PreviewPage::write(QVPivora& root, IQVPivoraInternal& internal, const PreviewRequest& request) {
  const PreviewPieces pieces =
      generatePreviewPieces(root, internal, request.generateType, request.projectFile.empty());

  std::string page;
  std::string templ;
  if (readFile(previewTemplatePath(request.projectFile, request.executablePath), templ)) {
    page = substituteTemplate(templ, pieces);
  } else {
    PreviewPageInputs inputs = previewPageInputs(root);
    inputs.appTitle = request.appTitle;
    inputs.bodyColor = request.bodyColor;
    inputs.showDescription = request.showDescription;
    page = builtInPreviewPage(pieces, inputs);
  }

  return file_.write(temporaryFilePath(request.projectFile, request.executablePath, "htm"), page);
}

bool TemporaryPage::write(const std::string& target, const std::string& page) {
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) return false;
  // The path is kept as soon as the file opens, before writing, so remove() deletes even a file
  // whose write failed; a file that cannot be opened leaves the earlier path in place.
  path_ = target;
  file.write(page.data(), static_cast<std::streamsize>(page.size()));
  file.close();
  return !file.fail();
}

void TemporaryPage::remove() {
  // Errors are ignored and the path is cleared, so a second call does nothing.
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  path_.clear();
}

}  // namespace pivora::studio
