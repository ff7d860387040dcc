// The generated code is real code: the JScript is checked by Node's parser
// and the Java is compiled by javac against stub classes built from the
// type library. A tool that is not installed skips its test.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "model/schema/type_library.h"
#include "tests/studio_snippets/snippet_fixture.h"

namespace pivora::studio::testing {
namespace {

namespace fs = std::filesystem;

bool haveTool(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The code as the page shows it, back to plain text.
std::string pageToText(std::string_view page) {
  std::string out;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page.substr(i).starts_with("&lt;")) {
      out += '<';
      i += 3;
    } else if (page.substr(i).starts_with("&gt;")) {
      out += '>';
      i += 3;
    } else if (page.substr(i).starts_with("&amp;")) {
      out += '&';
      i += 4;
    } else {
      out += page[i];
    }
  }
  return out;
}

// The small menu with, on top, every listed property of every object
// changed, and a caption that needs every escape.
std::string everythingChanged(CodeLanguage language) {
  SmallMenu menu;
  QVPivora& root = *menu.root;
  EXPECT_EQ(root.put_ServerImagePath(wide("/img/")), S_OK);
  QVPivoraGroup* group = root.groups()->at(0);
  QVPivoraItem* item = group->items()->at(0);
  for (PropertyObject* object : std::initializer_list<PropertyObject*>{
           &root, group, item, root.itemFont(), root.buttonFont(), root.menuBar()}) {
    for (const MemberInfo& member : object->interfaceInfo().members) {
      if (isListedProperty(member) && std::string_view(member.name) != "Name" &&
          std::string_view(member.name) != "GeneratedPrefix")
        putOtherValue(*object, member);
    }
  }
  EXPECT_EQ(item->put_Caption(wide("Say \"hi\" \\ it's\r\n\t<b>&</b>")), S_OK);
  return pageToText(serverCode(root, language, false));
}

struct TempDir {
  fs::path path = fs::temp_directory_path() / ("pivora_snippet_parse_" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(GeneratedCodeParses, JScript) {
  if (!haveTool("node")) GTEST_SKIP() << "node is not installed";
  TempDir dir;
  // Server is the page's host object; a stand-in lets the script run too.
  const std::string script =
      "var Server = { CreateObject: function () { return null; } };\n"
      "function build() {\n" + everythingChanged(CodeLanguage::JScript) + "}\n";
  writeFile(dir.path / "snippet.js", script);
  const std::string command = "node --check '" + (dir.path / "snippet.js").string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << script;
}

std::string javaType(const MemberInfo& member) {
  switch (member.type) {
    case ValueType::Bool: return "boolean";
    case ValueType::Int: return "int";
    case ValueType::Text: return "String";
    case ValueType::Enum: return std::string(member.enumInfo->name).substr(8);  // without "QVPivora"
    default: return "Object";
  }
}

// One class per object kind with a setter per listed property, the
// collections and child getters, and one enum per enumeration.
std::string javaStubs() {
  std::string out = "package Quorvel.Pivora;\n";
  for (const EnumInfo* info : allEnums()) {
    out += "enum " + std::string(info->name).substr(8) + " {";
    for (const EnumConstant& constant : info->constants) {
      std::string name;
      for (char c : std::string_view(constant.displayName))
        if (c != ' ' && c != '+' && c != ',' && c != '-' && c != '.') name += c;
      out += " " + name + ",";
    }
    out += " }\n";
  }
  struct Stub {
    const InterfaceInfo* info;
    const char* name;
    const char* extra;
  };
  const Stub stubs[] = {
      {&kRootInterface, "Pivora",
       "Groups getGroups() { return null; } MenuBar getMenuBar() { return null; } "
       "Font getItemFont() { return null; } Font getButtonFont() { return null; }"},
      {&kGroupInterface, "Group", "Items getItems() { return null; }"},
      {&kItemInterface, "Item", "Group AddGroup() { return null; }"},
      {&kFontInterface, "Font", ""},
      {&kMenuBarInterface, "MenuBar", ""},
  };
  for (const Stub& stub : stubs) {
    out += "class " + std::string(stub.name) + " {\n  " + stub.extra + "\n";
    for (const MemberInfo& member : stub.info->members) {
      if (isListedProperty(member)) out += "  void set" + std::string(member.name) + "(" + javaType(member) + " v) {}\n";
    }
    out += "}\n";
  }
  out += "class Groups { Group Add() { return null; } }\n";
  out += "class Items { Item Add() { return null; } }\n";
  return out;
}

TEST(GeneratedCodeParses, JavaCompiles) {
  if (!haveTool("javac")) GTEST_SKIP() << "javac is not installed";
  TempDir dir;
  const std::string code = everythingChanged(CodeLanguage::Java);
  const std::string source = javaStubs() + "class Snippet {\n  static void build() {\n" + code + "  }\n}\n";
  writeFile(dir.path / "Snippet.java", source);
  const std::string command = "javac -nowarn -d '" + dir.path.string() + "' '" +
                              (dir.path / "Snippet.java").string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << source;
}

}  // namespace
}  // namespace pivora::studio::testing
