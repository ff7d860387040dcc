/*
 * Tests the three text syntaxes of the tools. parsePath reads member paths, parseValue reads
 * assigned values, and parseEditLine reads one line of an edit script. shape writes a parsed Path
 * back in a canonical form, so a single string comparison checks names, argument kinds and
 * argument values together. Rejected input is checked by its 1-based column and exact message.
 */
#include "tools/core/path_syntax.h"

#include <gtest/gtest.h>

namespace pivora::cli {
namespace {

// The path's segments written back in a canonical form, to compare whole
// parses in one line: names, and arguments as i:<n> or t:<text>.
std::string shape(const Path& path) {
  std::string out;
  for (const Segment& segment : path.segments) {
    if (!out.empty()) out += '.';
    out += segment.name;
    // No argument list is written bare, while a present but empty list writes "()", so Groups.Add
    // and Groups.Add() stay distinct.
    if (!segment.args) continue;
    out += '(';
    for (std::size_t i = 0; i < segment.args->size(); ++i) {
      if (i) out += ',';
      const Argument& arg = (*segment.args)[i];
      // An argument is either a 32-bit integer or a text; anything not an integer is read as text.
      if (const auto* n = std::get_if<std::int32_t>(&arg))
        out += "i:" + std::to_string(*n);
      else
        out += "t:" + std::get<std::string>(arg);
    }
    out += ')';
  }
  return out;
}

// Spaces around tokens are dropped, a leading + is accepted, and escapes in quoted texts are
// decoded.
TEST(PathSyntax, ParsesMembersArgumentsAndEscapes) {
  struct Case {
    const char* text;
    const char* shape;
  } cases[] = {
      {"BorderSize", "BorderSize"},
      {"MenuBar.DisplayMode", "MenuBar.DisplayMode"},
      {"Groups(0)", "Groups(i:0)"},
      {"Groups.Add()", "Groups.Add()"},
      {"Groups(0).Items(1).AddGroup()", "Groups(i:0).Items(i:1).AddGroup()"},
      {"Groups.Remove(\"Root_1\")", "Groups.Remove(t:Root_1)"},
      {"FindGroup(\"a \\\"b\\\" \\\\ \\t\").Caption", "FindGroup(t:a \"b\" \\ \t).Caption"},
      {"  Groups ( -1 , \"x\" ) . Count  ", "Groups(i:-1,t:x).Count"},
      {"Groups.Add(+7)", "Groups.Add(i:7)"},
      {"Groups.Item(2147483647)", "Groups.Item(i:2147483647)"},
      {"Groups.Item(-2147483648)", "Groups.Item(i:-2147483648)"},
      {"f(\"\")", "f(t:)"},
      {"_NewEnum", "_NewEnum"},
  };
  for (const Case& c : cases) {
    const Parsed<Path> parsed = parsePath(c.text);
    ASSERT_TRUE(parsed) << c.text << ": " << parsed.error.message;
    EXPECT_EQ(shape(*parsed.result), c.shape) << c.text;
  }
}

// Columns are 1-based and point at the offending character, or one past the end when text runs
// out, as with "Groups." at column 8.
TEST(PathSyntax, RejectsMalformedPathsWithTheColumn) {
  struct Case {
    const char* text;
    std::size_t column;
    const char* message;
  } cases[] = {
      {"", 1, "the path is empty"},
      {"Groups.", 8, "expected a member name"},
      {".Groups", 1, "expected a member name"},
      {"Groups..Count", 8, "expected a member name"},
      {"Groups(0", 9, "missing ')'"},
      {"Groups(0 1)", 10, "expected ',' or ')'"},
      {"Groups(x)", 8, "expected an integer or a quoted text"},
      {"Groups(1x)", 8, "expected an integer or a quoted text"},
      {"Groups(-)", 8, "expected an integer or a quoted text"},
      {"Groups(1.5)", 9, "expected ',' or ')'"},
      {"Groups(2147483648)", 8, "the integer does not fit in 32 bits"},
      {"FindGroup(\"abc)", 11, "the quoted text has no closing quote"},
      {"FindGroup(\"a\\qb\")", 13, "unknown escape (use \\\" \\\\ \\n \\r or \\t)"},
      {"Groups(0)x", 10, "expected '.', '(' or the end of the path"},
      {"Group$", 6, "expected '.', '(' or the end of the path"},
      {"1Groups", 1, "expected a member name"},
  };
  for (const Case& c : cases) {
    const Parsed<Path> parsed = parsePath(c.text);
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_EQ(parsed.error.column, c.column) << c.text;
    EXPECT_EQ(parsed.error.message, c.message) << c.text;
  }
}

// Only a bare lowercase null means absent; quoted "null" and Null stay texts. A leading quote
// starts quoted text, while a quote inside a literal is kept.
TEST(ValueSyntax, NullQuotedAndLiteralValues) {
  struct Case {
    const char* text;
    std::optional<std::string> value;
  } cases[] = {
      {"null", std::nullopt},
      {"\"null\"", "null"},
      {"Null", "Null"},
      {"", ""},
      {"\"\"", ""},
      {"3", "3"},
      {"#ff0000", "#ff0000"},
      {"a \"b\"", "a \"b\""},  // a quote inside a literal is kept
      {"\"line\\nnext\"", "line\nnext"},
      {" padded ", " padded "},
  };
  for (const Case& c : cases) {
    const Parsed<Value> parsed = parseValue(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed.result->text, c.value) << c.text;
  }
  // Text after the closing quote is refused at its first character, column 4.
  const Parsed<Value> trailing = parseValue("\"a\"b");
  ASSERT_FALSE(trailing);
  EXPECT_EQ(trailing.error.column, 4u);
  EXPECT_FALSE(parseValue("\"open"));
}

// Empty lines, blank lines and # comments parse successfully to an empty optional, meaning no
// edit.
TEST(EditLineSyntax, AssignmentsCallsCommentsAndErrors) {
  auto parse = [](const char* line) { return parseEditLine(line); };

  EXPECT_FALSE(parse("").result->has_value());
  EXPECT_FALSE(parse("   \t").result->has_value());
  EXPECT_FALSE(parse("  # Caption = x").result->has_value());

  // A line with no '=' is a call, so its value is empty.
  const auto call = parse(" Groups.Add() ");
  ASSERT_TRUE(call && call.result->has_value());
  EXPECT_EQ(shape((*call.result)->path), "Groups.Add()");
  EXPECT_FALSE((*call.result)->value);

  // The first '=' outside quotes splits; the value is trimmed.
  const auto set = parse("FindGroup(\"a=b\").Caption =  x = y ");
  ASSERT_TRUE(set && set.result->has_value());
  EXPECT_EQ(shape((*set.result)->path), "FindGroup(t:a=b).Caption");
  EXPECT_EQ((*set.result)->value->text, "x = y");

  const auto absent = parse("Caption = null");
  ASSERT_TRUE(absent);
  EXPECT_EQ((*absent.result)->value->text, std::nullopt);

  // Nothing after '=' gives an empty text, not an absent one.
  const auto empty = parse("Caption =");
  ASSERT_TRUE(empty);
  EXPECT_EQ((*empty.result)->value->text, "");

  // Columns count within the whole line.
  const auto badPath = parse("  Groups..Count = 1");
  ASSERT_FALSE(badPath);
  EXPECT_EQ(badPath.error.column, 10u);
  // The stray y follows the closing quote at column 14 of the whole line.
  const auto badValue = parse("Caption = \"x\"y");
  ASSERT_FALSE(badValue);
  EXPECT_EQ(badValue.error.column, 14u);
  // A line with no path before '=' is refused.
  EXPECT_FALSE(parse("= 3"));
}

}  // namespace
}  // namespace pivora::cli
