#pragma once
// The Edit commands on the Objects tree: each finds the selected node's
// place in the model, edits the model through TreeEditor, updates the tree
// in place, and moves groups and items through the application clipboard
// under the two formats (a group under the primary one, an item under the
// secondary one).
#include <QString>
#include <functional>
#include <string_view>

#include "studio/tree_edit/tree_editor.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace pivora::studio {

inline constexpr std::string_view kConfirmDeleteQuestion = "Do you want to delete the selected object?";

class TreeEditCommands {
 public:
  struct Hooks {
    std::function<QVPivora*()> model;
    // Asks before a Delete when the person wants to be asked; false ends it.
    std::function<bool()> confirmDelete;
    // After every change: the document is dirty and the preview refreshes.
    std::function<void()> changed;
  };

  TreeEditCommands(QTreeWidget& tree, QString groupFormat, QString itemFormat, Hooks hooks,
                   SecondsClock clock = {});

  // Cut, Copy, Paste, Insert, Delete, Move Up and Move Down on the selected
  // node; false for any other command.
  bool run(int id);

  static NodeAddress addressOf(const QTreeWidgetItem* item);

 private:
  void insert(QTreeWidgetItem* node);
  void remove(QTreeWidgetItem* node, bool ask);
  bool copy(QTreeWidgetItem* node);
  void paste(QTreeWidgetItem* node);
  void move(QTreeWidgetItem* node, int direction);
  // Places the node at `address`, built from the model, under `parent`.
  QTreeWidgetItem* show(QTreeWidgetItem* parent, const NodeAddress& address);
  void select(QTreeWidgetItem* node);

  QTreeWidget& tree_;
  QString groupFormat_;
  QString itemFormat_;
  Hooks hooks_;
  SecondsClock clock_;
};

}  // namespace pivora::studio
