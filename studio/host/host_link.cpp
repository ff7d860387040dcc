/*
 * Speaks the studio's side of the host protocol over a local socket in 12-byte frames. attach
 * connects and performs the attach exchange synchronously; after that, readyRead drives
 * readFrames, which stores replies in reply_ for the send in progress and answers the host's close
 * request. send blocks, writing one message and pumping readFrames until a reply arrives or the
 * timeout passes, so reply_ is state shared between send and readFrames, and only one request is
 * outstanding at a time.
 */
#include "studio/host/host_link.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QtEndian>

namespace pivora::studio {

QByteArray encodeHostFrame(const HostFrame& frame) {
  // Zero-filled 12 bytes; kind, number and value go at offsets 0, 4 and 8.
  QByteArray bytes(kHostFrameSize, '\0');
  qToLittleEndian<quint32>(static_cast<quint32>(frame.kind), bytes.data());
  qToLittleEndian<quint32>(frame.number, bytes.data() + 4);
  qToLittleEndian<quint32>(frame.value, bytes.data() + 8);
  return bytes;
}

std::optional<HostFrame> takeHostFrame(QByteArray& buffer) {
  // A partial frame stays in the buffer until more bytes arrive.
  if (buffer.size() < kHostFrameSize) return std::nullopt;
  HostFrame frame;
  frame.kind = static_cast<FrameKind>(qFromLittleEndian<quint32>(buffer.constData()));
  frame.number = qFromLittleEndian<quint32>(buffer.constData() + 4);
  frame.value = qFromLittleEndian<quint32>(buffer.constData() + 8);
  buffer.remove(0, kHostFrameSize);
  return frame;
}

QString hostSocketName(std::uint32_t host) {
  // The host number is written in lowercase hex, padded to 8 digits: host 26 gives the suffix
  // "0000001a".
  return QStringLiteral("QuorvelPivoraHost_%1").arg(host, 8, 16, QLatin1Char('0'));
}

HostLink::HostLink(std::function<void()> onCloseRequest, int timeoutMs)
    : socket_(std::make_unique<QLocalSocket>()), onCloseRequest_(std::move(onCloseRequest)), timeoutMs_(timeoutMs) {}

HostLink::~HostLink() {
  // Forgetting the host sends nothing; detach() is the polite way out.
  QObject::disconnect(socket_.get(), nullptr, nullptr, nullptr);
  socket_->abort();
}

std::unique_ptr<HostLink> HostLink::attach(std::uint32_t host, std::uint32_t studioWindow,
                                           std::function<void()> onCloseRequest, int timeoutMs) {
  std::unique_ptr<HostLink> link(new HostLink(std::move(onCloseRequest), timeoutMs));
  link->socket_->connectToServer(hostSocketName(host));
  if (!link->socket_->waitForConnected(timeoutMs)) return nullptr;
  // Only the exact done reply accepts; otherwise the unique_ptr destroys the link and its
  // destructor aborts the socket.
  if (link->send(host_message::kAttach, studioWindow) != host_message::kDone) return nullptr;
  // The handler is connected only after the handshake, so during attach the send loop reads frames
  // itself; using the socket as the context ties the connection's life to the socket.
  QObject::connect(link->socket_.get(), &QLocalSocket::readyRead, link->socket_.get(),
                   [raw = link.get()] { raw->readFrames(); });
  return link;
}

std::optional<std::uint32_t> HostLink::send(std::uint32_t message, std::uint32_t parameter) {
  if (socket_->state() != QLocalSocket::ConnectedState) return std::nullopt;
  // Clearing the reply keeps a reply from an earlier exchange from being taken as this one's
  // answer.
  reply_.reset();
  socket_->write(encodeHostFrame({FrameKind::Message, message, parameter}));
  if (!socket_->waitForBytesWritten(timeoutMs_)) return std::nullopt;
  const QDeadlineTimer deadline(timeoutMs_);
  while (!reply_) {
    readFrames();
    if (reply_) break;
    // Each wait uses only what is left of a single deadline, so the whole wait stays within
    // timeoutMs_.
    if (deadline.hasExpired() || !socket_->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
  }
  // A reply to a different message number counts as no reply.
  if (!reply_ || reply_->number != message) return std::nullopt;
  return reply_->value;
}

void HostLink::readFrames() {
  buffer_ += socket_->readAll();
  while (std::optional<HostFrame> frame = takeHostFrame(buffer_)) {
    // Only the latest reply is kept; send picks it up after readFrames returns.
    if (frame->kind == FrameKind::Reply) {
      reply_ = frame;
      continue;
    }
    // Host messages other than close are dropped without an answer.
    if (frame->number != host_message::kClose) continue;
    socket_->write(encodeHostFrame({FrameKind::Reply, host_message::kClose, host_message::kDone}));
    socket_->flush();
    // The handler may drop this link: it runs once this call has returned.
    if (onCloseRequest_) QMetaObject::invokeMethod(QCoreApplication::instance(), onCloseRequest_, Qt::QueuedConnection);
  }
}

bool HostLink::notifySaved() { return send(host_message::kSaved, 0) == host_message::kDone; }

void HostLink::detach() {
  send(host_message::kAttach, 0);  // the reply means nothing
  // The socket stays owned by the link; after this, send returns nothing because the state is no
  // longer connected.
  socket_->disconnectFromServer();
}

}  // namespace pivora::studio
