// The code for one small menu in every language, written out by hand from
// the rules of each language: root creation, the root's changed properties,
// the groups and items in order with their variables declared on first use,
// an empty line, then the menu bar, button font and item font.
#include "tests/studio_snippets/snippet_fixture.h"

namespace pivora::studio::testing {
namespace {

// JScript: "var" declarations in front of the first assignment, enumerations
// as numbers, lower-case booleans, statements end in ";".
TEST(ServerCodeGolden, JScript) {
  // Each variable gets "var" only at its first assignment: Pivora1, qvpvGroup1, qvpvItem and
  // qvpvGroup2. The second top-level group and every later item reuse their variable without it.
  // Group variables are numbered by nesting level, so the group under "Tools" is qvpvGroup2 and
  // the "Help" group is qvpvGroup1 again, while all items share qvpvItem. Only top-level groups
  // carry an ID, Root_0 and Root_1 in order. The Effect that C# writes as EffectConstants.Fade is
  // 1 here, and DisplayMode Vertical is 2.
  EXPECT_EQ(SmallMenu().code(CodeLanguage::JScript),
            crlfLines({"var Pivora1 = Server.CreateObject(\"Quorvel.QVPivora.6\");",
                       "Pivora1.Effect = 1;",
                       "Pivora1.ShadowEnabled = true;",
                       "Pivora1.ZIndex = 500;",
                       "",
                       "var qvpvGroup1 = Pivora1.Groups.Add();",
                       "qvpvGroup1.Caption = \"File\";",
                       "qvpvGroup1.ID = \"Root_0\";",
                       "",
                       "var qvpvItem = qvpvGroup1.Items.Add();",
                       "qvpvItem.Caption = \"Home\";",
                       "",
                       "qvpvItem = qvpvGroup1.Items.Add();",
                       "qvpvItem.Caption = \"Tools\";",
                       "",
                       "var qvpvGroup2 = qvpvItem.AddGroup();",
                       "",
                       "qvpvItem = qvpvGroup2.Items.Add();",
                       "qvpvItem.Caption = \"Options\";",
                       "",
                       "qvpvGroup1 = Pivora1.Groups.Add();",
                       "qvpvGroup1.ID = \"Root_1\";",
                       "",
                       "qvpvItem = qvpvGroup1.Items.Add();",
                       "qvpvItem.Caption = \"Help\";",
                       "",
                       "Pivora1.MenuBar.AbsoluteDragEnabled = false;",
                       "Pivora1.MenuBar.DisplayMode = 2;",
                       "Pivora1.ItemFont.Weight = \"bold\";"}));
}

// VBScript: "Dim" on a line of its own, "Set" for every object assignment,
// no statement end, "True"/"False", enumerations as numbers.
TEST(ServerCodeGolden, VBScript) {
  // Four Dim lines appear, one before the first Set of each variable, so reusing qvpvGroup1 for
  // "Root_1" has "Set" but no "Dim". "Set" is written only where an object is assigned
  // (CreateObject, Groups.Add, Items.Add, AddGroup); assignments of text, numbers and booleans
  // stay bare. The string passed to Server.CreateObject is the same as in JScript.
  EXPECT_EQ(SmallMenu().code(CodeLanguage::VBScript),
            crlfLines({"Dim Pivora1",
                       "Set Pivora1 = Server.CreateObject(\"Quorvel.QVPivora.6\")",
                       "Pivora1.Effect = 1",
                       "Pivora1.ShadowEnabled = True",
                       "Pivora1.ZIndex = 500",
                       "",
                       "Dim qvpvGroup1",
                       "Set qvpvGroup1 = Pivora1.Groups.Add()",
                       "qvpvGroup1.Caption = \"File\"",
                       "qvpvGroup1.ID = \"Root_0\"",
                       "",
                       "Dim qvpvItem",
                       "Set qvpvItem = qvpvGroup1.Items.Add()",
                       "qvpvItem.Caption = \"Home\"",
                       "",
                       "Set qvpvItem = qvpvGroup1.Items.Add()",
                       "qvpvItem.Caption = \"Tools\"",
                       "",
                       "Dim qvpvGroup2",
                       "Set qvpvGroup2 = qvpvItem.AddGroup()",
                       "",
                       "Set qvpvItem = qvpvGroup2.Items.Add()",
                       "qvpvItem.Caption = \"Options\"",
                       "",
                       "Set qvpvGroup1 = Pivora1.Groups.Add()",
                       "qvpvGroup1.ID = \"Root_1\"",
                       "",
                       "Set qvpvItem = qvpvGroup1.Items.Add()",
                       "qvpvItem.Caption = \"Help\"",
                       "",
                       "Pivora1.MenuBar.AbsoluteDragEnabled = False",
                       "Pivora1.MenuBar.DisplayMode = 2",
                       "Pivora1.ItemFont.Weight = \"bold\""}));
}

// C#: typed declarations in front of the first assignment, qualified
// enumeration constants, lower-case booleans.
TEST(ServerCodeGolden, CSharp) {
  // The root is made with "new" and the class name instead of Server.CreateObject, and the
  // declared type in front of each first assignment is the class of what is assigned: Group for
  // qvpvGroup1 and qvpvGroup2, Item for qvpvItem. Enumerations become constants qualified with
  // their enumeration's name, so JScript's 1 and 2 read EffectConstants.Fade and
  // DisplayModeConstants.Vertical, while numbers such as ZIndex 500 stay plain.
  EXPECT_EQ(SmallMenu().code(CodeLanguage::CSharp),
            crlfLines({"Quorvel.Pivora.Pivora Pivora1 = new Quorvel.Pivora.Pivora();",
                       "Pivora1.Effect = Quorvel.Pivora.EffectConstants.Fade;",
                       "Pivora1.ShadowEnabled = true;",
                       "Pivora1.ZIndex = 500;",
                       "",
                       "Quorvel.Pivora.Group qvpvGroup1 = Pivora1.Groups.Add();",
                       "qvpvGroup1.Caption = \"File\";",
                       "qvpvGroup1.ID = \"Root_0\";",
                       "",
                       "Quorvel.Pivora.Item qvpvItem = qvpvGroup1.Items.Add();",
                       "qvpvItem.Caption = \"Home\";",
                       "",
                       "qvpvItem = qvpvGroup1.Items.Add();",
                       "qvpvItem.Caption = \"Tools\";",
                       "",
                       "Quorvel.Pivora.Group qvpvGroup2 = qvpvItem.AddGroup();",
                       "",
                       "qvpvItem = qvpvGroup2.Items.Add();",
                       "qvpvItem.Caption = \"Options\";",
                       "",
                       "qvpvGroup1 = Pivora1.Groups.Add();",
                       "qvpvGroup1.ID = \"Root_1\";",
                       "",
                       "qvpvItem = qvpvGroup1.Items.Add();",
                       "qvpvItem.Caption = \"Help\";",
                       "",
                       "Pivora1.MenuBar.AbsoluteDragEnabled = false;",
                       "Pivora1.MenuBar.DisplayMode = Quorvel.Pivora.DisplayModeConstants.Vertical;",
                       "Pivora1.ItemFont.Weight = \"bold\";"}));
}

// VB.NET: "Dim ... As" on a line of its own, no "Set", "True"/"False",
// qualified constants.
TEST(ServerCodeGolden, VBNet) {
  // The root alone is declared and created in one line with "As New". Groups and items get "Dim
  // ... As" with their type on one line and a plain assignment on the next, as in VBScript but
  // without "Set". Booleans follow VBScript ("True"/"False") while enumeration constants follow
  // C#.
  EXPECT_EQ(SmallMenu().code(CodeLanguage::VBNet),
            crlfLines({"Dim Pivora1 As New Quorvel.Pivora.Pivora()",
                       "Pivora1.Effect = Quorvel.Pivora.EffectConstants.Fade",
                       "Pivora1.ShadowEnabled = True",
                       "Pivora1.ZIndex = 500",
                       "",
                       "Dim qvpvGroup1 As Quorvel.Pivora.Group",
                       "qvpvGroup1 = Pivora1.Groups.Add()",
                       "qvpvGroup1.Caption = \"File\"",
                       "qvpvGroup1.ID = \"Root_0\"",
                       "",
                       "Dim qvpvItem As Quorvel.Pivora.Item",
                       "qvpvItem = qvpvGroup1.Items.Add()",
                       "qvpvItem.Caption = \"Home\"",
                       "",
                       "qvpvItem = qvpvGroup1.Items.Add()",
                       "qvpvItem.Caption = \"Tools\"",
                       "",
                       "Dim qvpvGroup2 As Quorvel.Pivora.Group",
                       "qvpvGroup2 = qvpvItem.AddGroup()",
                       "",
                       "qvpvItem = qvpvGroup2.Items.Add()",
                       "qvpvItem.Caption = \"Options\"",
                       "",
                       "qvpvGroup1 = Pivora1.Groups.Add()",
                       "qvpvGroup1.ID = \"Root_1\"",
                       "",
                       "qvpvItem = qvpvGroup1.Items.Add()",
                       "qvpvItem.Caption = \"Help\"",
                       "",
                       "Pivora1.MenuBar.AbsoluteDragEnabled = False",
                       "Pivora1.MenuBar.DisplayMode = Quorvel.Pivora.DisplayModeConstants.Vertical",
                       "Pivora1.ItemFont.Weight = \"bold\""}));
}

// Java: getters for the collections and child objects, setter calls with
// the value in parentheses.
TEST(ServerCodeGolden, Java) {
  // Only the property reads on the path get a "get" prefix (getGroups(), getItems(), getMenuBar(),
  // getItemFont()); the method calls Add() and AddGroup() keep their names. Every write becomes a
  // call "setName(value)" ending in ";" with the same values as C#, so "ZIndex = 500" reads
  // setZIndex(500). Declarations and constants match the C# form.
  EXPECT_EQ(SmallMenu().code(CodeLanguage::Java),
            crlfLines({"Quorvel.Pivora.Pivora Pivora1 = new Quorvel.Pivora.Pivora();",
                       "Pivora1.setEffect(Quorvel.Pivora.EffectConstants.Fade);",
                       "Pivora1.setShadowEnabled(true);",
                       "Pivora1.setZIndex(500);",
                       "",
                       "Quorvel.Pivora.Group qvpvGroup1 = Pivora1.getGroups().Add();",
                       "qvpvGroup1.setCaption(\"File\");",
                       "qvpvGroup1.setID(\"Root_0\");",
                       "",
                       "Quorvel.Pivora.Item qvpvItem = qvpvGroup1.getItems().Add();",
                       "qvpvItem.setCaption(\"Home\");",
                       "",
                       "qvpvItem = qvpvGroup1.getItems().Add();",
                       "qvpvItem.setCaption(\"Tools\");",
                       "",
                       "Quorvel.Pivora.Group qvpvGroup2 = qvpvItem.AddGroup();",
                       "",
                       "qvpvItem = qvpvGroup2.getItems().Add();",
                       "qvpvItem.setCaption(\"Options\");",
                       "",
                       "qvpvGroup1 = Pivora1.getGroups().Add();",
                       "qvpvGroup1.setID(\"Root_1\");",
                       "",
                       "qvpvItem = qvpvGroup1.getItems().Add();",
                       "qvpvItem.setCaption(\"Help\");",
                       "",
                       "Pivora1.getMenuBar().setAbsoluteDragEnabled(false);",
                       "Pivora1.getMenuBar().setDisplayMode(Quorvel.Pivora.DisplayModeConstants.Vertical);",
                       "Pivora1.getItemFont().setWeight(\"bold\");"}));
}

// C++/CLI: handles with "^", "gcnew", "->" for members and "::" in the
// qualified constants.
TEST(ServerCodeGolden, CppCli) {
  // The "^" marks each declared handle type but not the type after "gcnew", and "->" replaces
  // every "." in member access, including chained ones such as Pivora1->MenuBar->DisplayMode; "::"
  // is used only to qualify namespaces and constants.
  EXPECT_EQ(SmallMenu().code(CodeLanguage::CppCli),
            crlfLines({"Quorvel::Pivora::Pivora^ Pivora1 = gcnew Quorvel::Pivora::Pivora();",
                       "Pivora1->Effect = Quorvel::Pivora::EffectConstants::Fade;",
                       "Pivora1->ShadowEnabled = true;",
                       "Pivora1->ZIndex = 500;",
                       "",
                       "Quorvel::Pivora::Group^ qvpvGroup1 = Pivora1->Groups->Add();",
                       "qvpvGroup1->Caption = \"File\";",
                       "qvpvGroup1->ID = \"Root_0\";",
                       "",
                       "Quorvel::Pivora::Item^ qvpvItem = qvpvGroup1->Items->Add();",
                       "qvpvItem->Caption = \"Home\";",
                       "",
                       "qvpvItem = qvpvGroup1->Items->Add();",
                       "qvpvItem->Caption = \"Tools\";",
                       "",
                       "Quorvel::Pivora::Group^ qvpvGroup2 = qvpvItem->AddGroup();",
                       "",
                       "qvpvItem = qvpvGroup2->Items->Add();",
                       "qvpvItem->Caption = \"Options\";",
                       "",
                       "qvpvGroup1 = Pivora1->Groups->Add();",
                       "qvpvGroup1->ID = \"Root_1\";",
                       "",
                       "qvpvItem = qvpvGroup1->Items->Add();",
                       "qvpvItem->Caption = \"Help\";",
                       "",
                       "Pivora1->MenuBar->AbsoluteDragEnabled = false;",
                       "Pivora1->MenuBar->DisplayMode = Quorvel::Pivora::DisplayModeConstants::Vertical;",
                       "Pivora1->ItemFont->Weight = \"bold\";"}));
}

// With highlighting on, keywords and string literals are wrapped in spans;
// the rest of the text is the same as without.
TEST(ServerCodeGolden, HighlightingWrapsKeywordsAndStrings) {
  // VBScript with highlighting on, compared below with the plain VBScript lines above.
  const std::string code = SmallMenu().code(CodeLanguage::VBScript, true);
  // These class names match the .keyword and .string rules in the style block that codeViewPage
  // writes, which colour them.
  const std::string kw = "<span class=\"keyword\">";
  const std::string st = "<span class=\"string\">";
  // Only the first nine lines are compared, as a prefix. Each keyword span closes right after its
  // word and a string span takes in both quotes. Names, operators, numbers such as 1 and 500 and
  // the call Server.CreateObject stay unwrapped. The failure message prints the whole code.
  EXPECT_TRUE(code.starts_with(crlfLines(
      {kw + "Dim</span> Pivora1",
       kw + "Set</span> Pivora1 = Server.CreateObject(" + st + "\"Quorvel.QVPivora.6\"</span>)",
       "Pivora1.Effect = 1", "Pivora1.ShadowEnabled = " + kw + "True</span>", "Pivora1.ZIndex = 500", "",
       kw + "Dim</span> qvpvGroup1", kw + "Set</span> qvpvGroup1 = Pivora1.Groups.Add()",
       "qvpvGroup1.Caption = " + st + "\"File\"</span>"})))
      << code;

  // VB.NET with highlighting on, checked for its two declaration forms.
  const std::string vbNet = SmallMenu().code(CodeLanguage::VBNet, true);
  // "As New" is wrapped as one keyword span, space included, rather than as two spans.
  EXPECT_TRUE(vbNet.starts_with(kw + "Dim</span> Pivora1 " + kw + "As New</span> Quorvel.Pivora.Pivora()\r\n"));
  // A lone "As" in the item's Dim line gets its own span; find is used because this line is not at
  // the start.
  EXPECT_NE(vbNet.find(kw + "Dim</span> qvpvItem " + kw + "As</span> Quorvel.Pivora.Item\r\n"), std::string::npos);
  // In C++/CLI only "gcnew" is a keyword on the first line; the handle type, "^" and the variable
  // stay plain.
  EXPECT_TRUE(SmallMenu().code(CodeLanguage::CppCli, true).starts_with(
      "Quorvel::Pivora::Pivora^ Pivora1 = " + kw + "gcnew</span> Quorvel::Pivora::Pivora();\r\n"));
  // In C# the same line marks only "new".
  EXPECT_TRUE(SmallMenu().code(CodeLanguage::CSharp, true).starts_with(
      "Quorvel.Pivora.Pivora Pivora1 = " + kw + "new</span> Quorvel.Pivora.Pivora();\r\n"));
  // JScript marks "var".
  EXPECT_TRUE(SmallMenu().code(CodeLanguage::JScript, true).starts_with(kw + "var</span> Pivora1"));

  // Without highlighting no span is left anywhere.
  for (int language = 1; language <= 6; ++language) {
    // Settings 1 to 6 are taken as the six languages. The code is asked for without the highlight
    // argument, the same form the golden tests above compare with span-free text. The setting is
    // printed on failure.
    EXPECT_EQ(SmallMenu().code(*codeLanguageFromSetting(language)).find("<span"), std::string::npos) << language;
  }
}

}  // namespace
}  // namespace pivora::studio::testing
