/*
 * TestHost stands in for the hosting program. Its constructor starts a thread that listens on the
 * local socket named after number, and it returns only once listening has begun. The thread takes
 * one connection and then polls in 20 ms steps. It sends Close whenever sendClose is set, and it
 * handles every complete frame in its buffer. A Reply frame is stored as closeReply. Any other
 * frame is recorded and answered with kDone or 0, as acceptAttach and confirmSave allow. The mutex
 * guards both records between the thread and the test.
 */
#pragma once
// A hosting program for the tests: listens on the host socket in a thread of
// its own, answers the studio's messages as told and records them, and can
// ask the studio to close.
#include <QLocalServer>
#include <QLocalSocket>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "studio/host/host_link.h"

namespace pivora::studio::testing {

class TestHost {
 public:
  struct Received {
    std::uint32_t number;
    std::uint32_t value;
  };

  explicit TestHost(std::uint32_t number) : number_(number) {
    std::promise<void> listening;
    auto ready = listening.get_future();
    // The promise lives on the constructor's stack, so the wait below has to stay before the
    // constructor returns.
    thread_ = std::thread([this, &listening] { run(listening); });
    ready.wait();
  }
  ~TestHost() {
    stop_ = true;
    thread_.join();
  }

  std::atomic<bool> acceptAttach{true};
  std::atomic<bool> confirmSave{true};
  std::atomic<bool> sendClose{false};

  std::vector<Received> received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  std::optional<std::uint32_t> closeReply() const {
    std::lock_guard lock(mutex_);
    return closeReply_;
  }

 private:
  void run(std::promise<void>& listening) {
    QLocalServer server;
    // A socket name left by an earlier run would make listen fail, so it is removed first.
    QLocalServer::removeServer(hostSocketName(number_));
    server.listen(hostSocketName(number_));
    listening.set_value();
    std::unique_ptr<QLocalSocket> socket;
    QByteArray buffer;
    while (!stop_) {
      if (!socket) {
        if (server.waitForNewConnection(20)) socket.reset(server.nextPendingConnection());
        continue;
      }
      // exchange(false) sends one Close for each time the test sets the flag.
      if (sendClose.exchange(false)) {
        socket->write(encodeHostFrame({FrameKind::Message, host_message::kClose, 0}));
        socket->waitForBytesWritten(1000);
      }
      socket->waitForReadyRead(20);
      buffer += socket->readAll();
      while (std::optional<HostFrame> frame = takeHostFrame(buffer)) answer(*socket, *frame);
    }
  }

  void answer(QLocalSocket& socket, const HostFrame& frame) {
    std::lock_guard lock(mutex_);
    if (frame.kind == FrameKind::Reply) {
      closeReply_ = frame.value;
      return;
    }
    received_.push_back({frame.number, frame.value});
    std::uint32_t reply = 0;
    // An attach is accepted only when it carries a nonzero value and acceptAttach is on; any other
    // message gets reply 0.
    if (frame.number == host_message::kAttach && frame.value != 0 && acceptAttach) reply = host_message::kDone;
    if (frame.number == host_message::kSaved && confirmSave) reply = host_message::kDone;
    socket.write(encodeHostFrame({FrameKind::Reply, frame.number, reply}));
    socket.waitForBytesWritten(1000);
  }

  std::uint32_t number_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<Received> received_;
  std::optional<std::uint32_t> closeReply_;
};

}  // namespace pivora::studio::testing
