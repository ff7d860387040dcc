#pragma once
// Writes the preview's temporary page: gathers the generated pieces from the
// model, fills the user's ".pvt" template or the built-in page, and keeps the
// page's path so that it can be deleted when the project closes.
#include <cstdint>
#include <string>

#include "model/objects/internal.h"
#include "model/objects/root.h"
#include "studio/preview/preview_page.h"

namespace pivora::studio {

// The embedded page view is a Chromium engine: it gets the Mozilla family.
inline constexpr std::int32_t kPreviewGenerateType = 6;

// "ZUDevazo6_%.8x.<extension>" with the process identifier, in the folder of
// the project file, or of the program while the project was never saved;
// in the system's temporary folder when the program's folder cannot be
// written.
std::string temporaryFilePath(const std::string& projectFile, const std::string& executablePath,
                              const char* extension);
// The project file's name (the program's while unsaved) with the extension
// "pvt".
std::string previewTemplatePath(const std::string& projectFile, const std::string& executablePath);

// The pieces of the preview, generated with the design switch as the caller
// set it and the preview switch on around the script and the markup. A
// project that was never saved and has no local image path finds its images
// beside the program: "." stands in for the path while generating.
PreviewPieces generatePreviewPieces(QVPivora& root, IQVPivoraInternal& internal, std::int32_t type,
                                    bool neverSaved);
// The built-in page's inputs that come from the model.
PreviewPageInputs previewPageInputs(const QVPivora& root);

// A page the studio writes to a temporary file and deletes again: the
// preview page and the code view page share one file name.
class TemporaryPage {
 public:
  // Writes `page` to `target`; false when the file cannot be written.
  bool write(const std::string& target, const std::string& page);
  // Deletes the last page written, if any.
  void remove();
  // The last page written; empty before the first.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct PreviewRequest {
  std::string projectFile;  // empty while never saved
  std::string executablePath;
  std::string appTitle;
  std::string bodyColor;  // the preview background colour
  bool showDescription = true;
  std::int32_t generateType = kPreviewGenerateType;
};

class PreviewPage {
 public:
  // Writes the page; false when the temporary file cannot be written.
  bool write(QVPivora& root, IQVPivoraInternal& internal, const PreviewRequest& request);
  // Deletes the last page written, if any.
  void remove() { file_.remove(); }
  // The last page written; empty before the first.
  const std::string& path() const { return file_.path(); }

 private:
  TemporaryPage file_;
};

}  // namespace pivora::studio
