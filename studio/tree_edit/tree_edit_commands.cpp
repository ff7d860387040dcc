/*
 * Carries out the Objects tree's Edit commands in two halves. The selected node's address is read
 * off the widget and TreeEditor changes the model. Only on success is the widget patched to match,
 * by deleting or building tree items from the model and selecting the result. The hooks supply the
 * current model, the delete question and the change notice that follows each successful edit.
 */
#include "studio/tree_edit/tree_edit_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTreeWidget>

#include "model/objects/group.h"
#include "model/objects/item.h"
#include "studio/commands.h"
#include "studio/tree_edit/tree_widget_nodes.h"

namespace pivora::studio {

TreeEditCommands::TreeEditCommands(QTreeWidget& tree, QString groupFormat, QString itemFormat, Hooks hooks,
                                   SecondsClock clock)
    : tree_(tree),
      groupFormat_(std::move(groupFormat)),
      itemFormat_(std::move(itemFormat)),
      hooks_(std::move(hooks)),
      clock_(std::move(clock)) {}

NodeAddress TreeEditCommands::addressOf(const QTreeWidgetItem* item) {
  NodeAddress address{nodeKind(item), {}};
  // Walks from the node up to the top item, which has no parent and adds nothing, so the root node
  // gets an empty path. For root, group 1, item 2, its nested group, item 0, the path comes out as
  // {1, 2, 0}.
  for (const QTreeWidgetItem* node = item; node->parent(); node = node->parent()) {
    // A nested group stands at its item's place.
    if (nodeKind(node) == NodeKind::Group && nodeKind(node->parent()) == NodeKind::Item) continue;
    address.path.insert(address.path.begin(), node->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(node)));
  }
  return address;
}

bool TreeEditCommands::run(int id) {
  if (id < cmd::kCut || id > cmd::kMoveDown) return false;
  QTreeWidgetItem* node = tree_.currentItem();
  // A command in range is reported as handled even when nothing is selected or no model is loaded,
  // so it is still claimed here.
  if (!node || !hooks_.model()) return true;
  switch (id) {
    case cmd::kCut:
      // Cut removes without the delete question, and only after the copy reached the clipboard.
      if (copy(node)) remove(node, false);
      break;
    case cmd::kCopy: copy(node); break;
    case cmd::kPaste: paste(node); break;
    case cmd::kInsert: insert(node); break;
    case cmd::kDelete: remove(node, true); break;
    case cmd::kMoveUp: move(node, -1); break;
    case cmd::kMoveDown: move(node, +1); break;
  }
  return true;
}

QTreeWidgetItem* TreeEditCommands::show(QTreeWidgetItem* parent, const NodeAddress& address) {
  ResolvedNode node;
  if (failed(resolveNode(*hooks_.model(), address, node))) return nullptr;
  const TreeNode built = address.kind == NodeKind::Item ? buildItemNode(*node.item)
                                                       : buildGroupNode(*node.group, address.isRootGroup());
  QTreeWidgetItem* item = makeTreeItem(built, nodeKind(parent));
  // Root groups and items go back at their sibling index. A nested group is placed first among its
  // item's children.
  parent->insertChild(address.isNestedGroup() ? 0 : address.path.back(), item);
  return item;
}

void TreeEditCommands::select(QTreeWidgetItem* node) {
  if (!node) return;
  tree_.setCurrentItem(node);
  tree_.scrollToItem(node);
}

void TreeEditCommands::insert(QTreeWidgetItem* node) {
  const NodeAddress at = addressOf(node);
  NodeAddress selected;
  if (failed(TreeEditor(*hooks_.model(), clock_).insert(at, selected))) return;
  QTreeWidgetItem* added = show(node, selected);
  // Expanded so that the new child is visible before it is selected.
  node->setExpanded(true);
  select(added);
  // A new root group or item is named at once.
  if (added && !selected.isNestedGroup()) tree_.editItem(added);
  hooks_.changed();
}

void TreeEditCommands::remove(QTreeWidgetItem* node, bool ask) {
  if (ask && hooks_.confirmDelete && !hooks_.confirmDelete()) return;
  if (failed(TreeEditor(*hooks_.model(), clock_).remove(addressOf(node)))) return;
  QTreeWidgetItem* parent = node->parent();
  const int index = parent->indexOfChild(node);
  // The neighbour to select is picked before the node is deleted: the next sibling, else the
  // previous one, else the parent.
  QTreeWidgetItem* next = parent->child(index + 1) ? parent->child(index + 1)
                          : index > 0              ? parent->child(index - 1)
                                                   : parent;
  delete node;
  select(next);
  hooks_.changed();
}

bool TreeEditCommands::copy(QTreeWidgetItem* node) {
  Payload payload;
  if (failed(TreeEditor(*hooks_.model(), clock_).copy(addressOf(node), payload))) return false;
  // The clipboard takes ownership of the mime data.
  auto* data = new QMimeData;
  data->setData(payload.kind == PayloadKind::Group ? groupFormat_ : itemFormat_,
                QByteArray(payload.bytes.data(), static_cast<qsizetype>(payload.bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);
  return true;
}

void TreeEditCommands::paste(QTreeWidgetItem* node) {
  const NodeAddress at = addressOf(node);
  // Under an item the tree shows its nested group, so any child means the item already has one.
  const bool hasNestedGroup = at.kind == NodeKind::Item && node->childCount() > 0;
  const std::optional<PayloadKind> kind = pastePayloadKind(at.kind, hasNestedGroup);
  if (!kind) return;
  const QString& format = *kind == PayloadKind::Group ? groupFormat_ : itemFormat_;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasFormat(format)) return;
  const QByteArray bytes = data->data(format);
  NodeAddress selected;
  if (failed(TreeEditor(*hooks_.model(), clock_)
                 .paste(at, Payload{*kind, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))},
                        selected)))
    return;
  QTreeWidgetItem* pasted = show(node, selected);
  node->setExpanded(true);
  select(pasted);
  hooks_.changed();
}

void TreeEditCommands::move(QTreeWidgetItem* node, int direction) {
  NodeAddress selected;
  // S_FALSE at either end is not a failure, but it leaves nothing to redo, so only S_OK goes on.
  if (TreeEditor(*hooks_.model(), clock_).move(addressOf(node), direction, selected) != S_OK) return;
  QTreeWidgetItem* parent = node->parent();
  const bool expanded = node->isExpanded();
  // The model replaced the moved object, so the old tree item is dropped and built again from the
  // model at its new place, keeping its expanded state.
  delete node;
  QTreeWidgetItem* moved = show(parent, selected);
  if (moved && expanded) moved->setExpanded(true);
  select(moved);
  hooks_.changed();
}

}  // namespace pivora::studio
