/*
 * Tests the path evaluator on a fresh project root: reading properties and nested objects, calling
 * operations and indexing collections, assigning text values, and the failures these produce. The
 * fixture offers four helpers. get evaluates a path and formats the value. call evaluates only to
 * return the Failure. set assigns an optional text through assignPath. model reaches the concrete
 * root to inspect stored values. Every helper parses its path through parsePath first, so a
 * malformed path fails the test at parse time rather than inside the evaluator.
 */
#include "tools/core/evaluator.h"

#include <gtest/gtest.h>

#include "model/objects/root.h"
#include "tools/core/project_file.h"
#include "tools/core/value_text.h"

namespace pivora::cli {
namespace {

class EvaluatorTest : public ::testing::Test {
 protected:
  // Parses a path for the helpers, recording a test failure when it does not parse.
  Path path(const char* text) {
    Parsed<Path> parsed = parsePath(text);
    EXPECT_TRUE(parsed) << text;
    // An empty Path on a parse failure lets the helper go on instead of dereferencing a missing
    // result, and the evaluator then reports its own failure.
    return parsed ? *parsed.result : Path{};
  }

  // The value at `text` as `get` prints it, or the failure's code.
  std::string get(const char* text) {
    Variant value;
    Failure failure;
    std::string out;
    // The || short-circuits, so formatValue runs only after evaluation succeeded; either failure
    // is turned into text with a "failed " prefix so it can be compared like a value.
    if (failed(evaluatePath(root.get(), path(text), value, failure)) ||
        failed(formatValue(value, out, failure)))
      return "failed " + formatStatus(failure.code);
    return out;
  }

  // Evaluates a path for its effect and hands back the whole Failure, so a test can check code,
  // source and description; the value is dropped.
  Failure call(const char* text) {
    Variant value;
    Failure failure;
    evaluatePath(root.get(), path(text), value, failure);
    return failure;
  }

  // A std::nullopt value asks for an absent text, while any string, even an empty one, is assigned
  // as text.
  Failure set(const char* text, std::optional<std::string> value) {
    Failure failure;
    assignPath(root.get(), path(text), Value{std::move(value)}, failure);
    return failure;
  }

  // Downcasts the root from newProjectRoot to QVPivora to read its stored values directly.
  QVPivora& model() { return *static_cast<QVPivora*>(root.get()); }

  // gtest builds a new fixture for each test, so groups added in one test never appear in another.
  Ref<IDispatch> root = newProjectRoot();
};

// Member names match whatever their case, and the values read here are the defaults of a new root.
TEST_F(EvaluatorTest, ReadsPropertiesAndNestedObjectsCaseInsensitively) {
  EXPECT_EQ(get("BorderSize"), "2");
  EXPECT_EQ(get("bordersize"), "2");
  EXPECT_EQ(get("MENUBAR.displaymode"), "1");
  EXPECT_EQ(get("ItemFont.Family"), "arial,helvetica,sans-serif");
  EXPECT_EQ(get("ButtonFont.PaddingLeft"), "6");
  EXPECT_EQ(get("HideOnMouseOut"), "True");
  EXPECT_EQ(get("Groups.Count"), "0");
}

TEST_F(EvaluatorTest, CallsOperationsAndIndexesThroughTheDefaultMember) {
  EXPECT_EQ(call("Groups.Add()").code, S_OK);
  EXPECT_EQ(call("Groups.Add").code, S_OK);   // parentheses are optional
  // Add(0) inserts at position 0, so the third group, Root_2, goes before Root_0 and Root_1,
  // giving the order Root_2, Root_0, Root_1.
  EXPECT_EQ(call("Groups.Add(0)").code, S_OK);
  // A collection followed directly by arguments goes through its default member, the same as
  // Groups.Item(0).
  EXPECT_EQ(get("Groups(0).ID"), "Root_2");
  EXPECT_EQ(get("Groups.Item(1).ID"), "Root_0");
  // A quoted text argument selects the group by its ID rather than by position.
  EXPECT_EQ(get("Groups(\"Root_1\").ID"), "Root_1");
  EXPECT_EQ(call("Groups.Remove(\"Root_1\")").code, S_OK);
  EXPECT_EQ(get("Groups.Count"), "2");

  // Both items go into Groups(0), which is Root_2; only the second gets a nested group.
  EXPECT_EQ(call("Groups(0).Items.Add()").code, S_OK);
  EXPECT_EQ(call("Groups(0).Items.Add()").code, S_OK);
  EXPECT_EQ(call("Groups(0).Items(1).AddGroup()").code, S_OK);
  EXPECT_EQ(get("Groups(0).Items.Count"), "2");
  EXPECT_EQ(get("Groups(0).Items(0).Group"), "null");
  EXPECT_EQ(get("Groups(0).Items(1).Group.Items.Count"), "0");

  // After Root_1 is removed the order is Root_2, Root_0, so Groups(1) is Root_0, which FindGroup
  // then finds by ID.
  EXPECT_EQ(set("Groups(1).Caption", "File").code, S_OK);
  EXPECT_EQ(get("FindGroup(\"Root_0\").Caption"), "File");
  // An unknown ID gives no object, printed as "null", not a failure.
  EXPECT_EQ(get("FindGroup(\"nothing\")"), "null");
  EXPECT_EQ(call("Groups.Clear()").code, S_OK);
  EXPECT_EQ(get("Groups.Count"), "0");
}

// Each text is converted to the property's type and read back: surrounding spaces are trimmed, and
// booleans also take 0 and -1, which read back as False and True.
TEST_F(EvaluatorTest, SetConvertsTextToThePropertyType) {
  struct Case {
    const char* path;
    const char* value;
    const char* readBack;
  } cases[] = {
      {"BorderSize", "1", "1"},
      {"MenuBar.DisplayMode", " 2 ", "2"},
      {"HideOnMouseOut", "False", "False"},
      {"HideOnMouseOut", "True", "True"},
      {"HideOnMouseOut", "0", "False"},
      {"HideOnMouseOut", "-1", "True"},
      {"ItemFont.Color", "#ff0000", "#ff0000"},
      {"Name", "Menu2", "Menu2"},
      {"OnShow", "alert(\"é\")", "alert(\"é\")"},
  };
  for (const Case& c : cases) {
    const Failure failure = set(c.path, c.value);
    EXPECT_EQ(failure.code, S_OK) << c.path << " = " << c.value << ": " << failure.description;
    EXPECT_EQ(get(c.path), c.readBack) << c.path;
  }
}

// An absent text and an empty text are stored differently, though both read back through get as an
// empty string.
TEST_F(EvaluatorTest, NullMakesATextAbsentAndQuotedEmptyKeepsItPresent) {
  ASSERT_EQ(set("GroupSelected", std::nullopt).code, S_OK);
  EXPECT_TRUE(model().values().GroupSelected.absent());
  ASSERT_EQ(set("GroupSelected", "").code, S_OK);
  EXPECT_TRUE(model().values().GroupSelected.present());
  EXPECT_EQ(get("GroupSelected"), "");
}

TEST_F(EvaluatorTest, FailuresCarryTheCodeSourceAndATextAndChangeNothing) {
  // One group makes Groups(0) resolve while Groups(5) stays out of range; the final check expects
  // the count still at 1.
  call("Groups.Add()");
  struct Case {
    const char* path;
    std::optional<std::string> value;  // nullopt: a call
    HRESULT code;
    const char* source;
    const char* description;
  } cases[] = {
      {"MenuBar.BorderSize", "5", QV_E_INVALID_VALUE, "QVPivoraMenuBar", "The property value is not valid."},
      {"Name", "two words", QV_E_INVALID_VALUE, "QVPivora", "The property value is not valid."},
      {"BorderSize", "abc", DISP_E_TYPEMISMATCH, "QVPivora",
       "\"abc\" is not a 32-bit integer, which 'BorderSize' needs."},
      {"HideOnMouseOut", "maybe", DISP_E_TYPEMISMATCH, "QVPivora",
       "\"maybe\" is not a boolean (True, False, -1 or 0), which 'HideOnMouseOut' needs."},
      {"Groups.Count", "3", DISP_E_MEMBERNOTFOUND, "QVPivoraGroups", "'Count' is read-only."},
      {"Groups.Add", "3", DISP_E_MEMBERNOTFOUND, "QVPivoraGroups", "'Add' is an operation, not a property."},
      {"Groups(0).Caption(1)", "x", E_INVALIDARG, "QVPivoraGroup",
       "A property to set is written without arguments: 'Caption'."},
      {"MenuBar.Colour", "x", DISP_E_UNKNOWNNAME, "QVPivoraMenuBar",
       "'Colour' is not a member of IQVPivoraMenuBar."},
      {"Grups.Count", std::nullopt, DISP_E_UNKNOWNNAME, "QVPivora", "'Grups' is not a member of IQVPivora."},
      {"Groups(5)", std::nullopt, QV_E_INDEX_OUT_OF_RANGE, "QVPivoraGroups",
       "The index or insertion position is outside the collection."},
      {"Groups(\"nope\")", std::nullopt, QV_E_INDEX_UNRESOLVED, "QVPivoraGroups",
       "The index does not name a member of the collection."},
      {"Groups.Add(-1)", std::nullopt, QV_E_INDEX_OUT_OF_RANGE, "QVPivoraGroups",
       "The index or insertion position is outside the collection."},
      {"Groups.Item()", std::nullopt, DISP_E_BADPARAMCOUNT, "QVPivoraGroups", "'Item' takes 1 argument."},
      {"Groups.Add(1, 2)", std::nullopt, DISP_E_BADPARAMCOUNT, "QVPivoraGroups", "'Add' takes 0 to 1 arguments."},
      {"BorderSize(1)", std::nullopt, DISP_E_BADPARAMCOUNT, "QVPivora", "'BorderSize' takes no arguments."},
      {"MenuBar(1)", std::nullopt, DISP_E_MEMBERNOTFOUND, "QVPivoraMenuBar", "'MenuBar' takes no arguments."},
      {"BorderSize.Count", std::nullopt, DISP_E_TYPEMISMATCH, "pivora",
       "'BorderSize' is not an object, so 'Count' cannot follow it."},
      {"FindGroup(\"none\").Caption", std::nullopt, E_POINTER, "pivora",
       "'FindGroup' gave no object, so 'Caption' cannot follow it."},
      {"FindGroup(\"none\").Caption", "x", E_POINTER, "pivora",
       "'FindGroup' gave no object, so 'Caption' cannot follow it."},
      {"GeneratePivora(15)", std::nullopt, QV_E_INVALID_TYPE, "QVPivora",
       "The generation type is not between 0 and 14."},
  };
  for (const Case& c : cases) {
    // Cases with a value go through set, the rest through call.
    const Failure failure = c.value ? set(c.path, c.value) : call(c.path);
    // Both codes go through formatStatus, so a mismatch is reported in printed form.
    EXPECT_EQ(formatStatus(failure.code), formatStatus(c.code)) << c.path;
    EXPECT_EQ(failure.source, c.source) << c.path;
    EXPECT_EQ(failure.description, c.description) << c.path;
  }
  // After all the failures every value is unchanged: the refused 5 left MenuBar.BorderSize at 2,
  // and the failed Add calls left one group.
  EXPECT_EQ(get("MenuBar.BorderSize"), "2");
  EXPECT_EQ(get("BorderSize"), "2");
  EXPECT_EQ(get("Name"), "Pivora1");
  EXPECT_EQ(get("Groups.Count"), "1");
}

// formatFailureLine joins code, source, description and place, with the place in "(at …)".
TEST(FailureLine, OneLineWithCodeSourceTextAndPlace) {
  Failure failure{QV_E_INVALID_VALUE, "QVPivoraMenuBar", "The property value is not valid.",
                  "MenuBar.BorderSize = 5"};
  EXPECT_EQ(formatFailureLine(failure),
            "pivora: 0x80029C42 QVPivoraMenuBar: The property value is not valid. (at MenuBar.BorderSize = 5)");
  // A place holding a line break must still give a single output line.
  failure.where = "line 2: Caption = \"a\nb\"";
  EXPECT_EQ(formatFailureLine(failure).find('\n'), std::string::npos);
}

}  // namespace
}  // namespace pivora::cli
