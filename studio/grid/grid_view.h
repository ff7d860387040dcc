#pragma once
// GridView: the Properties pane on screen. It shows the PropertyGrid's rows
// in the property list, lays the value edit over the selected row, opens the
// drop-down list for list kinds, fills the description pane and handles the
// grid's keys and clicks. The studio supplies the widgets and is told about
// committed values and rejected ones.
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "studio/grid/property_grid.h"
#include "ui/app_settings.h"

class QComboBox;
class QKeyEvent;
class QMouseEvent;
class QLineEdit;
class QListWidget;
class QTabBar;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace pivora::studio::grid {

struct GridWidgets {
  QTabBar* tabs = nullptr;
  QListWidget* list = nullptr;
  QLineEdit* edit = nullptr;
  QComboBox* dropDown = nullptr;
  QTextEdit* description = nullptr;
};

struct GridHooks {
  // The model object a tree node shows, or null.
  std::function<IDispatch*(QTreeWidgetItem*)> objectOf;
  // The root object, which the applicability rules consult.
  std::function<IUnknown*()> root;
  // A value was stored in the model.
  std::function<void(const PropertyRow&)> committed;
  // A value was rejected; the model is unchanged.
  std::function<void(const QString& name)> rejected;
  // The browser or picker of a row with a "..." or picker button: the text
  // for the edit box, or nothing.
  std::function<std::optional<QString>(const PropertyRow&, const QPoint& cell)> pick;
};

class GridView final : public QObject {
 public:
  // `settings` is the studio's: the view reads the display switches and keeps
  // the view choice and the collapsed categories there.
  GridView(const GridWidgets& widgets, ui::AppSettings& settings, GridHooks hooks);

  // Follows the selection of `tree`; a failed commit keeps the selection.
  void followTree(QTreeWidget* tree);
  // Shows the object of the tree's current node again (a refilled tree).
  void showCurrentNode();
  void show(IDispatch* object);

  // Commits the edit box text of the selected row; false when it was rejected.
  bool commitPending();
  void selectRow(int row);
  int selectedRow() const;
  // Lays the value edit over the selected row's value cell.
  void placeEditor();
  // Opens the list of a list row under its value cell.
  void openList();
  // What the row's button does: the list, or the browser or picker.
  void openButton();
  // Collapses or expands the category of a header row.
  void toggleCategory(int row);
  void setCategorized(bool categorized);

  PropertyGrid& grid() { return grid_; }
  int nameWidth() const { return nameWidth_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void rebuild(int keepRow);
  void fillList();
  void showRow();
  void showDescription(const PropertyRow* row);
  void putValue(const QString& text);
  void stepList(int delta, bool wrap);
  void chooseFromList(int index);
  void resetMenu(const QPoint& at);
  bool onEditKey(QKeyEvent* key);
  bool onListKey(QKeyEvent* key);
  bool onListMouse(QMouseEvent* mouse, bool doubleClick);
  QRect valueCell(int row) const;
  const PropertyRow* current() const;

  GridWidgets w_;
  ui::AppSettings& settings_;
  GridHooks hooks_;
  PropertyGrid grid_;
  int nameWidth_ = 60;
  int indent_ = 0;
  int shownRow_ = -1;  // the row whose value the edit box holds
  bool busy_ = false;  // a commit or rebuild is under way
  bool restoring_ = false;  // putting the tree selection back
  QPointer<QTreeWidget> tree_;
};

}  // namespace pivora::studio::grid
