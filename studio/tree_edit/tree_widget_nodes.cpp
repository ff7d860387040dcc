/*
 * Builds Qt tree widget items from model tree nodes and reads back what each item stores.
 * makeTreeItem puts the node kind and the raw address of the node's model object into two
 * user-data roles of column 0, and nodeKind and nodeObject read those roles back. The item holds
 * only the address, not a reference to the object.
 */
#include "studio/tree_edit/tree_widget_nodes.h"

#include "studio/image_strips.h"

namespace pivora::studio {

NodeKind nodeKind(const QTreeWidgetItem* item) { return static_cast<NodeKind>(item->data(0, kKindRole).toInt()); }

IDispatch* nodeObject(const QTreeWidgetItem* item) {
  return reinterpret_cast<IDispatch*>(item->data(0, kObjectRole).value<quintptr>());
}

QTreeWidgetItem* makeTreeItem(const TreeNode& node, NodeKind parentKind) {
  // Loaded once on the first call and shared by every later call; the node kind's integer value
  // picks the image from the strip.
  static const QPixmap images = treeStrip();
  auto* item = new QTreeWidgetItem(
      {QString::fromUtf16(node.label.data(), static_cast<qsizetype>(node.label.size()))});
  item->setIcon(0, QIcon(stripImage(images, static_cast<int>(node.kind))));
  item->setData(0, kKindRole, static_cast<int>(node.kind));
  item->setData(0, kObjectRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(node.object.get())));
  // Only items, and groups directly under the root, become editable.
  const bool renamable =
      node.kind == NodeKind::Item || (node.kind == NodeKind::Group && parentKind == NodeKind::Root);
  if (renamable) item->setFlags(item->flags() | Qt::ItemIsEditable);
  // Passes this node's kind as the parent kind, so a group nested under an item is never
  // renamable.
  for (const TreeNode& child : node.children) item->addChild(makeTreeItem(child, node.kind));
  return item;
}

}  // namespace pivora::studio
