/*
 * Tests the JSON output: jsonString's escaping of a single text, and dumpJson's rendering of a
 * whole object tree. The dump helper fails the test unless dumpJson returns S_OK, and returns
 * whatever text it wrote. The font test compares a complete dump literally, which fixes the
 * two-space indentation, key order and the forms numbers and texts take. The tree test builds
 * groups, items and a nested group through the model's own methods. It then checks only the
 * relative positions and presence of keys, not the exact text.
 */
#include "tools/core/json_dump.h"

#include <gtest/gtest.h>

#include "model/objects/root.h"
#include "tools/core/project_file.h"

namespace pivora::cli {
namespace {

// The failure's description is shown when dumpJson does not return S_OK.
std::string dump(IDispatch* object) {
  std::string out;
  Failure failure;
  EXPECT_EQ(dumpJson(object, out, failure), S_OK) << failure.description;
  return out;
}

// Only quotes, backslashes and bytes below 0x20 are escaped; 0x7f, UTF-8 bytes and the slash in
// "</script>" pass through unchanged.
TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
  struct Case {
    std::string text;
    const char* json;
  } cases[] = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x7f", "\"\x7f\""},
      {"caf\xc3\xa9 \xe2\x82\xac", "\"caf\xc3\xa9 \xe2\x82\xac\""},  // UTF-8 passes through
      {"</script>", R"("</script>")"},
  };
  for (const Case& c : cases) EXPECT_EQ(jsonString(c.text), c.json) << c.text;
}

TEST(JsonDump, AFontListsEveryPropertyInInterfaceOrder) {
  Ref<QVPivora> root = QVPivora::create();
  // The family holds quotes and a comma, which must come out escaped as \" inside one JSON string.
  root->itemFont()->put_Family(u"Verdana, \"DejaVu Sans\"");
  EXPECT_EQ(dump(root->itemFont()),
            "{\n"
            "  \"UserData\": null,\n"
            "  \"PaddingLeft\": 10,\n"
            "  \"PaddingRight\": 10,\n"
            "  \"PaddingTop\": 3,\n"
            "  \"PaddingBottom\": 3,\n"
            "  \"Color\": \"#000000\",\n"
            "  \"Size\": \"11px\",\n"
            "  \"Family\": \"Verdana, \\\"DejaVu Sans\\\"\",\n"
            "  \"Weight\": \"normal\",\n"
            "  \"Style\": \"normal\",\n"
            "  \"TextDecoration\": \"none\"\n"
            "}");
}

// Where `needle` starts in `text`, failing the test when it is not there.
std::size_t at(const std::string& text, const std::string& needle) {
  const std::size_t pos = text.find(needle);
  EXPECT_NE(pos, std::string::npos) << needle;
  return pos;
}

TEST(JsonDump, NestsTheTreeAndTellsAbsentFromEmptyTexts) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> file;
  Ref<QVPivoraGroup> edit;
  // Variant::missing() as position appends, so file becomes Root_0 and edit Root_1.
  root->groups()->Add(Variant::missing(), file.put());
  root->groups()->Add(Variant::missing(), edit.put());
  file->put_Caption(u"File");
  // An explicitly empty caption, so it can be told apart from a caption never set.
  edit->put_Caption(WideText(u""));
  Ref<QVPivoraItem> open;
  Ref<QVPivoraItem> recent;
  file->items()->Add(Variant::missing(), open.put());
  file->items()->Add(Variant::missing(), recent.put());
  open->put_Caption(u"Open\tfile");
  Ref<QVPivoraGroup> nested;
  recent->AddGroup(nested.put());
  nested->put_ID(u"Recent");
  // An integer UserData is dumped as a bare number, unlike the null of unset ones.
  recent->put_UserData(Variant::fromInt32(5));

  const std::string json = dump(root.get());

  // The root's members in interface order, objects nested where they stand.
  std::size_t last = 0;
  // Each key must be found after the previous one, so the loop checks order; last starts at 0,
  // which the opening brace makes safe for the first key.
  for (const char* key : {"\"UserData\": null", "\"Groups\": [", "\"ItemFont\": {", "\"HideOnMouseOut\": true",
                          "\"ZIndex\": 999", "\"DetectedBrowser\":", "\"ButtonFont\": {", "\"MenuBar\": {",
                          "\"GeneratedPrefix\": \"qvpv\"", "\"Name\": \"Pivora1\""}) {
    const std::size_t pos = at(json, key);
    EXPECT_GT(pos, last) << key;
    last = pos;
  }
  // Groups hold their items, an item its nested group or null.
  const std::size_t fileAt = at(json, "\"ID\": \"Root_0\"");
  const std::size_t openAt = at(json, "\"Caption\": \"Open\\tfile\"");
  const std::size_t recentAt = at(json, "\"ID\": \"Recent\"");
  const std::size_t editAt = at(json, "\"ID\": \"Root_1\"");
  EXPECT_LT(fileAt, openAt);
  EXPECT_LT(openAt, recentAt);
  EXPECT_LT(recentAt, editAt);
  // The Open item has no nested group, so its Group is null.
  EXPECT_NE(json.find("\"Group\": null"), std::string::npos);
  EXPECT_NE(json.find("\"UserData\": 5"), std::string::npos);
  // Absent against empty: the first group's caption is set, the second's
  // is empty, and a nested group has no caption at all.
  EXPECT_NE(json.find("\"Caption\": \"File\""), std::string::npos);
  EXPECT_NE(json.find("\"Caption\": \"\""), std::string::npos);
  EXPECT_NE(json.find("\"Caption\": null"), std::string::npos);
  // Collections appear as arrays, never with their Count.
  EXPECT_EQ(json.find("\"Count\""), std::string::npos);
  // The nested group and edit have no items, giving an empty array.
  EXPECT_NE(json.find("\"Items\": []"), std::string::npos);
}

}  // namespace
}  // namespace pivora::cli
