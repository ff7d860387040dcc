/*
 * Tests how the code view page is built and stored. codeViewPage puts a title and already
 * formatted code into a fixed XHTML page with CRLF line ends and the keyword and string style
 * classes. CodeViewPage::write renders a menu root's code for a CodeViewRequest into a file,
 * path() names that file and remove() deletes it and clears the path. A failed write leaves path()
 * empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "studio/snippets/code_view_page.h"
#include "tests/studio_snippets/snippet_fixture.h"

namespace pivora::studio::testing {
namespace {

TEST(CodeViewPage, WrapsTheCodeInAPreformattedPage) {
  // The body holds "a &amp; b" exactly as given, not "a &amp;amp; b", so the page adds no escaping
  // of its own and the caller passes text already escaped for HTML; the code's own trailing CRLF
  // ends the line before "</pre>".
  EXPECT_EQ(codeViewPage("Studio", "a &amp; b\r\n"),
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
            "<head>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\r\n"
            "<title>Studio</title>\r\n"
            "<style type=\"text/css\">\r\n"
            ".keyword {color:#0000ff;}\r\n"
            ".string {color:#a31515;}\r\n"
            "</style>\r\n"
            "</head>\r\n"
            "<body>\r\n"
            "<pre>\r\n"
            "a &amp; b\r\n"
            "</pre>\r\n"
            "</body>\r\n"
            "</html>\r\n");
}

TEST(CodeViewPage, WritesTheTemporaryPageBesideTheProject) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pivora_code_view_test";
  std::filesystem::create_directories(dir);
  SmallMenu menu;
  CodeViewRequest request;
  request.projectFile = (dir / "menu.pvs").string();
  request.executablePath = (dir / "pivora-studio").string();
  request.appTitle = "Studio";
  request.language = CodeLanguage::Java;
  request.highlight = true;

  CodeViewPage page;
  ASSERT_TRUE(page.write(*menu.root, request));
  EXPECT_EQ(std::filesystem::path(page.path()).parent_path(), dir);
  std::ifstream file(page.path(), std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_EQ(content.str(), codeViewPage("Studio", menu.code(CodeLanguage::Java, true)));

  // Copied first because remove() clears path().
  const std::string written = page.path();
  page.remove();
  EXPECT_FALSE(std::filesystem::exists(written));
  EXPECT_TRUE(page.path().empty());
  std::filesystem::remove_all(dir);
}

TEST(CodeViewPage, UnwritableFolderIsReported) {
  SmallMenu menu;
  CodeViewRequest request;
  // The folder does not exist, so the file cannot be created.
  request.projectFile = "/nonexistent-folder/menu.pvs";
  request.executablePath = "/nonexistent-folder/pivora-studio";
  CodeViewPage page;
  EXPECT_FALSE(page.write(*menu.root, request));
  EXPECT_TRUE(page.path().empty());
}

}  // namespace
}  // namespace pivora::studio::testing
