#pragma once
// Makes the Qt widget that plays the role of a description's window class,
// honouring the style bits Qt has an equivalent for, the font, the colours
// and the enabled state.
#include <QWidget>

#include "ui/window_description.h"

namespace pivora::ui {

// The roles the framework knows, by window class name.
enum class WidgetRole {
  Unknown,
  TreeView,   // "SysTreeView32"
  List,       // "ListBox"
  Edit,       // "Edit"
  ComboBox,   // "ComboBox"
  RichText,   // "RichEdit"
  TabStrip,   // "SysTabControl32"
  Toolbar,    // "ToolbarWindow32"
  StatusBar,  // "msctls_statusbar32"
  Static,     // "Static" (owner-drawn: a caption)
  Button,     // "Button"
  Custom,     // "QVCustomWnd"
};

WidgetRole roleOfClass(const std::string& className);

// Null for a class the framework does not know.
QWidget* createWidget(const WindowDescription& description, QWidget* parent);

// Style bits of the window classes that have a Qt counterpart.
namespace style {
inline constexpr std::uint32_t kVerticalScroll = 0x00200000;
inline constexpr std::uint32_t kTreeHasButtons = 0x0001;
inline constexpr std::uint32_t kTreeEditLabels = 0x0008;
inline constexpr std::uint32_t kListSorted = 0x0002;
inline constexpr std::uint32_t kEditReadOnly = 0x0800;
inline constexpr std::uint32_t kEditMultiLine = 0x0004;
inline constexpr std::uint32_t kComboDropDownList = 0x0003;
inline constexpr std::uint32_t kTabButtons = 0x0100;
inline constexpr std::uint32_t kToolbarTooltips = 0x0100;
inline constexpr std::uint32_t kStatusSizeGrip = 0x0100;
inline constexpr std::uint32_t kStaticOwnerDraw = 0x000D;
inline constexpr std::uint32_t kButtonFlat = 0x8000;
}  // namespace style

}  // namespace pivora::ui
