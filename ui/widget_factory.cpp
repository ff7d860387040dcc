/*
 * Turns a parsed window description into a Qt widget: the description's class name picks a role
 * from a fixed table, the role picks the widget type, and style bits set that type's options.
 * createWidget then applies the description's font, maps its back and fore colours onto the
 * palette's background and text roles and sets the enabled state; a class name missing from the
 * table gives null.
 */
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

#include "ui/caption_pane.h"
#include "ui/status_pane.h"
#include "ui/system_colors.h"

namespace pivora::ui {
namespace {

struct ClassRole {
  const char* className;
  WidgetRole role;
};
// Class names must match exactly; the first entry with an equal name decides the role, and any
// other name gives Unknown.
constexpr ClassRole kClassRoles[] = {
    {"SysTreeView32", WidgetRole::TreeView},   {"ListBox", WidgetRole::List},
    {"Edit", WidgetRole::Edit},                {"ComboBox", WidgetRole::ComboBox},
    {"RichEdit", WidgetRole::RichText},        {"SysTabControl32", WidgetRole::TabStrip},
    {"ToolbarWindow32", WidgetRole::Toolbar},  {"msctls_statusbar32", WidgetRole::StatusBar},
    {"Static", WidgetRole::Static},            {"Button", WidgetRole::Button},
    {"QVCustomWnd", WidgetRole::Custom},
};

Qt::ScrollBarPolicy verticalPolicy(const WindowDescription& d) {
  return d.hasStyle(style::kVerticalScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

QWidget* makeRoleWidget(WidgetRole role, const WindowDescription& d, QWidget* parent) {
  switch (role) {
    case WidgetRole::TreeView: {
      auto* tree = new QTreeWidget(parent);
      tree->setHeaderHidden(true);
      tree->setRootIsDecorated(d.hasStyle(style::kTreeHasButtons));
      tree->setEditTriggers(d.hasStyle(style::kTreeEditLabels)
                                ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                                : QAbstractItemView::NoEditTriggers);
      // The tree shows a vertical scroll bar when needed whatever its style, unlike the list,
      // which follows kVerticalScroll.
      tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      return tree;
    }
    case WidgetRole::List: {
      auto* list = new QListWidget(parent);
      list->setSortingEnabled(d.hasStyle(style::kListSorted));
      list->setVerticalScrollBarPolicy(verticalPolicy(d));
      list->setUniformItemSizes(true);
      return list;
    }
    case WidgetRole::Edit: return new QLineEdit(parent);
    case WidgetRole::ComboBox: {
      auto* combo = new QComboBox(parent);
      // The combo stays editable unless every bit of kComboDropDownList is set in the style.
      combo->setEditable((d.style & style::kComboDropDownList) != style::kComboDropDownList);
      return combo;
    }
    case WidgetRole::RichText: {
      auto* text = new QTextEdit(parent);
      text->setReadOnly(d.hasStyle(style::kEditReadOnly));
      text->setLineWrapMode(d.hasStyle(style::kEditMultiLine) ? QTextEdit::WidgetWidth
                                                               : QTextEdit::NoWrap);
      text->setFrameShape(QFrame::NoFrame);
      return text;
    }
    case WidgetRole::TabStrip: {
      auto* tabs = new QTabBar(parent);
      // With the buttons style the tab strip drops its base line and uses document mode.
      if (d.hasStyle(style::kTabButtons)) {
        tabs->setDrawBase(false);
        tabs->setDocumentMode(true);
      }
      tabs->setExpanding(false);
      tabs->setFocusPolicy(Qt::StrongFocus);
      return tabs;
    }
    case WidgetRole::Toolbar: {
      auto* bar = new QToolBar(parent);
      bar->setMovable(false);
      bar->setFloatable(false);
      bar->setIconSize(QSize(16, 16));
      bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
      bar->setAttribute(Qt::WA_AlwaysShowToolTips, d.hasStyle(style::kToolbarTooltips));
      return bar;
    }
    case WidgetRole::StatusBar: return new StatusPane(d.hasStyle(style::kStatusSizeGrip), parent);
    case WidgetRole::Static:
      // The low five bits of the style form one value rather than flags, so they are compared
      // whole; an owner-draw static becomes a CaptionPane, any other a QLabel.
      if ((d.style & 0x1F) == style::kStaticOwnerDraw) return new CaptionPane(parent);
      return new QLabel(parent);
    case WidgetRole::Button: {
      auto* button = new QPushButton(parent);
      button->setFlat(d.hasStyle(style::kButtonFlat));
      return button;
    }
    case WidgetRole::Custom: return new QWidget(parent);
    case WidgetRole::Unknown: break;
  }
  // Unknown falls through to null, which createWidget and createControl pass on as failure.
  return nullptr;
}

QFont descriptionFont(const DescriptionFont& f) {
  QFont font(QString::fromStdString(f.name));
  font.setPointSizeF(f.points());
  // The weight is clamped to 1..1000, the range QFont::Weight takes, so an out-of-range stored
  // weight still gives a usable font.
  font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(f.weight, 1, 1000)));
  font.setItalic(f.flags & 0x02);
  font.setUnderline(f.flags & 0x04);
  font.setStrikeOut(f.flags & 0x08);
  return font;
}

}  // namespace

WidgetRole roleOfClass(const std::string& className) {
  for (const ClassRole& entry : kClassRoles)
    if (className == entry.className) return entry.role;
  return WidgetRole::Unknown;
}

QWidget* createWidget(const WindowDescription& d, QWidget* parent) {
  QWidget* widget = makeRoleWidget(roleOfClass(d.className()), d, parent);
  if (!widget) return nullptr;
  widget->setFont(descriptionFont(d.font));
  // Colours are resolved against the widget's own palette, so a system colour reference takes that
  // palette's current colour for its role before the overrides below.
  QPalette palette = widget->palette();
  const QColor back = toQColor(d.backColor, palette);
  const QColor fore = toQColor(d.foreColor, palette);
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    palette.setColor(role, back);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, fore);
  widget->setPalette(palette);
  // Auto-fill makes the background colour set above paint behind the widget.
  widget->setAutoFillBackground(true);
  widget->setEnabled(d.enabled);
  return widget;
}

}  // namespace pivora::ui
