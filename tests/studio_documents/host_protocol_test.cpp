// The host protocol against a test host on a real local socket: attach,
// detach, the saved notice and its failure, and the host's close request.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <future>

#include "document_fixture.h"
#include "studio/command_line.h"
#include "test_host.h"

namespace pivora::studio::testing {
namespace {

constexpr std::uint32_t kStudioWindow = 0x1234;

// Processes events until `done` holds or two seconds pass.
template <class Done>
bool waitFor(Done done) {
  const QDeadlineTimer deadline(2000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

class HostProtocolTest : public DocumentTest {
 protected:
  // A host number of this process, so that parallel runs do not meet.
  std::uint32_t hostNumber() const { return 0x0a000000u | static_cast<std::uint32_t>(::getpid() & 0xFFFFFF); }

  // The file a host hands over: "…/Source_<host>.pvs", saved from a model
  // without images or project paths.
  std::string handOverFile() {
    char name[32];
    std::snprintf(name, sizeof name, "Source_%.8x.pvs", hostNumber());
    Ref<QVPivora> blank = QVPivora::create();
    EXPECT_TRUE(succeeded(blank->SaveState(WideText::fromUtf8(path(name)))));
    return path(name);
  }

  // A document started the way a hosted start does.
  void startHosted(TestHost& host, const std::string& file) {
    startDocument(false);
    const std::string argument = "\"" + file + "\"";
    const std::optional<std::uint32_t> number = hostWindowNumber(argument);
    ASSERT_EQ(number, hostNumber());
    auto link = HostLink::attach(*number, kStudioWindow, [this] { document->hostRequestsClose(); }, 2000);
    ASSERT_TRUE(link);
    document->attachHost(std::move(link));
    ASSERT_TRUE(succeeded(document->start(file)));
    ASSERT_EQ(host.received().size(), 1u);
    EXPECT_EQ(host.received()[0].number, host_message::kAttach);
    EXPECT_EQ(host.received()[0].value, kStudioWindow);
  }
};

TEST_F(HostProtocolTest, FramesRoundTrip) {
  QByteArray bytes = encodeHostFrame({FrameKind::Reply, 0x5F6, host_message::kDone});
  ASSERT_EQ(bytes.size(), kHostFrameSize);
  EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 0xF6);
  QByteArray part = bytes.left(7);
  EXPECT_FALSE(takeHostFrame(part));
  const std::optional<HostFrame> frame = takeHostFrame(bytes);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->kind, FrameKind::Reply);
  EXPECT_EQ(frame->number, 0x5F6u);
  EXPECT_EQ(frame->value, host_message::kDone);
  EXPECT_TRUE(bytes.isEmpty());
}

TEST_F(HostProtocolTest, NoHostOrARefusingHostGivesNoLink) {
  EXPECT_FALSE(HostLink::attach(hostNumber(), kStudioWindow, {}, 200));
  TestHost host(hostNumber());
  host.acceptAttach = false;
  EXPECT_FALSE(HostLink::attach(hostNumber(), kStudioWindow, {}, 2000));
}

TEST_F(HostProtocolTest, HostedStartFillsDefaultsSavesBackAndDetaches) {
  TestHost host(hostNumber());
  const std::string file = handOverFile();
  startHosted(host, file);
  EXPECT_TRUE(document->hosted());
  // The blank project got the new-menu defaults, without becoming dirty, and
  // the handed-over file is gone.
  EXPECT_EQ(root().values().PopupIcon.bytes(), "/Popup.gif");
  EXPECT_EQ(root().projectSettings().LocalCompilePath.bytes(), "./Compile");
  EXPECT_FALSE(document->dirty());
  EXPECT_FALSE(std::filesystem::exists(file));
  // The host's file never enters the recent list.
  EXPECT_TRUE(window.recent[0].empty());

  // Save: the host takes the file over, then the studio deletes it.
  document->markDirty();
  document->save();
  ASSERT_EQ(host.received().size(), 2u);
  EXPECT_EQ(host.received()[1].number, host_message::kSaved);
  EXPECT_TRUE(window.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(file));

  // New detaches.
  document->newDocument();
  EXPECT_FALSE(document->hosted());
  ASSERT_EQ(host.received().size(), 3u);
  EXPECT_EQ(host.received()[2].number, host_message::kAttach);
  EXPECT_EQ(host.received()[2].value, 0u);
}

TEST_F(HostProtocolTest, UnconfirmedSaveKeepsTheFile) {
  TestHost host(hostNumber());
  const std::string file = handOverFile();
  startHosted(host, file);
  host.confirmSave = false;
  document->markDirty();
  document->save();
  EXPECT_EQ(window.lastMessage(), "Error transferring state");
  EXPECT_FALSE(document->dirty());
  // The only copy of the project stays on disk.
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(document->hosted());
}

TEST_F(HostProtocolTest, SaveAsDetaches) {
  TestHost host(hostNumber());
  startHosted(host, handOverFile());
  saveAs("mine.pvs");
  EXPECT_FALSE(document->hosted());
  ASSERT_EQ(host.received().size(), 2u);
  EXPECT_EQ(host.received()[1].number, host_message::kAttach);
  EXPECT_EQ(host.received()[1].value, 0u);
}

TEST_F(HostProtocolTest, HostCloseRequestIsAnsweredAndClosesWithoutPrompt) {
  TestHost host(hostNumber());
  startHosted(host, handOverFile());
  document->markDirty();
  host.sendClose = true;
  ASSERT_TRUE(waitFor([&] { return window.closeRequests == 1; }));
  EXPECT_TRUE(waitFor([&] { return host.closeReply().has_value(); }));
  EXPECT_EQ(host.closeReply(), host_message::kDone);
  EXPECT_FALSE(document->hosted());
  EXPECT_FALSE(document->dirty());
  EXPECT_TRUE(document->close());
  // Forgetting the host sends nothing more.
  EXPECT_EQ(host.received().size(), 1u);
}

}  // namespace
}  // namespace pivora::studio::testing
