#pragma once
// The code view: an HTML page around the server-side code, written to the
// temporary page file that the preview uses as well.
#include <string>

#include "model/objects/root.h"
#include "studio/preview/preview_writer.h"
#include "studio/snippets/code_language.h"

namespace pivora::studio {

// The page text for `code` (already made safe for the page).
std::string codeViewPage(const std::string& appTitle, const std::string& code);

struct CodeViewRequest {
  std::string projectFile;  // empty while never saved
  std::string executablePath;
  std::string appTitle;
  CodeLanguage language = CodeLanguage::CSharp;
  bool highlight = true;
};

class CodeViewPage {
 public:
  // Writes the page; false when the temporary file cannot be written.
  bool write(QVPivora& root, const CodeViewRequest& request);
  // Deletes the last page written, if any.
  void remove() { file_.remove(); }
  // The last page written; empty before the first.
  const std::string& path() const { return file_.path(); }

 private:
  TemporaryPage file_;
};

}  // namespace pivora::studio
