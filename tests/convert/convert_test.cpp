// The XML form of a project and the converter component.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/project_xml.h"
#include "convert/xml_converter.h"
#include "model/base/class_registry.h"
#include "model/objects/root.h"

namespace pivora {
namespace {

// Builds the wide-text form of a UTF-8 literal.
WideText wide(const char* utf8) { return WideText::fromUtf8(utf8); }

// A project that uses what the XML form must carry: absent and empty texts,
// bytes that are not UTF-8, carriage returns, booleans stored as 1, values
// only a file can hold, nested groups, user data, settings and reserved values.
Ref<QVPivora> richProject() {
  Ref<QVPivora> root = QVPivora::create();
  root->put_BorderSize(1);
  root->put_OnShow(wide("alert('shown');\r\nreturn true;"));
  root->put_ClearPixelImage(wide(""));
  root->put_ScrollEnabled(static_cast<VariantBool>(1));
  root->mutableValues().GeneratedPrefix = Text::fromBytes("has space");
  // Set so the tests can check that the user agent is left out of the XML and comes back absent.
  root->put_UserAgent(wide("not kept"));
  root->itemFont()->put_Family(wide("Verdana"));
  root->menuBar()->put_DisplayMode(qvPivoraDisplayModeVertical);
  root->put_LocalCompilePath(wide("./Compile"));
  root->put_ServerImagePath(WideText());
  root->reserved().reservedShort = 7;
  root->reserved().reservedInteger = -3;
  root->reserved().reservedText = Text::fromBytes("caf\xE9");
  // Two top-level groups of three items each; only the first item of each group gets a nested
  // group holding one item.
  for (int g = 0; g < 2; ++g) {
    Ref<QVPivoraGroup> group;
    root->groups()->Add(Variant::missing(), group.put());
    group->put_Caption(wide(g ? "Help" : "File \xC3\xA9t\xC3\xA9 <&>"));
    group->put_UserData(Variant::fromText(wide("group data")));
    for (int i = 0; i < 3; ++i) {
      Ref<QVPivoraItem> item;
      group->items()->Add(Variant::missing(), item.put());
      item->put_Caption(wide(i == 1 ? "  spaced  " : "Item"));
      item->put_Enabled(i == 2 ? VARIANT_FALSE : VARIANT_TRUE);
      item->put_UserData(Variant::fromInt32(5));  // not a text: not kept
      if (i == 0) {
        Ref<QVPivoraGroup> nested;
        item->AddGroup(nested.put());
        // A tab inside an ID must survive as written.
        nested->mutableValues().ID = Text::fromBytes("id with\tspace");
        Ref<QVPivoraItem> deep;
        nested->items()->Add(Variant::missing(), deep.put());
        deep->mutableValues().Style = 7;
        deep->mutableValues().Caption = Text::fromBytes("\x01\x02");
      }
    }
  }
  // The collection's ID counter must round-trip as well; the copy is checked for 42.
  root->groups()->setIdCounter(42);
  return root;
}

// Writes the project, reads the XML into a fresh root and writes that again. Identical text from
// both writes shows that nothing the XML carries is lost or changed. The spot checks then confirm
// the values themselves.
TEST(ProjectXml, ReadingWhatWasWrittenGivesTheSameProject) {
  Ref<QVPivora> original = richProject();
  std::string first;
  ASSERT_EQ(convert::writeProjectXml(*original, first), S_OK);
  Ref<QVPivora> copy = QVPivora::create();
  ASSERT_EQ(convert::readProjectXml(first, *copy), S_OK);
  std::string second;
  ASSERT_EQ(convert::writeProjectXml(*copy, second), S_OK);
  EXPECT_EQ(first, second);

  // Spot checks that the values really arrived, not only the text.
  EXPECT_EQ(copy->values().GeneratedPrefix.bytes(), "has space");
  EXPECT_EQ(copy->values().OnShow.bytes(), "alert('shown');\r\nreturn true;");
  EXPECT_TRUE(copy->values().ClearPixelImage.present());
  EXPECT_TRUE(copy->values().ClearPixelImage.empty());
  // PopupIcon is never set in richProject, so it has to stay absent rather than become an empty
  // text.
  EXPECT_TRUE(copy->values().PopupIcon.absent());
  EXPECT_EQ(copy->values().ScrollEnabled, 1);
  EXPECT_TRUE(copy->values().UserAgent.absent());
  EXPECT_EQ(copy->reserved().reservedText.bytes(), "caf\xE9");
  EXPECT_EQ(copy->reserved().reservedInteger, -3);
  EXPECT_EQ(copy->groups()->idCounter(), 42u);
  EXPECT_EQ(copy->projectSettings().LocalCompilePath.bytes(), "./Compile");
  EXPECT_EQ(copy->menuBar()->values().DisplayMode, qvPivoraDisplayModeVertical);
  QVPivoraItem* first_item = copy->groups()->at(0)->items()->at(0);
  ASSERT_NE(first_item->group(), nullptr);
  // The nested group sits under an item of a top-level group, which gives it level 2.
  EXPECT_EQ(first_item->group()->level(), 2);
  EXPECT_EQ(first_item->group()->values().ID.bytes(), "id with\tspace");
  EXPECT_EQ(first_item->group()->items()->at(0)->values().Style, 7);
  EXPECT_EQ(copy->groups()->at(1)->items()->at(1)->values().Caption.bytes(), "  spaced  ");
  Variant data;
  copy->groups()->at(0)->get_UserData(&data);
  EXPECT_EQ(data.text().toUtf8(), "group data");
  first_item->get_UserData(&data);
  // The Int32 user data is not written, so the item's user data comes back empty.
  EXPECT_TRUE(data.isEmpty());
  // Reading a project does not mark it dirty.
  EXPECT_FALSE(copy->isDirty());
}

TEST(ProjectXml, IsReadable) {
  std::string xml;
  ASSERT_EQ(convert::writeProjectXml(*richProject(), xml), S_OK);
  EXPECT_NE(xml.find("<BorderSize>1</BorderSize>"), std::string::npos);
  // HideOnMouseOut is never set in richProject, so this checks that a default boolean is written
  // as True.
  EXPECT_NE(xml.find("<HideOnMouseOut>True</HideOnMouseOut>"), std::string::npos);
  EXPECT_NE(xml.find("<Caption>File \xC3\xA9t\xC3\xA9 &lt;&amp;&gt;</Caption>"), std::string::npos);
  EXPECT_NE(xml.find("<PopupIcon absent=\"true\""), std::string::npos);
  // The name must not appear anywhere, not even as an absent element.
  EXPECT_EQ(xml.find("UserAgent"), std::string::npos);
}

// Each document must fail. They are empty, cut off, rooted in the wrong element, a non-numeric
// integer, hex with an odd digit count, and an unknown encoding.
TEST(ProjectXml, MalformedDocumentsFail) {
  const char* documents[] = {
      "",
      "<PivoraProject><Pivora><BorderSize>1</BorderSize>",   // cut off
      "<Other/>",
      "<PivoraProject><Pivora><BorderSize>wide</BorderSize></Pivora></PivoraProject>",
      "<PivoraProject><Pivora><Name encoding=\"hex\">4</Name></Pivora></PivoraProject>",
      "<PivoraProject><Pivora><Name encoding=\"rot13\">abc</Name></Pivora></PivoraProject>",
  };
  for (const char* xml : documents) {
    // A fresh root for each document, so one failed read cannot affect the next.
    Ref<QVPivora> root = QVPivora::create();
    EXPECT_EQ(convert::readProjectXml(xml, *root), E_FAIL) << xml;
  }
}

class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registers the converter class so createInstance can find CLSID_XmlConverter.
    registerXmlConverter();
    // The process id in the folder name keeps concurrent test processes apart.
    dir_ = std::filesystem::temp_directory_path() / ("pivora_convert_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Looks up the method by name and invokes it with the file path as its single text argument. A
  // failed lookup code is returned unchanged.
  HRESULT call(IDispatch* converter, const char* name, const std::filesystem::path& file) {
    std::int32_t dispid = 0;
    const HRESULT code = converter->GetIDsOfNames(wide(name).view(), &dispid);
    if (failed(code)) return code;
    const Variant args[] = {Variant::fromText(wide(file.string().c_str()))};
    return converter->Invoke(dispid, DISPATCH_METHOD, args, nullptr);
  }

  // Reads the whole file in binary mode for a byte comparison; a file that cannot be opened gives
  // an empty string.
  static std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;
};

TEST_F(ConverterTest, CreatedByIdentityOnly) {
  Ref<IDispatch> converter;
  ASSERT_EQ(createInstance(CLSID_XmlConverter, converter.put()), S_OK);
  std::int32_t dispid = 0;
  EXPECT_EQ(converter->GetIDsOfNames(u"SaveXml", &dispid), S_OK);
  // Only the methods the converter defines have dispatch IDs; an unknown name gives
  // DISP_E_UNKNOWNNAME.
  EXPECT_EQ(converter->GetIDsOfNames(u"Convert", &dispid), DISP_E_UNKNOWNNAME);
  Ref<IDispatch> none;
  // A GUID that no class registered gives REGDB_E_CLASSNOTREG.
  EXPECT_EQ(createInstance(Guid{1, 2, 3, {}}, none.put()), REGDB_E_CLASSNOTREG);
}

// The state file goes to XML and back to a state file through two separate converter instances, so
// the result can only come from the files. The final state file must be byte for byte the same as
// the first.
TEST_F(ConverterTest, StateToXmlToStateGivesTheSameBytes) {
  Ref<QVPivora> project = richProject();
  const auto original = dir_ / "menu.pvs";
  ASSERT_EQ(project->SaveState(wide(original.string().c_str())), S_OK);

  Ref<IDispatch> exporter;
  ASSERT_EQ(createInstance(CLSID_XmlConverter, exporter.put()), S_OK);
  ASSERT_EQ(call(exporter.get(), "LoadState", original), S_OK);
  ASSERT_EQ(call(exporter.get(), "SaveXml", dir_ / "menu.pvx"), S_OK);

  Ref<IDispatch> importer;
  ASSERT_EQ(createInstance(CLSID_XmlConverter, importer.put()), S_OK);
  ASSERT_EQ(call(importer.get(), "LoadXml", dir_ / "menu.pvx"), S_OK);
  ASSERT_EQ(call(importer.get(), "SaveState", dir_ / "again.pvs"), S_OK);
  EXPECT_EQ(bytesOf(dir_ / "again.pvs"), bytesOf(original));
}

// A converter already holding a project stays unchanged when loading fails. Neither a truncated
// XML file nor a missing one changes what the next SaveState writes.
TEST_F(ConverterTest, AMalformedFileChangesNothing) {
  Ref<IDispatch> converter;
  ASSERT_EQ(createInstance(CLSID_XmlConverter, converter.put()), S_OK);
  const auto good = dir_ / "good.pvs";
  ASSERT_EQ(richProject()->SaveState(wide(good.string().c_str())), S_OK);
  ASSERT_EQ(call(converter.get(), "LoadState", good), S_OK);
  {
    // The temporary stream is destroyed at the end of this statement, so the file is complete
    // before LoadXml reads it.
    std::ofstream(dir_ / "bad.pvx") << "<PivoraProject><Pivora>";
  }
  EXPECT_EQ(call(converter.get(), "LoadXml", dir_ / "bad.pvx"), E_FAIL);
  EXPECT_EQ(call(converter.get(), "LoadXml", dir_ / "missing.pvx"), E_FAIL);
  ASSERT_EQ(call(converter.get(), "SaveState", dir_ / "after.pvs"), S_OK);
  EXPECT_EQ(bytesOf(dir_ / "after.pvs"), bytesOf(good));
}

}  // namespace
}  // namespace pivora
