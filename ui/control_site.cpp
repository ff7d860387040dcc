/*
 * Creates a control's widget from its window description, or adopts one made elsewhere, parents it
 * to the container's client area and reports its activity to the frame. Signals and focus changes
 * travel as Notify messages through the container's dispatch, while key presses go straight to the
 * frame's OnKeyDown and OnKeyPress. setRect stores the rect even before a widget exists, but only
 * places and shows a widget that is there. The site deletes its widget on destruction unless the
 * widget has already been destroyed.
 */
#include "ui/control_site.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>

#include "ui/app_frame.h"
#include "ui/caption_pane.h"
#include "ui/container.h"

namespace pivora::ui {

QByteArray loadDescriptionResource(int number) {
  // Number 7 names ":/windows/07.obj"; numbers of three or more digits are used unpadded.
  QFile file(QStringLiteral(":/windows/%1.obj").arg(number, 2, 10, QLatin1Char('0')));
  // A zero or negative number yields an empty array without opening anything.
  if (number <= 0 || !file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

ControlSite::ControlSite(Container* container, QString identifier, int descriptionNumber,
                         QString windowName)
    : container_(container),
      identifier_(std::move(identifier)),
      descriptionNumber_(descriptionNumber),
      windowName_(std::move(windowName)) {}

// widget_ is a QPointer, so a widget already destroyed elsewhere is null here and the delete does
// nothing.
ControlSite::~ControlSite() { delete widget_.data(); }

bool ControlSite::createControl() {
  // Any other identifier fails and leaves the site without a widget.
  if (identifier_ != QLatin1String(kSubclassControlId)) return false;
  QWidget* parent = container_->clientArea();
  if (descriptionNumber_ == 0) {
    // No description: the control starts from its defaults.
    role_ = WidgetRole::Custom;
    adopt(new QWidget(parent));
    return true;
  }
  const QByteArray bytes = loadDescriptionResource(descriptionNumber_);
  description_ = parseWindowDescription(
      {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
  if (!description_) return false;
  QWidget* widget = createWidget(*description_, parent);
  if (!widget) return false;
  // The role comes from the same class name that createWidget chose the widget type by, so role
  // and widget kind agree.
  role_ = roleOfClass(description_->className());
  adopt(widget);
  return true;
}

void ControlSite::adopt(QWidget* widget) {
  widget_ = widget;
  widget->setParent(container_->clientArea());
  widget->setObjectName(windowName_.isEmpty() ? identifier_ : windowName_);
  widget->installEventFilter(this);
  // Connecting must follow the assignment to widget_, since connectNotifications finds the
  // widget's kind through as().
  connectNotifications();
  widget->show();
}

void ControlSite::setRect(const QRect& rect) {
  rect_ = rect;
  if (!widget_) return;
  widget_->setGeometry(rect);
  // An empty rect hides the widget, which stays hidden until a non-empty rect arrives.
  widget_->setVisible(!rect.isEmpty());
}

void ControlSite::notify(int code, const QVariant& value) {
  WindowMessage message{MessageKind::Notify, this, static_cast<NotifyCode>(code), {}, value};
  container_->dispatch(message);
}

void ControlSite::connectNotifications() {
  auto code = [](NotifyCode c) { return static_cast<int>(c); };
  // Only the first matching kind in this chain is connected; a widget of none of these kinds sends
  // no notifications.
  if (auto* tree = as<QTreeWidget>()) {
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this, code] { notify(code(NotifyCode::SelectionChanged)); });
    connect(tree, &QTreeWidget::itemChanged, this, [this, code](QTreeWidgetItem* item, int column) {
      notify(code(NotifyCode::LabelEdited), item->text(column));
    });
  } else if (auto* list = as<QListWidget>()) {
    connect(list, &QListWidget::currentRowChanged, this,
            [this, code](int row) { notify(code(NotifyCode::SelectionChanged), row); });
  } else if (auto* edit = as<QLineEdit>()) {
    connect(edit, &QLineEdit::textEdited, this,
            [this, code](const QString& text) { notify(code(NotifyCode::TextEdited), text); });
    connect(edit, &QLineEdit::returnPressed, this, [this, code] { notify(code(NotifyCode::Activated)); });
  } else if (auto* combo = as<QComboBox>()) {
    connect(combo, &QComboBox::activated, this,
            [this, code](int index) { notify(code(NotifyCode::Activated), index); });
  } else if (auto* tabs = as<QTabBar>()) {
    connect(tabs, &QTabBar::currentChanged, this,
            [this, code](int index) { notify(code(NotifyCode::TabChanged), index); });
  } else if (auto* bar = as<QToolBar>()) {
    connect(bar, &QToolBar::actionTriggered, this, [this, code](QAction* action) {
      notify(code(NotifyCode::Command), action->data());
    });
  } else if (auto* caption = as<CaptionPane>()) {
    connect(caption, &CaptionPane::buttonClicked, this,
            [this, code](int index) { notify(code(NotifyCode::ButtonClicked), index); });
  } else if (auto* button = as<QPushButton>()) {
    connect(button, &QPushButton::clicked, this, [this, code] { notify(code(NotifyCode::ButtonClicked), 0); });
  }
}

bool ControlSite::eventFilter(QObject* watched, QEvent* event) {
  // Events of any object other than this site's widget pass through untouched.
  if (watched != widget_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      // The frame may claim the key by setting it to 0; the control then
      // never sees it.
      auto* key = static_cast<QKeyEvent*>(event);
      int code = key->key();
      container_->frame()->OnKeyDown(this, code, key->modifiers());
      if (code == 0) return true;
      // Then the character the key types, which the frame may claim too.
      const QString text = key->text();
      // Only a single printable character goes on to OnKeyPress; keys such as arrows or Enter
      // reach the control after OnKeyDown alone.
      if (text.size() != 1 || !text[0].isPrint()) return false;
      char16_t character = text[0].unicode();
      container_->frame()->OnKeyPress(this, character);
      // A character set to 0 by the frame swallows the event.
      return character == 0;
    }
    // Focus changes are reported but never consumed.
    case QEvent::FocusIn: notify(static_cast<int>(NotifyCode::FocusIn)); break;
    case QEvent::FocusOut: notify(static_cast<int>(NotifyCode::FocusOut)); break;
    default: break;
  }
  return false;
}

}  // namespace pivora::ui
