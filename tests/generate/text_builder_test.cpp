/*
 * Tests TextBuilder on its own: each test appends pieces, and then take() must give S_OK and a
 * non-null text equal to the expected UTF-16 string, unless a failure was recorded first.
 */
#include "generate/text_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace pivora {
namespace {

std::u16string taken(TextBuilder& builder) {
  WideText out;
  EXPECT_EQ(builder.take(out), S_OK);
  EXPECT_FALSE(out.isNull());
  return out.str();
}

TEST(TextBuilder, EmptyBuilderTakesAnEmptyText) {
  TextBuilder builder;
  // A null pointer and empty strings append nothing, yet take() still gives a non-null empty text.
  builder.append(static_cast<const char16_t*>(nullptr)).append(u"").appendEscaped(u"");
  EXPECT_EQ(taken(builder), u"");
}

TEST(TextBuilder, AppendsEachKindOfValue) {
  TextBuilder builder;
  builder.append(u"a").appendInt(-42).append(u",").appendInt(0).append(u",").appendInt(2147483647);
  // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit in
  // an int.
  builder.append(u",").appendInt(-2147483647 - 1);
  EXPECT_EQ(taken(builder), u"a-42,0,2147483647,-2147483648");
}

TEST(TextBuilder, HundredthsAlwaysHaveTwoDecimals) {
  const struct {
    std::int32_t value;
    const char16_t* text;
  } cases[] = {{150, u"1.50"}, {5, u"0.05"}, {7, u"0.07"}, {0, u"0.00"}, {1234, u"12.34"}, {100, u"1.00"}};
  for (const auto& c : cases) {
    TextBuilder builder;
    builder.appendHundredths(c.value);
    EXPECT_EQ(taken(builder), c.text) << c.value;
  }
}

TEST(TextBuilder, EscapesForScriptStringsAndPassesEverythingElse) {
  TextBuilder builder;
  // Only tab, double quote, backslash, CR, LF and apostrophe are escaped; markup, non-ASCII
  // characters and surrogate pairs pass through unchanged.
  builder.appendEscaped(u"a\tb\"c\\d\re\nf'g </div> \u00e9\U0001F600");
  EXPECT_EQ(taken(builder), u"a\\tb\\\"c\\\\d\\re\\nf\\'g </div> \u00e9\U0001F600");
}

TEST(TextBuilder, ModelBytesDecodeAsUtf8OrWindows1252) {
  TextBuilder builder;
  // Bytes that are valid UTF-8 decode as UTF-8; the others fall back to Windows-1252, where 0xE9
  // becomes é and 0x80 becomes the euro sign. A null Text adds nothing.
  builder.append(Text::fromBytes("caf\xc3\xa9|")).append(Text::fromBytes("caf\xe9 \x80|")).append(Text());
  EXPECT_EQ(taken(builder), u"caf\u00e9|caf\u00e9 \u20ac|");
}

// Growing past the first block, and far beyond, keeps every character: a
// text built from many small pieces equals one built at once.
TEST(TextBuilder, GrowthKeepsTheText) {
  TextBuilder builder;
  std::u16string expected;
  for (int i = 0; i < 50000; ++i) {
    builder.append(u"<td>").appendInt(i);
    expected += u"<td>";
    for (char c : std::to_string(i)) expected += static_cast<char16_t>(c);
  }
  const std::u16string big(100000, u'x');
  builder.append(big);
  expected += big;
  EXPECT_EQ(taken(builder), expected);
}

// The first failure sticks: later appends do nothing and take() returns the
// failure with no text.
TEST(TextBuilder, FailureIsSticky) {
  TextBuilder limited(8);
  limited.append(u"12345");
  EXPECT_EQ(limited.status(), S_OK);
  // Five characters plus four makes nine, which exceeds the bound of 8. The append is refused
  // whole, so the length stays 5.
  limited.append(u"6789");  // would exceed the bound
  EXPECT_EQ(limited.status(), E_OUTOFMEMORY);
  limited.append(u"1");
  EXPECT_EQ(limited.length(), 5u);
  WideText out;
  EXPECT_EQ(limited.take(out), E_OUTOFMEMORY);
  EXPECT_TRUE(out.isNull());

  TextBuilder marked;
  marked.append(u"before");
  marked.fail(E_FAIL);
  marked.fail(E_OUTOFMEMORY);  // the first failure is kept
  marked.append(u"after");
  EXPECT_EQ(marked.take(out), E_FAIL);
  EXPECT_TRUE(out.isNull());
}

}  // namespace
}  // namespace pivora
