/*
 * Tests the stored binary window descriptions and the control sites built from them. parse wraps a
 * QByteArray as a byte span for parseWindowDescription. The first tests check each numbered
 * resource decodes to its expected class, options, style, font and colour, that it encodes back
 * byte for byte, and that damaged or cut data is refused. The ControlSites fixture builds a
 * Container on a RecordingFrame and creates controls by description number. It checks each control
 * gets the widget of its role and that notifications and keys reach the frame. The frame can
 * swallow a key or character by zeroing it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include "ui/app_frame.h"
#include "ui/caption_pane.h"
#include "ui/container.h"
#include "ui/control_site.h"
#include "ui/status_pane.h"
#include "ui/window_description.h"

namespace pivora::ui {
namespace {

// The span points into the array's storage, so the bytes must stay alive for the call.
std::optional<WindowDescription> parse(const QByteArray& bytes) {
  return parseWindowDescription(
      {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
}

// The fields that differ between resources; the rest are the same for all and checked directly in
// the loop.
struct Expected {
  int number;
  const char* className;
  std::uint16_t options;
  std::uint32_t style;
  std::uint16_t weight;
  OleColor back;
};

constexpr OleColor kButtonFace = 0x8000000F, kWindow = 0x80000005, kCaption = 0x80000003;

// Resources 1 to 21 are described here, and the empty results for 0 and 22 bound that range.
TEST(WindowDescriptions, AllTwentyOneResourcesParse) {
  const Expected table[] = {
      {1, "SysTabControl32", 0x32, 0, 400, kButtonFace},
      {2, "QVCustomWnd", 0x32, 0x02000000, 400, kWindow},
      {3, "Button", 0x32, 0x8040, 400, kButtonFace},
      {4, "Button", 0x32, 0x8040, 400, kButtonFace},
      {5, "ListBox", 0x32, 0x02200151, 400, kWindow},
      {6, "ListBox", 0x32, 0x02200151, 400, kWindow},
      {7, "ToolbarWindow32", 0x21, 0x0904, 400, kButtonFace},
      {8, "Static", 0x35, 0x0D, 700, kCaption},
      {9, "Static", 0x35, 0x0D, 700, kCaption},
      {10, "SysTabControl32", 0x37, 0x0108, 400, kButtonFace},
      {11, "Static", 0x35, 0x0D, 700, kCaption},
      {12, "ToolbarWindow32", 0x21, 0x0904, 400, kButtonFace},
      {13, "SysTreeView32", 0x21, 0x0200002B, 400, kWindow},
      {14, "Static", 0x35, 0x0D, 700, kCaption},
      {15, "Static", 0x35, 0x0D, 700, kCaption},
      {16, "SysTabControl32", 0x37, 0x0108, 400, kButtonFace},
      {17, "ListBox", 0x21, 0x02200153, 400, kWindow},
      {18, "Edit", 0x21, 0x80, 400, kWindow},
      {19, "ComboBox", 0x2C, 0x00200003, 400, kWindow},
      {20, "RichEdit", 0x21, 0x0844, 400, kWindow},
      {21, "msctls_statusbar32", 0x21, 0x0100, 400, kButtonFace},
  };
  for (const Expected& e : table) {
    const QByteArray bytes = loadDescriptionResource(e.number);
    const auto d = parse(bytes);
    ASSERT_TRUE(d) << e.number;
    EXPECT_EQ(d->className(), e.className) << e.number;
    EXPECT_EQ(d->options, e.options) << e.number;
    EXPECT_EQ(d->style, e.style) << e.number;
    EXPECT_EQ(d->extendedStyle, 0u) << e.number;
    EXPECT_EQ(d->font.weight, e.weight) << e.number;
    EXPECT_EQ(d->font.size, 82500u) << e.number;
    EXPECT_EQ(d->font.name, "MS Sans Serif") << e.number;
    EXPECT_EQ(d->backColor, e.back) << e.number;
    EXPECT_EQ(d->extentWidth, 2619u) << e.number;
    EXPECT_EQ(d->extentHeight, 450u) << e.number;
    EXPECT_TRUE(d->enabled) << e.number;
    // What is read is what would be written.
    const std::vector<std::uint8_t> again = encodeWindowDescription(*d);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(again.data()), static_cast<qsizetype>(again.size())), bytes)
        << e.number;
  }
  EXPECT_TRUE(loadDescriptionResource(22).isEmpty());
  EXPECT_TRUE(loadDescriptionResource(0).isEmpty());
}

TEST(WindowDescriptions, DamagedDescriptionsAreRefused) {
  const QByteArray good = loadDescriptionResource(13);
  ASSERT_TRUE(parse(good));
  constexpr int kLengthCheck = 26;  // after signature, version, options, extent, reserved, length
  QByteArray badCheck = good;
  // Flipping one bit of the check leaves the length and its check disagreeing.
  badCheck[kLengthCheck] = static_cast<char>(badCheck[kLengthCheck] ^ 0x01);
  EXPECT_FALSE(parse(badCheck));
  QByteArray badSignature = good;
  badSignature[0] = 0;
  EXPECT_FALSE(parse(badSignature));
  // Cuts at 0, 10 and 40 bytes and one byte short of the whole must all be refused.
  for (qsizetype cut : {qsizetype{0}, qsizetype{10}, qsizetype{40}, good.size() - 1})
    EXPECT_FALSE(parse(good.left(cut))) << cut;
  // A huge length with a matching check is refused, not read past the end.
  WindowDescription d;
  d.storedClassName = std::string(300, 'A');
  const auto bytes = encodeWindowDescription(d);
  // The encoded vector is passed straight to the parser, bypassing parse.
  EXPECT_FALSE(parseWindowDescription(bytes));
}

// A frame that records what its controls tell it.
class RecordingFrame : public AppFrame {
 public:
  RecordingFrame() : AppFrame({"Test", "T", "Software\\Test\\Test", 1, 0}) {}
  bool OnWindowMessage(WindowMessage& m) override {
    // Only Notify messages are recorded, with their code and value, for the tests to inspect.
    if (m.kind == MessageKind::Notify) notes.push_back({m.code, m.value});
    return true;
  }
  // Delete is recorded and zeroed, which the key test shows keeps it from the edit.
  void OnKeyDown(ControlSite*, int& key, Qt::KeyboardModifiers) override {
    if (key == Qt::Key_Delete) {
      claimed.push_back(key);
      key = 0;
    }
  }
  void OnKeyPress(ControlSite*, char16_t& character) override {
    // Zeroing '#' keeps it out of the text typed into the edit.
    if (character == u'#') character = 0;
  }
  std::vector<std::pair<NotifyCode, QVariant>> notes;
  std::vector<int> claimed;
};

class ControlSites : public ::testing::Test {
 protected:
  // A new frame and container for each test, so recorded notes never carry over.
  void SetUp() override {
    frame = new RecordingFrame;
    container = new Container(frame, "Test", QRect(0, 0, 400, 300), nullptr, {});
  }
  void TearDown() override {
    // The container is deleted first, since it was built on the frame; the frame is then let go
    // with Release, not delete.
    delete container;
    frame->Release();
  }
  // Creates a control from the description with this number; the tests expect null when the number
  // has no description.
  ControlSite* make(int number) {
    return container->CreateControl(kSubclassControlId, number, QString(), QRect(0, 0, 100, 20));
  }
  RecordingFrame* frame = nullptr;
  Container* container = nullptr;
};

TEST_F(ControlSites, EachDescriptionMakesTheWidgetOfItsRole) {
  EXPECT_NE(make(7)->as<QToolBar>(), nullptr);
  EXPECT_NE(make(8)->as<CaptionPane>(), nullptr);
  EXPECT_NE(make(10)->as<QTabBar>(), nullptr);
  auto* tree = make(13)->as<QTreeWidget>();
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(tree->rootIsDecorated());
  EXPECT_TRUE(tree->editTriggers() & QAbstractItemView::EditKeyPressed);
  auto* list = make(17)->as<QListWidget>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isSortingEnabled());
  // Descriptions 5 and 17 share the ListBox class but differ in options and style, and only 17
  // sorts.
  EXPECT_FALSE(make(5)->as<QListWidget>()->isSortingEnabled());
  EXPECT_NE(make(18)->as<QLineEdit>(), nullptr);
  auto* combo = make(19)->as<QComboBox>();
  ASSERT_NE(combo, nullptr);
  EXPECT_FALSE(combo->isEditable());
  EXPECT_TRUE(make(20)->as<QTextEdit>()->isReadOnly());
  EXPECT_NE(make(21)->as<StatusPane>(), nullptr);
  EXPECT_TRUE(make(3)->as<QPushButton>()->isFlat());
  // Bold captions, normal weight elsewhere.
  EXPECT_EQ(make(14)->widget()->font().weight(), QFont::Bold);
  EXPECT_EQ(make(18)->widget()->font().weight(), QFont::Normal);
}

// Number 0 gives a site with no description and the Custom role; an unknown number or another
// control ID gives none.
TEST_F(ControlSites, DescriptionZeroStartsFromDefaultsAndUnknownsFail) {
  ControlSite* blank = make(0);
  ASSERT_NE(blank, nullptr);
  EXPECT_FALSE(blank->description());
  EXPECT_EQ(blank->role(), WidgetRole::Custom);
  EXPECT_EQ(make(99), nullptr);
  EXPECT_EQ(container->CreateControl("Other.Control.1", 13, QString(), {}), nullptr);
}

TEST_F(ControlSites, NotificationsAndKeysReachTheFrame) {
  auto* tabs = make(16)->as<QTabBar>();
  tabs->addTab("A");
  tabs->addTab("B");
  // Clears what adding the tabs recorded, so only the switch to index 1 is checked.
  frame->notes.clear();
  tabs->setCurrentIndex(1);
  ASSERT_FALSE(frame->notes.empty());
  EXPECT_EQ(frame->notes.back().first, NotifyCode::TabChanged);
  EXPECT_EQ(frame->notes.back().second.toInt(), 1);

  auto* edit = make(18)->as<QLineEdit>();
  edit->setText("abc");
  edit->setCursorPosition(0);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(edit, &del);
  EXPECT_EQ(frame->claimed, std::vector<int>{Qt::Key_Delete});
  EXPECT_EQ(edit->text(), "abc");  // the claimed key never reached the edit
  // Typed at cursor 0, the '#' is dropped by the frame, so "xy" lands before "abc".
  QTest::keyClicks(edit, "x#y");
  EXPECT_EQ(edit->text(), "xyabc");  // the claimed character neither
}

}  // namespace
}  // namespace pivora::ui
