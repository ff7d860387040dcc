// The automation base: variants and their conversions, texts and code pages,
// identities, reference counting and error records.
#include <gtest/gtest.h>

#include <limits>

#include "model/base/codepage.h"
#include "model/base/error_record.h"
#include "model/base/text.h"
#include "model/base/variant.h"
#include "model/schema/identities.h"
#include "model_fixture.h"

namespace pivora {
namespace {

using testing::text;

struct Int32Case {
  const char* name;
  Variant value;
  HRESULT code;
  std::int32_t expected;
};

TEST(VariantConversion, ToInt32) {
  const Int32Case cases[] = {
      {"text 3", text("3"), S_OK, 3},
      {"double 3.0", Variant::fromDouble(3.0), S_OK, 3},
      {"text with blanks", text("  42 "), S_OK, 42},
      {"negative text", text("-7"), S_OK, -7},
      {"fraction rounds half to even (2.5)", Variant::fromDouble(2.5), S_OK, 2},
      {"fraction rounds half to even (3.5)", text("3.5"), S_OK, 4},
      {"exponent", text("1e3"), S_OK, 1000},
      {"hexadecimal", text("&H10"), S_OK, 16},
      {"boolean true", Variant::fromBool(true), S_OK, -1},
      {"text True", text("True"), S_OK, -1},
      {"empty is zero", Variant(), S_OK, 0},
      {"int16", Variant::fromInt16(-5), S_OK, -5},
      {"largest", text("2147483647"), S_OK, std::numeric_limits<std::int32_t>::max()},
      {"overflow", text("2147483648"), DISP_E_OVERFLOW, 0},
      {"double overflow", Variant::fromDouble(1e12), DISP_E_OVERFLOW, 0},
      {"uint32 overflow", Variant::fromUInt32(0x80000000u), DISP_E_OVERFLOW, 0},
      {"words", text("Home"), DISP_E_TYPEMISMATCH, 0},
      {"trailing junk", text("3x"), DISP_E_TYPEMISMATCH, 0},
      {"empty text", text(""), DISP_E_TYPEMISMATCH, 0},
      {"null", Variant::null(), DISP_E_TYPEMISMATCH, 0},
      {"missing argument", Variant::missing(), DISP_E_TYPEMISMATCH, 0},
  };
  for (const Int32Case& c : cases) {
    // The output is seeded with 12345 so that every failing row also proves the output is left
    // untouched. For example, "overflow" returns DISP_E_OVERFLOW and out must still read 12345.
    std::int32_t out = 12345;
    EXPECT_EQ(toInt32(c.value, out), c.code) << c.name;
    EXPECT_EQ(out, succeeded(c.code) ? c.expected : 12345) << c.name;
  }
}

TEST(VariantConversion, ToBoolAndText) {
  std::int16_t b = 0;
  // toBool gives the 16-bit form: 0 for false and -1 for true. Any nonzero number, such as 5 here,
  // becomes -1.
  EXPECT_EQ(toBool(text("false"), b), S_OK);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(toBool(Variant::fromInt32(5), b), S_OK);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(toBool(text("maybe"), b), DISP_E_TYPEMISMATCH);

  WideText t;
  EXPECT_EQ(toText(Variant::fromInt32(-12), t), S_OK);
  EXPECT_EQ(t.toUtf8(), "-12");
  EXPECT_EQ(toText(Variant::fromBool(true), t), S_OK);
  EXPECT_EQ(t.toUtf8(), "True");
  EXPECT_EQ(toText(Variant::fromDouble(2.5), t), S_OK);
  EXPECT_EQ(t.toUtf8(), "2.5");
  // An empty variant converts to an empty but non-null text. A null variant is refused instead,
  // which keeps the null/empty distinction that WideText draws.
  EXPECT_EQ(toText(Variant(), t), S_OK);
  EXPECT_FALSE(t.isNull());
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(toText(Variant::null(), t), DISP_E_TYPEMISMATCH);
}

TEST(VariantObjects, HoldAReference) {
  Ref<QVPivora> root = QVPivora::create();
  const std::uint32_t before = root->refCount();
  {
    // Each variant holding the pointer adds one reference, the copy included, so the count rises
    // by 2. Leaving the block must release both and return the count to its starting value.
    Variant v = Variant::fromDispatch(root.get());
    Variant copy = v;
    EXPECT_EQ(root->refCount(), before + 2);
    EXPECT_EQ(copy.dispatch(), root.get());
  }
  EXPECT_EQ(root->refCount(), before);
}

TEST(WideTextTest, TellsNullFromEmpty) {
  EXPECT_TRUE(WideText().isNull());
  EXPECT_FALSE(WideText(u"").isNull());
  // A null text and an empty text compare unequal, so code that treats them alike must test isNull
  // explicitly.
  EXPECT_NE(WideText(), WideText(u""));
  EXPECT_EQ(WideText::fromUtf8("\xC3\xA9t\xC3\xA9").str(), u"\u00E9t\u00E9");
}

TEST(TextTest, AbsentPresentAndSharing) {
  // Text separates absent from present-but-empty. toWide folds absent into empty, while
  // toWideOrNull keeps it as a null WideText, and fromWide of a null WideText gives absent again.
  const Text absent;
  const Text empty = Text::fromBytes("");
  EXPECT_TRUE(absent.absent());
  EXPECT_TRUE(empty.present());
  EXPECT_NE(absent, empty);
  EXPECT_EQ(absent.toWide(), WideText(u""));  // absent reads as empty
  EXPECT_TRUE(absent.toWideOrNull().isNull());

  const Text a = Text::fromBytes("abc");
  const Text copy = a;
  // A copy shares storage with its source instead of duplicating the bytes, yet it still compares
  // equal to a freshly built text with the same bytes.
  EXPECT_TRUE(copy.sharesWith(a));
  EXPECT_EQ(copy, Text::fromBytes("abc"));
  EXPECT_EQ(Text::fromWide(WideText()), absent);
}

TEST(CodePage, UnchangedBytesAndWindowsFallback) {
  // Valid UTF-8 decodes as UTF-8; other bytes as Windows-1252.
  EXPECT_EQ(decodeModelText("caf\xC3\xA9"), u"caf\u00E9");
  EXPECT_EQ(decodeModelText("caf\xE9 \x80"), u"caf\u00E9 \u20AC");
  // Reading a stored text never alters its bytes.
  const Text stored = Text::fromBytes("caf\xE9");
  (void)stored.toWide();
  EXPECT_EQ(stored.bytes(), "caf\xE9");
  // Astral characters survive UTF-16; a lone surrogate becomes U+FFFD.
  EXPECT_EQ(encodeModelText(decodeModelText("\xF0\x9F\x98\x80")), "\xF0\x9F\x98\x80");
  EXPECT_EQ(encodeModelText(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Identities, Format) {
  // Identities print in braces as upper-case hex in 8-4-4-4-12 groups.
  EXPECT_EQ(LIBID_QVPivoraLib.toString(), "{12EA8C40-6A6B-11D0-A74C-444553540000}");
  EXPECT_EQ(IID_IQVPivoraPropertyInfo.toString(), "{48FE2BC9-6B35-11D0-A74C-444553540000}");
}

TEST(ErrorRecords, PublishedForModelCodesOnly) {
  clearErrorRecord();
  // raiseError returns the code it was given in every case. It publishes a record only for the
  // model's own codes, so a standard code such as E_INVALIDARG leaves the record empty.
  EXPECT_EQ(raiseError(E_INVALIDARG, IID_IQVPivora, "QVPivora"), E_INVALIDARG);
  EXPECT_EQ(currentErrorRecord(), nullptr);
  EXPECT_EQ(raiseError(QV_E_INVALID_VALUE, IID_IQVPivora, "QVPivora"), QV_E_INVALID_VALUE);
  ASSERT_NE(currentErrorRecord(), nullptr);
  EXPECT_EQ(currentErrorRecord()->source, "QVPivora");
  EXPECT_FALSE(currentErrorRecord()->description.empty());
  // Clearing at the start and end keeps a record left by this test from leaking into later checks
  // of currentErrorRecord.
  clearErrorRecord();
  EXPECT_EQ(currentErrorRecord(), nullptr);
}

}  // namespace
}  // namespace pivora
