// The built-in preview page for every layout, the template markers, and the
// page written for a real model.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "studio/preview/preview_page.h"
#include "model/objects/process_settings.h"
#include "studio/preview/preview_writer.h"

namespace pivora::studio {
namespace {

// Short markers stand for each generated part, so expected pages can be written out by hand. "P"
// is the function prefix, then style sheet, script, onload call, onresize call and menu markup.
const PreviewPieces kPieces{"P", "CSS", "JS", "L()", "R()", "MARKUP"};

// Builds the expected page start with CRLF line endings. The XHTML doctype line appears only when
// `docType` is set; in the test, docType 4 adds it and 3 does not.
std::string head(bool docType) {
  std::string h;
  if (docType)
    h += "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";
  h +=
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
      "<head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\r\n"
      "<title>Quorvel Pivora Studio</title>\r\n"
      "<!--\r\n"
      "\r\n"
      "    *************************************************************\r\n"
      "    *               TEMPORARY PIVORA PREVIEW FILE               *\r\n"
      "    *************************************************************\r\n"
      "\r\n"
      "    Please ignore this temporary file.  It is used for previewing\r\n"
      "    Pivora, and should not be used in any of your web projects.\r\n"
      "\r\n"
      "-->\r\n"
      "<style type=\"text/css\">\r\nCSS\r\n</style>\r\n"
      "<script language=\"javascript\" type=\"text/javascript\">\r\nJS\r\n"
      "function DisableContextMenu(e){return false;}\r\n"
      "document.oncontextmenu = DisableContextMenu;\r\n"
      "</script>\r\n"
      "</head>\r\n"
      "<body bgcolor=\"#ffffff\" onload=\"L()\" onresize=\"R()\" style=\"margin:0px 0px 0px 0px;\">\r\n";
  return h;
}

// Closes the page. The boxed description appears only for a non-empty text.
std::string tail(const std::string& description) {
  std::string t = "<tr>\r\n<td>\r\n</td>\r\n</tr>\r\n<tr>\r\n<td>\r\n";
  if (!description.empty())
    t += "<div style=\"position:absolute;left:0px;top:65%;\">\r\n<table>\r\n<tr>\r\n"
         "<td style=\"padding:10px; border:solid 1px windowframe; color:infotext; background-color:infobackground; "
         "font-size:11px; font-family:arial\">\r\n<p>\r\n" +
         description + "\r\n</p>\r\n</td>\r\n</tr>\r\n</table>\r\n</div>\r\n";
  t += "</td>\r\n</tr>\r\n</table>\r\n</body>\r\n</html>\r\n";
  return t;
}

constexpr const char* kWideT10 = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"10\" border=\"0\">\r\n";
constexpr const char* kWideT0 = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">\r\n";

// Mode 1 with drag or dock puts the markup before a full-width table. Mode 1 with neither wraps it
// in nested tables. Mode 2 uses tables without width. Mode 0 draws one preview button per group ID
// calling PShow and PHide.
TEST(PreviewPage, BuiltInPageForEveryLayout) {
  const std::string relativeBody = std::string(kWideT10) + "<tr>\r\n<td>\r\n" + kWideT0 +
                                   "<tr>\r\n<td width=\"100%\">\r\nMARKUP\r\n</td>\r\n</tr>\r\n</table>\r\n"
                                   "</td>\r\n</tr>\r\n";
  struct Case {
    std::int32_t mode;
    bool drag, dock;
    std::string body;
    const char* title;
  };
  const Case cases[] = {
      {1, true, true, std::string("MARKUP\r\n") + kWideT10, "Horizontal Drag and Dock MenuBar"},
      {1, true, false, std::string("MARKUP\r\n") + kWideT10, "Horizontal Drag MenuBar"},
      {1, false, true, std::string("MARKUP\r\n") + kWideT10, "Horizontal Dock MenuBar"},
      {1, false, false, relativeBody, "Horizontal Relative MenuBar"},
      {2, true, true,
       "<table cellspacing=\"0\" cellpadding=\"10\" border=\"0\">\r\n<tr>\r\n<td>\r\n"
       "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">\r\n<tr>\r\n<td>\r\nMARKUP\r\n"
       "</td>\r\n</tr>\r\n</table>\r\n</td>\r\n</tr>\r\n",
       "Vertical Relative MenuBar"},
      {0, true, true,
       std::string("MARKUP\r\n") + kWideT10 + "<tr>\r\n<td>\r\n" + kWideT0 +
           "<tr>\r\n<td width=\"100%\">\r\n"
           "<table border=\"1\" cellspacing=\"0\" bordercolor=\"#404040\" bgcolor=\"#d4d0c8\" "
           "style=\"cursor:default\">\r\n"
           "<tr bordercolordark=#ffffff bordercolorlight=#808080>\r\n"
           "<td id=\"File\" class=\"PItem\" onmouseover=\"PShow('File', 'File', 'below')\" "
           "onmouseout=\"PHide()\">\r\nFile\r\n</td>\r\n"
           "<td id=\"Edit\" class=\"PItem\" onmouseover=\"PShow('Edit', 'Edit', 'below')\" "
           "onmouseout=\"PHide()\">\r\nEdit\r\n</td>\r\n"
           "</tr>\r\n</table>\r\n</td>\r\n</tr>\r\n</table>\r\n</td>\r\n</tr>\r\n",
       "No MenuBar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    PreviewPageInputs in;
    in.appTitle = "Quorvel Pivora Studio";
    in.bodyColor = "#ffffff";
    in.docType = 4;
    in.displayMode = c.mode;
    in.dragEnabled = c.drag;
    in.dockEnabled = c.dock;
    in.groupIds = {"File", "Edit"};
    const std::string description = layoutDescription(previewLayout(c.mode, c.drag, c.dock), "P");
    // rfind at position 0 returning 0 means the description starts with the bold title.
    EXPECT_EQ(description.rfind(std::string("<b>") + c.title + "</b><br />\r\nIn this MenuBar.", 0), 0u);
    EXPECT_EQ(builtInPreviewPage(kPieces, in), head(true) + c.body + tail(description));
    in.showDescription = false;
    in.docType = 3;
    // Without a description and with docType 3, only the doctype line and the description box go
    // away; the body is the same.
    EXPECT_EQ(builtInPreviewPage(kPieces, in), head(false) + c.body + tail(""));
  }
}

TEST(PreviewPage, DescriptionTexts) {
  EXPECT_EQ(layoutDescription(PreviewLayout::NoMenuBar, "qvpv"),
            "<b>No MenuBar</b><br />\r\nIn this MenuBar.<i>DisplayMode</i>, the MenuBar will not be included on the "
            "page.  The Menu Groups can be made visible and positioned using the <i>qvpvShow()</i> and "
            "<i>qvpvHide()</i> client-side javascript functions.  The buttons shown here are for preview only.");
  EXPECT_EQ(layoutDescription(PreviewLayout::Dock, "qvpv"),
            "<b>Horizontal Dock MenuBar</b><br />\r\nIn this MenuBar.<i>DisplayMode</i>, with "
            "<i>AbsoluteDockEnabled</i>, the MenuBar will auto dock with the page (top or bottom depending on the "
            "<i>AbsoluteDockState</i> setting).  It will follow the scrollbars and it cannot be undocked.  Its width "
            "and <i>BorderSize</i> are handled automatically.");
  // The text is formatted into a 1024-byte buffer.
  EXPECT_EQ(layoutDescription(PreviewLayout::NoMenuBar, std::string(2000, 'p')).size(), 1023u);
}

TEST(PreviewPage, TemplateMarkersInAnyCase) {
  struct Case {
    const char* templ;
    const char* expected;
  };
  // Marker names match in any case. An unclosed or unknown marker and a stray "<" are copied
  // unchanged, and "<<%Pivora%>>" shows a marker still being found right after a stray "<".
  const Case cases[] = {
      {"<html><head><style><%StyleSheet%></style>", "<html><head><style>CSS</style>"},
      {"<script><%javascript%></script>", "<script>JS</script>"},
      {"<body onload=\"<%OnLoadEvent%>\" onresize=\"<%ONRESIZEEVENT%>\">",
       "<body onload=\"L()\" onresize=\"R()\">"},
      {"<td><%pivora%></td>", "<td>MARKUP</td>"},
      {"a < b <%Pivora% <%Unknown%> <", "a < b <%Pivora% <%Unknown%> <"},
      {"<<%Pivora%>>", "<MARKUP>"},
      {"no markers at all", "no markers at all"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templ);
    EXPECT_EQ(substituteTemplate(c.templ, kPieces), c.expected);
  }
}

TEST(PreviewPage, GenerateTypeFromInternetExplorerVersion) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"6.0.2900.5512", 5}, {"7.0.5730.13", 11}, {"8.0.6001.18702", 12}, {"9.0.8112.16421", 13},
      {"10.0.9200.16384", 14}, {"11.0.9600.16428", 5}, {"0.0.0.0", 5}, {"", 5}, {"1", 5},
  };
  for (const auto& [version, type] : cases) EXPECT_EQ(generateTypeForIeVersion(version), type) << version;
  EXPECT_EQ(kPreviewGenerateType, 6);
}

std::string readAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each test gets a model in design mode with one group "Main" holding one item with a caption and
// an icon image.
class PreviewWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(succeeded(createModel(object.put())));
    void* out = nullptr;
    ASSERT_TRUE(succeeded(object->QueryInterface(IID_IQVPivora, &out)));
    root = Ref<QVPivora>::adopt(static_cast<QVPivora*>(static_cast<IDispatch*>(out)));
    internal = queryInterface<IQVPivoraInternal>(object.get(), IID_IQVPivoraInternal);
    internal->SetDesignMode(1);
    Ref<QVPivoraGroup> group;
    ASSERT_TRUE(succeeded(root->groups()->Add(Variant(), group.put())));
    group->put_ID(u"Main");
    Ref<QVPivoraItem> item;
    ASSERT_TRUE(succeeded(group->items()->Add(Variant(), item.put())));
    item->put_Caption(u"Home page");
    item->put_IconImage(u"/home.gif");
  }
  std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

  QTemporaryDir dir;
  Ref<IUnknown> object;
  Ref<QVPivora> root;
  Ref<IQVPivoraInternal> internal;
};

// With no project file the page goes in the program's folder, named with the process ID as eight
// hex digits.
TEST_F(PreviewWriterTest, UnsavedProjectWritesBesideTheProgramAndFindsImagesThere) {
  PreviewPage page;
  PreviewRequest request{"", path("pivora-studio"), "Quorvel Pivora Studio", "#ffffff", true};
  ASSERT_TRUE(page.write(*root, *internal, request));
  char name[32];
  std::snprintf(name, sizeof name, "ZUDevazo6_%.8x.htm", static_cast<unsigned>(::getpid()));
  EXPECT_EQ(page.path(), path(name));
  const std::string html = readAll(page.path());
  EXPECT_NE(html.find("Home page"), std::string::npos);
  // The icon appears under "./", so the image path was "." while the page was written.
  EXPECT_NE(html.find("./home.gif"), std::string::npos);
  EXPECT_NE(html.find("<title>Quorvel Pivora Studio</title>"), std::string::npos);
  // The stand-in image path is not left behind, and nothing became dirty.
  EXPECT_TRUE(root->projectSettings().LocalImagePath.absent());
  // Preview mode is off again after the page.
  EXPECT_FALSE(generationSwitches().previewMode);
  // remove deletes the page and clears the remembered path.
  page.remove();
  EXPECT_FALSE(std::filesystem::exists(path(name)));
  EXPECT_TRUE(page.path().empty());
}

TEST_F(PreviewWriterTest, SavedProjectUsesItsFolderAndItsTemplate) {
  std::filesystem::create_directory(path("site"));
  // A template named after the project with the ".pvt" extension replaces the built-in page. Its
  // markers are filled in and the text around them is kept.
  std::ofstream(path("site/menu.pvt"), std::ios::binary) << "<p>before</p><%Pivora%><%STYLESHEET%><i>after</i>";
  PreviewPage page;
  PreviewRequest request{path("site/menu.pvs"), path("pivora-studio"), "T", "#ffffff", true};
  ASSERT_TRUE(page.write(*root, *internal, request));
  EXPECT_EQ(page.path().rfind(path("site/ZUDevazo6_"), 0), 0u);
  const std::string html = readAll(page.path());
  EXPECT_EQ(html.rfind("<p>before</p>", 0), 0u);
  EXPECT_NE(html.find("Home page"), std::string::npos);
  // No "<%" is left, so both markers, one in upper case, were replaced.
  EXPECT_EQ(html.find("<%"), std::string::npos);
  EXPECT_TRUE(html.ends_with("<i>after</i>"));
  // A saved project keeps its own (empty) image path.
  EXPECT_EQ(html.find("./home.gif"), std::string::npos);
}

TEST_F(PreviewWriterTest, UnwritableFolderFails) {
  PreviewPage page;
  PreviewRequest request{path("missing/menu.pvs"), path("pivora-studio"), "T", "#ffffff", true};
  // write fails when the project's folder does not exist.
  EXPECT_FALSE(page.write(*root, *internal, request));
}

}  // namespace
}  // namespace pivora::studio

namespace pivora::studio {
namespace {

TEST(TemporaryFiles, BesideTheProjectOrTheProgramElseInTheTemporaryFolder) {
  char name[32];
  std::snprintf(name, sizeof name, "ZUDevazo6_%.8x.pvs", static_cast<unsigned>(::getpid()));
  const std::string tmp = std::filesystem::temp_directory_path().string();
  // With a project file, the temporary file goes beside it.
  EXPECT_EQ(temporaryFilePath("/p/menu.pvs", tmp + "/prog", "pvs"), std::string("/p/") + name);
  // With no project, it goes in the program's folder.
  EXPECT_EQ(temporaryFilePath("", tmp + "/prog", "pvs"), tmp + "/" + name);
  // A program folder that takes no files.
  EXPECT_EQ(temporaryFilePath("", "/no/such/folder/prog", "pvs"), tmp + "/" + name);
  // The template is the project path with ".pvt", or the program path with ".pvt" added when there
  // is no project.
  EXPECT_EQ(previewTemplatePath("/p/menu.pvs", "/bin/prog"), "/p/menu.pvt");
  EXPECT_EQ(previewTemplatePath("", "/bin/pivora-studio"), "/bin/pivora-studio.pvt");
}

}  // namespace
}  // namespace pivora::studio
