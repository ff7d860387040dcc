#pragma once
// The Objects tree's widget items: each carries its node kind and the model
// object it shows, and only root groups and items take a new label.
#include <QTreeWidgetItem>

#include "studio/model_tree.h"

namespace pivora::studio {

inline constexpr int kKindRole = Qt::UserRole;
inline constexpr int kObjectRole = Qt::UserRole + 1;

NodeKind nodeKind(const QTreeWidgetItem* item);
IDispatch* nodeObject(const QTreeWidgetItem* item);

// The widget item of `node` with the items of everything below it, not yet
// placed in a tree.
QTreeWidgetItem* makeTreeItem(const TreeNode& node, NodeKind parentKind);

}  // namespace pivora::studio
