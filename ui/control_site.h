#pragma once
// One hosted control: made from its window description (or adopted, for a
// control of its own kind such as the page view), placed in the container's
// client area, and reporting its notifications and keys to the frame.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

#include "ui/widget_factory.h"
#include "ui/window_description.h"

namespace pivora::ui {

class Container;

// The identity under which description-made controls are created.
inline constexpr const char* kSubclassControlId = "Quorvel.QVSubclass.1";

class ControlSite : public QObject {
  Q_OBJECT
 public:
  ControlSite(Container* container, QString identifier, int descriptionNumber, QString windowName);
  ~ControlSite() override;

  // Loads the description and creates the widget; false when the identifier
  // is unknown or the description is missing or invalid.
  bool createControl();
  // Hosts a widget made elsewhere (description number 0).
  void adopt(QWidget* widget);

  int descriptionNumber() const { return descriptionNumber_; }
  const QString& identifier() const { return identifier_; }
  const QString& windowName() const { return windowName_; }
  const std::optional<WindowDescription>& description() const { return description_; }
  WidgetRole role() const { return role_; }
  QWidget* widget() const { return widget_; }
  // Typed access to the widget, null when it is of another kind.
  template <class W>
  W* as() const {
    return qobject_cast<W*>(widget_.data());
  }

  QRect rect() const { return rect_; }
  void setRect(const QRect& rect);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void connectNotifications();
  void notify(int code, const QVariant& value = {});

  Container* container_;
  QString identifier_;
  int descriptionNumber_;
  QString windowName_;
  std::optional<WindowDescription> description_;
  WidgetRole role_ = WidgetRole::Unknown;
  QPointer<QWidget> widget_;
  QRect rect_;
};

// The bytes of the description resource `number`; empty when there is none.
QByteArray loadDescriptionResource(int number);

}  // namespace pivora::ui
