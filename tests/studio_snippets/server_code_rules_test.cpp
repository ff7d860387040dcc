// The rules behind the code: which properties are written (every listed
// property whose value differs from its default, found through the type
// library), how values are formatted and escaped, and how variables are
// declared.
#include <algorithm>

#include "model/objects/process_settings.h"
#include "model/schema/type_library.h"
#include "studio/snippets/property_lines.h"
#include "tests/studio_snippets/snippet_fixture.h"

namespace pivora::studio::testing {
namespace {

// A fresh object of every kind with properties, by name.
struct FreshObjects {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> group = addGroup(*root);
  Ref<QVPivoraItem> item = addItem(*group);

  std::vector<std::pair<const char*, PropertyObject*>> all() const {
    return {{"root", root.get()},
            {"group", group.get()},
            {"item", item.get()},
            {"itemFont", root->itemFont()},
            {"buttonFont", root->buttonFont()},
            {"menuBar", root->menuBar()}};
  }
};

std::vector<std::string> csharpLines(PropertyObject& object) {
  return propertyLines(object, "obj", PropertyLineStyle{CodeLanguage::CSharp, codeMarkers(false), ""});
}

// Only the automatic ID of a top-level group differs from its default: the
// rebuilt menu must carry the same IDs as the page that refers to them.
TEST(ServerCodeRules, ObjectsWithDefaultsHaveNoPropertyLines) {
  FreshObjects fresh;
  for (auto [name, object] : fresh.all()) {
    if (object == fresh.group.get()) {
      EXPECT_EQ(csharpLines(*object), std::vector<std::string>{"obj.ID = \"Root_0\";"});
    } else {
      EXPECT_TRUE(csharpLines(*object).empty()) << name;
    }
  }
}

// Every property the type library lists for an editor is written once it
// differs from its default, and only then; hidden properties never are.
TEST(ServerCodeRules, EachChangedPropertyGivesOneLine) {
  int written = 0;
  for (std::size_t kind = 0; kind < FreshObjects().all().size(); ++kind) {
    const InterfaceInfo& info = FreshObjects().all()[kind].second->interfaceInfo();
    for (const MemberInfo& member : info.members) {
      if (!isListedProperty(member)) continue;
      FreshObjects fresh;
      auto [kindName, object] = fresh.all()[kind];
      SCOPED_TRACE(std::string(kindName) + "." + member.name);
      const std::vector<std::string> before = csharpLines(*object);
      ASSERT_TRUE(putOtherValue(*object, member));
      std::vector<std::string> lines = csharpLines(*object);
      if (std::string_view(member.name) != "ID") {
        std::erase_if(lines, [&](const std::string& line) {
          return std::find(before.begin(), before.end(), line) != before.end();
        });
      }
      if (object->isPropertyHidden(member.dispid)) {
        EXPECT_TRUE(lines.empty());
        continue;
      }
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_TRUE(lines[0].starts_with("obj." + std::string(member.name) + " = ")) << lines[0];
      ++written;
    }
  }
  EXPECT_GT(written, 100);
}

TEST(ServerCodeRules, NewProjectWritesOnlyTheCreationStatements) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> group = addGroup(*root);
  addItem(*group);
  EXPECT_EQ(serverCode(*root, CodeLanguage::CSharp, false),
            crlfLines({"Quorvel.Pivora.Pivora Pivora1 = new Quorvel.Pivora.Pivora();", "",
                       "Quorvel.Pivora.Group qvpvGroup1 = Pivora1.Groups.Add();", "qvpvGroup1.ID = \"Root_0\";", "",
                       "Quorvel.Pivora.Item qvpvItem = qvpvGroup1.Items.Add();", ""}));
}

TEST(ServerCodeRules, ChangedNameAndPrefixNameTheVariables) {
  Ref<QVPivora> root = QVPivora::create();
  EXPECT_EQ(root->put_Name(wide("Menu")), S_OK);
  EXPECT_EQ(root->put_GeneratedPrefix(wide("nav")), S_OK);
  Ref<QVPivoraGroup> group = addGroup(*root);
  addItem(*group);
  EXPECT_EQ(serverCode(*root, CodeLanguage::JScript, false),
            crlfLines({"var Menu = Server.CreateObject(\"Quorvel.QVPivora.6\");", "Menu.GeneratedPrefix = \"nav\";",
                       "Menu.Name = \"Menu\";", "", "var navGroup1 = Menu.Groups.Add();", "navGroup1.ID = \"Root_0\";", "",
                       "var navItem = navGroup1.Items.Add();", ""}));
}

// Captions with characters that need care, in the Basic and the C family.
TEST(ServerCodeRules, TextValuesAreEscapedForTheLanguageAndThePage) {
  struct Case {
    const char* caption;
    CodeLanguage language;
    const char* line;
  };
  const Case cases[] = {
      {"Say \"hi\"", CodeLanguage::VBScript, "qvpvItem.Caption = \"Say \"\"hi\"\"\""},
      {"Say \"hi\"", CodeLanguage::VBNet, "qvpvItem.Caption = \"Say \"\"hi\"\"\""},
      {"Say \"hi\"", CodeLanguage::CSharp, "qvpvItem.Caption = \"Say \\\"hi\\\"\";"},
      {"it's C:\\x\t", CodeLanguage::JScript, "qvpvItem.Caption = \"it\\'s C:\\\\x\\t\";"},
      {"a\r\nb", CodeLanguage::Java, "qvpvItem.setCaption(\"a\\r\\nb\");"},
      {"a\r\nb", CodeLanguage::CppCli, "qvpvItem->Caption = \"a\\r\\nb\";"},
      // A line break cannot stand inside a Basic literal: it is spliced in.
      {"a\r\nb\tc", CodeLanguage::VBScript,
       "qvpvItem.Caption = \"a\" &amp; vbCr &amp; \"\" &amp; vbLf &amp; \"b\" &amp; vbTab &amp; \"c\""},
      {"<b>Bold</b> & more", CodeLanguage::CSharp, "qvpvItem.Caption = \"&lt;b&gt;Bold&lt;/b&gt; &amp; more\";"},
  };
  for (const Case& c : cases) {
    Ref<QVPivora> root = QVPivora::create();
    Ref<QVPivoraGroup> group = addGroup(*root);
    addItem(*group, c.caption);
    const std::string code = serverCode(*root, c.language, false);
    EXPECT_NE(code.find(std::string("\r\n") + c.line + "\r\n"), std::string::npos) << c.line << "\n" << code;
  }
}

// Image values get the server's image path in front; "inherited" in any
// letter case and empty values do not. The default comparison uses the
// value as stored.
TEST(ServerCodeRules, ImageValuesGetTheServerImagePath) {
  Ref<QVPivora> root = QVPivora::create();
  EXPECT_EQ(root->put_ServerImagePath(wide("/images/")), S_OK);
  EXPECT_EQ(root->put_PopupIcon(wide("arrow.gif")), S_OK);
  Ref<QVPivoraGroup> group = addGroup(*root);
  Ref<QVPivoraItem> item = addItem(*group);
  EXPECT_EQ(item->put_IconImage(wide("home.png")), S_OK);
  EXPECT_EQ(item->put_BackgroundImage(wide("INHERITED")), S_OK);
  EXPECT_EQ(item->put_URL(wide("page.htm")), S_OK);
  const std::string code = serverCode(*root, CodeLanguage::CSharp, false);
  EXPECT_NE(code.find("Pivora1.PopupIcon = \"/images/arrow.gif\";\r\n"), std::string::npos) << code;
  EXPECT_NE(code.find("qvpvItem.IconImage = \"/images/home.png\";\r\n"), std::string::npos) << code;
  EXPECT_NE(code.find("qvpvItem.BackgroundImage = \"INHERITED\";\r\n"), std::string::npos) << code;
  EXPECT_NE(code.find("qvpvItem.URL = \"page.htm\";\r\n"), std::string::npos) << code;
}

TEST(ServerCodeRules, EnumerationConstantsAreNamedFromTheirDescriptions) {
  Ref<QVPivora> root = QVPivora::create();
  EXPECT_EQ(root->put_Effect(qvPivoraEffectDiagonalWipe), S_OK);
  EXPECT_EQ(root->put_AccessorModifier(qvPivoraAccessorModifierAltCtrlShift), S_OK);
  EXPECT_EQ(root->put_DocType(qvPivoraDocTypeHTML401Strict), S_OK);
  EXPECT_EQ(serverCode(*root, CodeLanguage::CSharp, false),
            crlfLines({"Quorvel.Pivora.Pivora Pivora1 = new Quorvel.Pivora.Pivora();",
                       "Pivora1.AccessorModifier = Quorvel.Pivora.AccessorModifierConstants.AltCtrlShift;",
                       "Pivora1.DocType = Quorvel.Pivora.DocTypeConstants.HTML401Strict;",
                       "Pivora1.Effect = Quorvel.Pivora.EffectConstants.DiagonalWipe;", ""}));
}

// Sibling nested groups share their level's variable, declared once; the
// level-3 variable is declared where level 3 is first reached.
TEST(ServerCodeRules, GroupVariablesAreDeclaredOncePerLevel) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> top = addGroup(*root);
  Ref<QVPivoraItem> first = addItem(*top);
  Ref<QVPivoraGroup> firstNested = addNested(*first);
  Ref<QVPivoraItem> deep = addItem(*firstNested);
  addNested(*deep);
  Ref<QVPivoraItem> second = addItem(*top);
  addNested(*second);
  EXPECT_EQ(serverCode(*root, CodeLanguage::CppCli, false),
            crlfLines({"Quorvel::Pivora::Pivora^ Pivora1 = gcnew Quorvel::Pivora::Pivora();", "",
                       "Quorvel::Pivora::Group^ qvpvGroup1 = Pivora1->Groups->Add();",
                       "qvpvGroup1->ID = \"Root_0\";", "",
                       "Quorvel::Pivora::Item^ qvpvItem = qvpvGroup1->Items->Add();", "",
                       "Quorvel::Pivora::Group^ qvpvGroup2 = qvpvItem->AddGroup();", "",
                       "qvpvItem = qvpvGroup2->Items->Add();", "",
                       "Quorvel::Pivora::Group^ qvpvGroup3 = qvpvItem->AddGroup();", "",
                       "qvpvItem = qvpvGroup1->Items->Add();", "", "qvpvGroup2 = qvpvItem->AddGroup();", ""}));
}

// 199 levels are written; deeper groups and their items are left out.
TEST(ServerCodeRules, NestingDeeperThan199LevelsIsNotWritten) {
  const ModelLimits saved = modelLimits();
  setModelLimits(kStudioLimits);
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> group = addGroup(*root);
  for (int level = 1; level <= 201; ++level) {
    Ref<QVPivoraItem> item = addItem(*group, ("Level" + std::to_string(level)).c_str());
    if (level < 201) group = addNested(*item);
  }
  const std::string code = serverCode(*root, CodeLanguage::JScript, false);
  setModelLimits(saved);
  EXPECT_NE(code.find("var qvpvGroup199 = qvpvItem.AddGroup();\r\n\r\nqvpvItem = qvpvGroup199.Items.Add();\r\n"
                      "qvpvItem.Caption = \"Level199\";\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(code.find("qvpvGroup200"), std::string::npos);
  EXPECT_EQ(code.find("Level200"), std::string::npos);
}

// Group properties that belong to the menu bar are written for top-level
// groups only: below, the object hides them.
TEST(ServerCodeRules, HiddenPropertiesAreNotWritten) {
  Ref<QVPivora> root = QVPivora::create();
  EXPECT_EQ(root->put_InsertHandlers(VARIANT_TRUE), S_OK);
  Ref<QVPivoraGroup> top = addGroup(*root);
  EXPECT_EQ(top->put_Caption(wide("Top")), S_OK);
  Ref<QVPivoraItem> item = addItem(*top);
  Ref<QVPivoraGroup> nested = addNested(*item);
  EXPECT_EQ(nested->put_Caption(wide("Nested")), S_OK);
  const std::string code = serverCode(*root, CodeLanguage::JScript, false);
  EXPECT_NE(code.find("qvpvGroup1.Caption = \"Top\";"), std::string::npos);
  EXPECT_EQ(code.find("Nested"), std::string::npos);
  EXPECT_EQ(code.find("InsertHandlers"), std::string::npos);
}

TEST(ServerCodeRules, UserDataIsWrittenAsNumberOrText) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> group = addGroup(*root);
  Ref<QVPivoraItem> item = addItem(*group);
  EXPECT_EQ(item->put_UserData(Variant::fromInt32(42)), S_OK);
  EXPECT_EQ(group->put_UserData(Variant::fromText(wide("tag"))), S_OK);
  const std::string code = serverCode(*root, CodeLanguage::Java, false);
  EXPECT_NE(code.find("qvpvItem.setUserData(42);"), std::string::npos) << code;
  EXPECT_NE(code.find("qvpvGroup1.setUserData(\"tag\");"), std::string::npos) << code;
}

// The examples people ask about most: Effect Fade in C#, ZIndex 500 in Java.
TEST(ServerCodeRules, SingleLineExamples) {
  Ref<QVPivora> root = QVPivora::create();
  EXPECT_EQ(root->put_Effect(qvPivoraEffectFade), S_OK);
  EXPECT_EQ(root->put_ZIndex(500), S_OK);
  EXPECT_NE(serverCode(*root, CodeLanguage::CSharp, false).find("\r\nPivora1.Effect = Quorvel.Pivora.EffectConstants.Fade;\r\n"),
            std::string::npos);
  EXPECT_NE(serverCode(*root, CodeLanguage::Java, false).find("\r\nPivora1.setZIndex(500);\r\n"), std::string::npos);
}

TEST(ServerCodeRules, LanguageSettingsMapToLanguages) {
  EXPECT_EQ(codeLanguageFromSetting(0), nullptr);
  EXPECT_EQ(codeLanguageFromSetting(7), nullptr);
  EXPECT_EQ(*codeLanguageFromSetting(1), CodeLanguage::JScript);
  EXPECT_EQ(*codeLanguageFromSetting(6), CodeLanguage::CppCli);
}

}  // namespace
}  // namespace pivora::studio::testing
