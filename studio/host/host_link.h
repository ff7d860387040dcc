#pragma once
// The studio's side of the host protocol. A hosting program hands the studio
// a project in a temporary file and listens on a local socket whose name
// carries the host number that it put into the file name. Both sides send
// numbered messages and answer each with a number; "done" is 0x354FD26C.
//
// On the socket every frame is three little-endian 32-bit numbers: the frame
// kind (0 a message, 1 a reply), the message number, and the message's
// parameter or the reply.
#include <QLocalSocket>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "studio/document/document_host.h"

namespace pivora::studio {

namespace host_message {
inline constexpr std::uint32_t kAttach = 0x5F5;  // parameter: the studio's window; 0 detaches
inline constexpr std::uint32_t kSaved = 0x5F6;   // the project file has been saved
inline constexpr std::uint32_t kClose = 0x5F7;   // host to studio: please close
inline constexpr std::uint32_t kDone = 0x354FD26C;
}  // namespace host_message

enum class FrameKind : std::uint32_t { Message = 0, Reply = 1 };
struct HostFrame {
  FrameKind kind = FrameKind::Message;
  std::uint32_t number = 0;
  std::uint32_t value = 0;
};
inline constexpr int kHostFrameSize = 12;
QByteArray encodeHostFrame(const HostFrame& frame);
// Takes one whole frame off the front of `buffer`, if it holds one.
std::optional<HostFrame> takeHostFrame(QByteArray& buffer);

// The socket name of host number `host`.
QString hostSocketName(std::uint32_t host);

class HostLink final : public ProjectHost {
 public:
  // Connects to the host and asks to attach; null when there is no such
  // host or it does not accept. `onCloseRequest` runs from the event loop
  // after the host asked the studio to close (already answered).
  static std::unique_ptr<HostLink> attach(std::uint32_t host, std::uint32_t studioWindow,
                                          std::function<void()> onCloseRequest, int timeoutMs = 5000);
  ~HostLink() override;

  bool notifySaved() override;
  void detach() override;

 private:
  HostLink(std::function<void()> onCloseRequest, int timeoutMs);
  // Sends a message and waits for its reply; nothing when none came.
  std::optional<std::uint32_t> send(std::uint32_t message, std::uint32_t parameter);
  // Reads what arrived; answers the host's messages.
  void readFrames();

  std::unique_ptr<QLocalSocket> socket_;
  QByteArray buffer_;
  std::optional<HostFrame> reply_;
  std::function<void()> onCloseRequest_;
  int timeoutMs_;
};

}  // namespace pivora::studio
