/*
 * Builds the code view as a fixed XHTML page around the text from serverCode, with the keyword and
 * string span classes coloured by an inline style, and writes it through TemporaryPage to the
 * ".htm" path that temporaryFilePath gives.
 */
#include "studio/snippets/code_view_page.h"


#include "studio/preview/preview_writer.h"
#include "studio/snippets/server_code.h"

namespace pivora::studio {

std::string codeViewPage(const std::string& appTitle, const std::string& code) {
  std::string page =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
      "<head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\r\n";
  // The title goes into the page as given, without escapeForPage.
  page += "<title>" + appTitle + "</title>\r\n";
  page +=
      "<style type=\"text/css\">\r\n"
      ".keyword {color:#0000ff;}\r\n"
      ".string {color:#a31515;}\r\n"
      "</style>\r\n"
      "</head>\r\n"
      "<body>\r\n"
      "<pre>\r\n";
  // The code sits inside <pre>, so its CRLF line breaks and spacing show as written.
  page += code;
  page +=
      "</pre>\r\n"
      "</body>\r\n"
      "</html>\r\n";
  return page;
}

bool CodeViewPage::write(QVPivora& root, const CodeViewRequest& request) {
  const std::string page = codeViewPage(request.appTitle, serverCode(root, request.language, request.highlight));
  return file_.write(temporaryFilePath(request.projectFile, request.executablePath, "htm"), page);
}

}  // namespace pivora::studio
