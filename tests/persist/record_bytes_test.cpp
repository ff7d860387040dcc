// The exact bytes of records: texts, headers, tags, and what damaged bytes do.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "model/persist/record_codec.h"
#include "model/persist/record_tags.h"
#include "tests/persist/persist_test_support.h"

namespace pivora::testing {
namespace {

// Encodes one text field alone through RecordWriter into memory, expecting finish to report
// success.
std::string writeText(const Text& text) {
  Ref<MemoryStream> stream = MemoryStream::create();
  RecordWriter writer(stream.get(), false);
  writer.field(text);
  EXPECT_EQ(writer.finish(), S_OK);
  return stream->bytes();
}

// Returns the reader's overall status after the single field, so a failure inside field() shows up
// here.
HRESULT readText(const std::string& bytes, Text& text) {
  Ref<MemoryStream> stream = MemoryStream::create(bytes);
  RecordReader reader(stream.get());
  reader.field(text);
  return reader.status();
}

// The expected bytes follow the length-check-characters layout. For "abc", the length 4 gives 04
// 00 00 00 and its complement gives FB FF FF FF. An absent Text writes length 0 with check FF FF
// FF FF and no characters, while an empty text writes length 1 and one zero byte.
TEST(RecordBytes, TextsCarryLengthCheckCharactersAndZero) {
  struct Case {
    Text text;
    const char* bytes;
  } cases[] = {
      {Text::fromBytes("abc"), "04 00 00 00 FB FF FF FF 61 62 63 00"},
      {Text(), "00 00 00 00 FF FF FF FF"},
      {Text::fromBytes(""), "01 00 00 00 FE FF FF FF 00"},
      {Text::fromBytes("\xe9"), "02 00 00 00 FD FF FF FF E9 00"},  // bytes kept as they are
  };
  for (const Case& c : cases) {
    const std::string bytes = writeText(c.text);
    EXPECT_EQ(hex(bytes), c.bytes);
    // The target starts non-empty, so an absent result proves the reader actually replaced it.
    Text back = Text::fromBytes("previous");
    EXPECT_EQ(readText(bytes, back), S_OK) << c.bytes;
    EXPECT_EQ(back, c.text) << c.bytes;
    EXPECT_EQ(back.present(), c.text.present()) << c.bytes;
  }
}

TEST(RecordBytes, TextReaderStopsAtTheFirstZeroAndKeepsAnUnterminatedText) {
  Text text;
  // The stored length is 5, but a zero follows "ab", so reading ends there; the second case has no
  // terminator and keeps all three characters.
  ASSERT_EQ(readText(std::string("\x05\0\0\0\xFA\xFF\xFF\xFF" "ab\0cd", 13), text), S_OK);
  EXPECT_TRUE(text.equals("ab"));
  ASSERT_EQ(readText(std::string("\x03\0\0\0\xFC\xFF\xFF\xFF" "xyz", 11), text), S_OK);
  EXPECT_TRUE(text.equals("xyz"));
}

// Every case must fail and leave the target text exactly as it was.
TEST(RecordBytes, DamagedTextsFail) {
  // In "negative length" the check is a valid complement (~-1 = 0), and in "length beyond the
  // stream" it is too (~0x7FFFFFFF = 0x80000000), so those cases fail on the length alone.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"check is not the complement", std::string("\x04\0\0\0\xFA\xFF\xFF\xFF" "abc\0", 12)},
      {"negative length", std::string("\xFF\xFF\xFF\xFF\0\0\0\0", 8)},
      {"length beyond the stream", std::string("\xFF\xFF\xFF\x7F\0\0\0\x80" "abc", 11)},
      {"characters cut short", std::string("\x04\0\0\0\xFB\xFF\xFF\xFF" "ab", 10)},
      {"check cut short", std::string("\x04\0\0\0\xFB\xFF", 6)},
      {"nothing at all", std::string()},
  };
  for (const Case& c : cases) {
    Text text = Text::fromBytes("kept");
    EXPECT_EQ(readText(c.bytes, text), E_FAIL) << c.what;
    EXPECT_TRUE(text.equals("kept")) << c.what;
  }
}

TEST(RecordBytes, FontRecordStartsWithItsHeader) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<MemoryStream> stream = MemoryStream::create();
  ASSERT_EQ(root->itemFont()->saveRecord(stream.get(), false), S_OK);
  // Tag in little-endian order, major 06 00, minor 00 00, and then the build short.
  EXPECT_EQ(hex(stream->bytes().substr(0, 10)), "48 8C EA 12 06 00 00 00 64 00");
  EXPECT_EQ(hex(stream->bytes().substr(10, 4)), "0A 00 00 00");  // PaddingLeft 10
}

TEST(RecordBytes, StateFileIsSignatureThenRootRecord) {
  Ref<QVPivora> root = QVPivora::create();
  const std::string bytes = saveState(*root);
  // The first four bytes are the signature; the ten after it are the root header, in the same
  // layout as the font header.
  EXPECT_EQ(hex(bytes.substr(0, 14)), "E2 8E 5A 34 4E 8C EA 12 06 00 00 00 64 00");
  EXPECT_EQ(hex(bytes.substr(14, 4)), "48 8C EA 12");  // the item font follows
}

// Each reader accepts its own kind's tags and no other, whatever the
// major and minor version say.
TEST(RecordBytes, ReadersAcceptExactlyTheirOwnTags) {
  struct Kind {
    const char* name;
    const RecordTags& tags;
    std::function<Ref<PropertyObject>()> make;
  } kinds[] = {
      {"font", kFontTags, [] { return Ref<PropertyObject>(QVPivoraFont::create(1)); }},
      {"menu bar", kMenuBarTags, [] { return Ref<PropertyObject>(QVPivoraMenuBar::create()); }},
      {"group", kGroupTags, [] { return Ref<PropertyObject>(QVPivoraGroup::create(1)); }},
      {"item", kItemTags, [] { return Ref<PropertyObject>(QVPivoraItem::create(1)); }},
      {"root", kRootTags, [] { return Ref<PropertyObject>(QVPivora::create()); }},
  };
  std::vector<std::uint32_t> allTags;
  // Pooling every kind's accepted tags tries each reader against other kinds' tags as well as its
  // own old and current ones.
  for (const Kind& kind : kinds) allTags.insert(allTags.end(), kind.tags.accepted);
  for (const Kind& kind : kinds) {
    Ref<PropertyObject> object = kind.make();
    Ref<MemoryStream> saved = MemoryStream::create();
    ASSERT_EQ(object->saveRecord(saved.get(), false), S_OK) << kind.name;
    for (std::uint32_t tag : allTags) {
      std::string bytes = saved->bytes();
      // Replaces only the tag of a record that loads, so any failure can come from the tag alone.
      std::memcpy(bytes.data(), &tag, 4);
      bytes[4] = 9;  // major version: not examined
      bytes[6] = 3;  // minor version: not examined
      Ref<MemoryStream> stream = MemoryStream::create(bytes);
      // accepts() decides the expectation, so the test follows RecordTags rather than a fixed
      // list.
      const HRESULT expected = kind.tags.accepts(tag) ? S_OK : E_FAIL;
      EXPECT_EQ(kind.make()->loadRecord(stream.get()), expected)
          << kind.name << " tag " << std::hex << tag;
    }
  }
}

TEST(RecordBytes, SavingWithClearDirtyCleansTheWholeTree) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> group = addGroup(root->groups());
  Ref<QVPivoraItem> item = addItem(group.get());
  Ref<QVPivoraGroup> nested = addNested(item.get());
  ASSERT_EQ(root->put_ZIndex(5), S_OK);
  ASSERT_EQ(root->itemFont()->put_PaddingTop(1), S_OK);
  ASSERT_EQ(root->menuBar()->put_AbsoluteTop(1), S_OK);
  ASSERT_EQ(nested->put_BackgroundColor(WideText::fromUtf8("#010101")), S_OK);
  ASSERT_EQ(item->put_URL(WideText::fromUtf8("u")), S_OK);

  Ref<MemoryStream> keep = MemoryStream::create();
  // Saving with false must leave the dirty flags as they were.
  ASSERT_EQ(root->saveRecord(keep.get(), false), S_OK);
  EXPECT_TRUE(root->isDirty() && item->isDirty() && nested->isDirty());

  Ref<MemoryStream> clean = MemoryStream::create();
  // Saving with true clears the flag on every object reached, including the fonts, the menu bar
  // and the nested group, which is reached only through its item.
  ASSERT_EQ(root->saveRecord(clean.get(), true), S_OK);
  for (PropertyObject* object : std::initializer_list<PropertyObject*>{
           root.get(), root->itemFont(), root->menuBar(), item.get(), nested.get()}) {
    EXPECT_FALSE(object->isDirty()) << object->interfaceInfo().name;
  }
}

}  // namespace
}  // namespace pivora::testing
