#include "studio/snippets/code_view_page.h"

#include <filesystem>
#include <fstream>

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
  page += "<title>" + appTitle + "</title>\r\n";
  page +=
      "<style type=\"text/css\">\r\n"
      ".keyword {color:#0000ff;}\r\n"
      ".string {color:#a31515;}\r\n"
      "</style>\r\n"
      "</head>\r\n"
      "<body>\r\n"
      "<pre>\r\n";
  page += code;
  page +=
      "</pre>\r\n"
      "</body>\r\n"
      "</html>\r\n";
  return page;
}

bool CodeViewPage::write(QVPivora& root, const CodeViewRequest& request) {
  const std::string page = codeViewPage(request.appTitle, serverCode(root, request.language, request.highlight));
  const std::string target = temporaryFilePath(request.projectFile, request.executablePath, "htm");
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) return false;
  path_ = target;
  file.write(page.data(), static_cast<std::streamsize>(page.size()));
  file.close();
  return !file.fail();
}

void CodeViewPage::remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  path_.clear();
}

}  // namespace pivora::studio
