#pragma once
// Helpers of the generator tests: small menus built in a few lines, the
// generation switches set for one test, and comparison with golden files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "generate/generators.h"
#include "model/objects/process_settings.h"
#include "model/objects/root.h"

namespace pivora::testing {

inline Text T(const char* utf8) { return Text::fromBytes(utf8); }

inline QVPivoraGroup* addGroup(QVPivora& root, const char* id) {
  Ref<QVPivoraGroup> group;
  EXPECT_EQ(root.groups()->Add(Variant::missing(), group.put()), S_OK);
  group->mutableValues().ID = T(id);
  return group.get();  // the collection holds it
}

inline QVPivoraItem* addItem(QVPivoraGroup& group, const char* caption) {
  Ref<QVPivoraItem> item;
  EXPECT_EQ(group.items()->Add(Variant::missing(), item.put()), S_OK);
  item->mutableValues().Caption = T(caption);
  return item.get();
}

inline QVPivoraItem* addDivider(QVPivoraGroup& group) {
  QVPivoraItem* item = addItem(group, "");
  item->mutableValues().Caption = Text();
  item->mutableValues().Style = qvPivoraStyleDivider;
  return item;
}

inline QVPivoraGroup* addNested(QVPivoraItem& item) {
  Ref<QVPivoraGroup> group;
  EXPECT_EQ(item.AddGroup(group.put()), S_OK);
  return group.get();
}

// Sets the three switches for one test and restores them after it.
class Switches {
 public:
  Switches(bool preview, bool design, bool compile) : saved_(generationSwitches()) {
    setPreviewMode(preview);
    setDesignMode(design);
    setCompileMode(compile);
  }
  ~Switches() {
    setPreviewMode(saved_.previewMode);
    setDesignMode(saved_.designMode);
    setCompileMode(saved_.compileMode);
  }

 private:
  GenerationSwitches saved_;
};

// The generators are installed for every test of this program.
class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override { installGenerators(); }
  Ref<QVPivora> root = QVPivora::create();
};

inline std::string utf8(const WideText& text) { return text.toUtf8(); }

inline std::string markup(QVPivora& root, std::int32_t type) {
  WideText text;
  EXPECT_EQ(root.GeneratePivora(type, &text), S_OK);
  return utf8(text);
}
inline std::string styleSheet(QVPivora& root) {
  WideText text;
  EXPECT_EQ(root.GenerateStyleSheet(&text), S_OK);
  return utf8(text);
}
inline std::string script(QVPivora& root, std::int32_t type) {
  WideText text;
  EXPECT_EQ(root.GenerateJavaScript(type, &text), S_OK);
  return utf8(text);
}

// A golden file holds the expected text in readable lines: the lines are
// joined without their line breaks, "{CRLF}" stands for a carriage return and
// line feed, "{TAB}" for a tab, and lines starting with "#" are notes.
inline std::string readGolden(const std::string& name) {
  std::ifstream file(std::string(PIVORA_GOLDEN_DIR) + "/" + name);
  EXPECT_TRUE(file.is_open()) << name;
  std::string expected;
  std::string line;
  while (std::getline(file, line)) {
    if (line.starts_with("#")) continue;
    for (std::size_t at; (at = line.find("{CRLF}")) != std::string::npos;) line.replace(at, 6, "\r\n");
    for (std::size_t at; (at = line.find("{TAB}")) != std::string::npos;) line.replace(at, 5, "\t");
    expected += line;
  }
  return expected;
}

// Byte-for-byte comparison that points at the first difference.
inline ::testing::AssertionResult matchesGolden(const std::string& name, const std::string& actual) {
  const std::string expected = readGolden(name);
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const std::size_t from = at > 60 ? at - 60 : 0;
  return ::testing::AssertionFailure() << name << ": first difference at byte " << at << "\n  expected: ..."
                                       << expected.substr(from, 160) << "\n  actual:   ..." << actual.substr(from, 160);
}

}  // namespace pivora::testing
