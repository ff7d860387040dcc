#pragma once
// The container: the top-level window (class QVContainerWnd) that hosts the
// controls, keeps the non-visual hosted objects and the accelerator table,
// and hands every event of its client area and every child notification to
// its frame.
#include <QMainWindow>
#include <memory>
#include <vector>

#include "ui/window_message.h"

class QKeyEvent;
class QMenuBar;

namespace pivora::ui {

class AppFrame;
class ControlSite;

inline constexpr const char* kContainerClassName = "QVContainerWnd";

struct Accelerator {
  int key;  // Qt::Key
  Qt::KeyboardModifiers modifiers;
  int command;
};

// A non-visual object the container keeps alive (the menu model).
class HostedObject {
 public:
  virtual ~HostedObject() = default;
};

class Container : public QMainWindow {
  Q_OBJECT
 public:
  // Takes a reference to `frame`; `menu` becomes the window's menu bar.
  Container(AppFrame* frame, const QString& title, const QRect& rect, QMenuBar* menu,
            std::vector<Accelerator> accelerators);
  ~Container() override;

  AppFrame* frame() const { return frame_; }
  // The area below the menu bar in which the panes are laid out.
  QWidget* clientArea() const { return client_; }

  // Null when the control cannot be created.
  ControlSite* CreateControl(const QString& identifier, int descriptionNumber,
                             const QString& windowName, const QRect& rect);
  ControlSite* AdoptControl(const QString& identifier, QWidget* widget, const QRect& rect);
  void DestroyControl(ControlSite* site);
  const std::vector<ControlSite*>& sites() const { return sites_; }

  void HostObject(const QString& identifier, std::unique_ptr<HostedObject> object);
  void UnhostObject(const QString& identifier);
  HostedObject* hostedObject(const QString& identifier) const;

  // The command of the accelerator that matches the key, or 0.
  int TranslateKeys(const QKeyEvent& event) const;

  // Offers a message to the frame.
  bool dispatch(WindowMessage& message);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  AppFrame* frame_;
  QWidget* client_;
  std::vector<ControlSite*> sites_;
  std::vector<std::pair<QString, std::unique_ptr<HostedObject>>> hosted_;
  std::vector<Accelerator> accelerators_;
};

}  // namespace pivora::ui
