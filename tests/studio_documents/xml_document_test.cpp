// The .NET edition's XML form: export and import through the converter, the
// temporary state file, and XML that cannot be read.
#include "document_fixture.h"

namespace pivora::studio::testing {
namespace {

// Each test starts with the edition that offers XML. temporaryFileLeft looks for any
// ZUDevazo6_*.pvs file still in the test folder, so each step can check that the temporary state
// file is gone.
class XmlDocumentTest : public DocumentTest {
 protected:
  void SetUp() override { startDocument(true); }

  bool temporaryFileLeft() const {
    for (const std::string& name : files())
      if (name.starts_with("ZUDevazo6_") && name.ends_with(".pvs")) return true;
    return false;
  }
};

TEST_F(XmlDocumentTest, ExportAndImportRoundTrip) {
  root().groups()->at(0)->put_Caption(u"Round \xE9trip");
  root().put_BorderSize(1);
  document->markDirty();
  // Filter 1 is the second save filter, which is the XML one when XML is offered, so the file is
  // written as XML and is checked below to start with "<?xml".
  saveAs("menu.pvx", 1);
  ASSERT_TRUE(window.messages.empty()) << window.lastMessage();
  EXPECT_EQ(document->format(), DocumentFormat::Xml);
  EXPECT_EQ(window.status[2], "PVX: 6.0 - Build 100");
  EXPECT_FALSE(document->dirty());
  EXPECT_EQ(readBytes(path("menu.pvx")).find("<?xml"), 0u);
  EXPECT_FALSE(temporaryFileLeft());

  // A plain Save keeps the XML form.
  root().groups()->at(0)->put_Caption(u"Saved again");
  document->markDirty();
  document->save();
  EXPECT_NE(readBytes(path("menu.pvx")).find("Saved again"), std::string::npos);
  EXPECT_FALSE(temporaryFileLeft());

  // After the save the document is clean, so New must ask nothing; with the queue empty, any
  // question would fail the test.
  window.answers = {};
  document->newDocument();
  EXPECT_EQ(document->format(), DocumentFormat::State);
  window.openChoices.push_back(path("menu.pvx"));
  document->openDocument();
  ASSERT_TRUE(window.messages.empty()) << window.lastMessage();
  EXPECT_EQ(groupCaption(root(), 0), "Saved again");
  EXPECT_EQ(root().values().BorderSize, 1);
  // The format follows the file that was opened, so reopening the .pvx gives Xml and PVX in the
  // status bar.
  EXPECT_EQ(document->format(), DocumentFormat::Xml);
  EXPECT_EQ(window.status[2], "PVX: 6.0 - Build 100");
  EXPECT_EQ(window.recent[0], path("menu.pvx"));
  EXPECT_FALSE(temporaryFileLeft());

  // Save As with the state filter writes a state file again.
  saveAs("menu.pvs", 0);
  EXPECT_EQ(document->format(), DocumentFormat::State);
  window.answers = {};
  document->newDocument();
  window.openChoices.push_back(path("menu.pvs"));
  document->openDocument();
  EXPECT_EQ(groupCaption(root(), 0), "Saved again");
  EXPECT_EQ(document->format(), DocumentFormat::State);
}

TEST_F(XmlDocumentTest, UnreadableXmlChangesNothing) {
  saveAs("good.pvs");
  root().groups()->at(0)->put_Caption(u"Unsaved");
  document->markDirty();
  QVPivora* before = &root();
  writeBytes(path("broken.pvx"), "<?xml version=\"1.0\"?><project><group caption=");
  writeBytes(path("short.pvx"), "<a");  // under four bytes: read as a state file
  writeBytes(path("other.pvx"), "<?xml version=\"1.0\"?><something-else/>");
  // Each unreadable file must leave everything as it was: the same root object, the unsaved
  // caption, the earlier file name, the dirty flag, and no temporary file. The No answers the
  // save-changes question that the dirty document asks before opening.
  for (const char* name : {"broken.pvx", "short.pvx", "other.pvx"}) {
    SCOPED_TRACE(name);
    window.answers = {Answer::No};
    window.openChoices.push_back(path(name));
    document->openDocument();
    EXPECT_EQ(window.lastMessage(), "Error reading from file");
    EXPECT_EQ(&root(), before);
    EXPECT_EQ(groupCaption(root(), 0), "Unsaved");
    EXPECT_EQ(document->fileName(), path("good.pvs"));
    EXPECT_TRUE(document->dirty());
    EXPECT_FALSE(temporaryFileLeft());
  }
}

TEST_F(XmlDocumentTest, StandardEditionReadsXmlAsAStateFileAndFails) {
  saveAs("menu.pvx", 1);
  // After restarting as the standard edition, the .pvx file is read as a state file and fails, and
  // the untitled document keeps an empty file name.
  startDocument(false);
  window.openChoices.push_back(path("menu.pvx"));
  document->openDocument();
  EXPECT_EQ(window.lastMessage(), "Error reading from file");
  EXPECT_TRUE(document->fileName().empty());
  // Its Save As offers no XML: the second filter is "All Files".
  EXPECT_EQ(ProjectDocument::saveFilters(false).size(), 2u);
  EXPECT_EQ(ProjectDocument::saveFilters(true)[1].description, "Pivora XML (*.pvx)");
  // With XML offered, the open filter accepts both extensions in one pattern.
  EXPECT_EQ(ProjectDocument::openFilters(true)[0].pattern, "*.pvs;*.pvx");
}

}  // namespace
}  // namespace pivora::studio::testing
