/*
 * Builds the main window whose central client area turns its resize, paint, mouse and leave events
 * into WindowMessage values for the frame, as the close request is too, all through dispatch. The
 * container owns the control sites it creates or adopts, the hosted objects kept by identifier,
 * and the accelerator table that TranslateKeys searches; it holds a frame reference for its whole
 * life.
 */
#include "ui/container.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>

#include "ui/app_frame.h"
#include "ui/control_site.h"

namespace pivora::ui {
namespace {

// The client area passes its size, paint and mouse events to the frame.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(Container* container) : QWidget(container), container_(container) {
    setMouseTracking(true);
    setAutoFillBackground(true);
  }

 protected:
  void resizeEvent(QResizeEvent*) override { send(MessageKind::Size); }
  void paintEvent(QPaintEvent*) override { send(MessageKind::Paint); }
  void mouseMoveEvent(QMouseEvent* e) override { send(MessageKind::MouseMove, e); }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) send(MessageKind::MouseDown, e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) send(MessageKind::MouseUp, e);
  }
  void leaveEvent(QEvent*) override {
    // While some widget holds the mouse grab, such as during a drag, leaving the area sends no
    // CancelMode, so the grab in progress is not cancelled.
    if (!QWidget::mouseGrabber()) send(MessageKind::CancelMode);
  }

 private:
  void send(MessageKind kind, QMouseEvent* e = nullptr) {
    WindowMessage message{kind};
    if (e) message.position = e->position().toPoint();
    container_->dispatch(message);
  }
  Container* container_;
};

}  // namespace

Container::Container(AppFrame* frame, const QString& title, const QRect& rect, QMenuBar* menu,
                     std::vector<Accelerator> accelerators)
    : frame_(frame), accelerators_(std::move(accelerators)) {
  // Pairs with the Release at the end of the destructor.
  frame_->AddRef();
  setObjectName(kContainerClassName);
  setWindowTitle(title);
  if (menu) setMenuBar(menu);
  client_ = new ClientArea(this);
  client_->setObjectName("client");
  setCentralWidget(client_);
  setGeometry(rect);
}

Container::~Container() {
  // Sites are deleted in reverse order of creation, before the hosted objects are dropped and
  // before the frame reference is released.
  for (auto it = sites_.rbegin(); it != sites_.rend(); ++it) delete *it;
  sites_.clear();
  hosted_.clear();
  frame_->Release();
}

ControlSite* Container::CreateControl(const QString& identifier, int descriptionNumber,
                                      const QString& windowName, const QRect& rect) {
  // The unique_ptr deletes the site when createControl fails, so a failed control never reaches
  // sites_.
  auto site = std::make_unique<ControlSite>(this, identifier, descriptionNumber, windowName);
  if (!site->createControl()) return nullptr;
  site->setRect(rect);
  sites_.push_back(site.release());
  return sites_.back();
}

ControlSite* Container::AdoptControl(const QString& identifier, QWidget* widget, const QRect& rect) {
  auto* site = new ControlSite(this, identifier, 0, QString());
  site->adopt(widget);
  site->setRect(rect);
  sites_.push_back(site);
  return site;
}

void Container::DestroyControl(ControlSite* site) {
  auto it = std::find(sites_.begin(), sites_.end(), site);
  // A site that this container does not hold is ignored and not deleted.
  if (it == sites_.end()) return;
  sites_.erase(it);
  delete site;
}

void Container::HostObject(const QString& identifier, std::unique_ptr<HostedObject> object) {
  // Duplicate identifiers are kept; hostedObject returns the first of them, UnhostObject removes
  // them all.
  hosted_.emplace_back(identifier, std::move(object));
}

void Container::UnhostObject(const QString& identifier) {
  std::erase_if(hosted_, [&](const auto& entry) { return entry.first == identifier; });
}

HostedObject* Container::hostedObject(const QString& identifier) const {
  for (const auto& [id, object] : hosted_)
    if (id == identifier) return object.get();
  return nullptr;
}

int Container::TranslateKeys(const QKeyEvent& event) const {
  // Only Shift, Control and Alt take part, so flags such as the keypad modifier do not prevent a
  // match; the first matching accelerator in table order wins.
  const Qt::KeyboardModifiers mods =
      event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  for (const Accelerator& a : accelerators_)
    if (a.key == event.key() && a.modifiers == mods) return a.command;
  return 0;
}

bool Container::dispatch(WindowMessage& message) { return frame_->OnWindowMessage(message); }

void Container::closeEvent(QCloseEvent* event) {
  WindowMessage message{MessageKind::Close};
  dispatch(message);
  // The frame decides, through message.accepted, whether the window closes.
  if (message.accepted)
    event->accept();
  else
    event->ignore();
}

}  // namespace pivora::ui
