#pragma once
// What the container hands its frame: the main window's own events and the
// notifications of its child controls, in one form.
#include <QPoint>
#include <QVariant>

namespace pivora::ui {

class ControlSite;

enum class MessageKind {
  Size,        // the client area changed size
  Paint,       // the client area needs painting
  Close,       // close request; clear `accepted` to keep the window open
  MouseMove,   // over the client area, `position` in client pixels
  MouseDown,   // left button
  MouseUp,
  CancelMode,  // the mouse was taken away (focus lost during a drag)
  Notify,      // a child control's notification, `code` a NotifyCode
};

enum class NotifyCode {
  SelectionChanged,  // tree or list: the current entry changed
  LabelEdited,       // tree: a label edit ended, `value` the new text
  TextEdited,        // edit: the user changed the text
  Activated,         // edit confirmed or a list entry chosen, `value` its index
  TabChanged,        // tab strip, `value` the new tab
  ButtonClicked,     // caption or push button, `value` the button's index
  Command,           // toolbar button pressed, `value` its command id
  Hot,               // toolbar button under the mouse, `value` its command id (0: none)
  FocusIn,
  FocusOut,
};

struct WindowMessage {
  MessageKind kind;
  ControlSite* source = nullptr;
  NotifyCode code = NotifyCode::SelectionChanged;
  QPoint position;
  QVariant value;
  bool accepted = true;
};

}  // namespace pivora::ui
