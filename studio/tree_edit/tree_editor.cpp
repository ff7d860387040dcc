/*
 * Applies structural edits to the model through addresses and never touches the tree widget. Each
 * edit resolves its address first, then adds, removes or reloads groups and items. Moves and
 * pastes go through memory streams in the payload form, and pastes undo their partial additions
 * when loading fails. New root groups get a clock-based ID that no other root group holds,
 * compared without regard to case.
 */
#include "studio/tree_edit/tree_editor.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "model/objects/collection.h"
#include "model/objects/group.h"
#include "model/objects/item.h"
#include "model/persist/memory_stream.h"

namespace pivora::studio {
namespace {

constexpr std::string_view kNewGroup = "New Group";
constexpr std::string_view kNewItem = "New Item";
constexpr std::string_view kSubGroup = "Sub Group";

// ASCII case folding, byte by byte. The unsigned char cast keeps bytes above 127 valid input for
// tolower.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

void setCaption(QVPivoraGroup& group, std::string_view caption) {
  group.mutableValues().Caption = Text::fromBytes(caption);
  group.setDirty(true);
}

// The item's path is the group's path with its index appended; for example, {1} and 3 give {1, 3}.
NodeAddress childItem(const NodeAddress& group, int index) {
  NodeAddress item{NodeKind::Item, group.path};
  item.path.push_back(index);
  return item;
}

}  // namespace

std::optional<PayloadKind> pastePayloadKind(NodeKind kind, bool hasNestedGroup) {
  switch (kind) {
    case NodeKind::Root: return PayloadKind::Group;
    case NodeKind::Group: return PayloadKind::Item;
    case NodeKind::Item:
      // An item holds at most one nested group (insert refuses a second), so an item that already
      // has one takes no paste.
      if (!hasNestedGroup) return PayloadKind::Group;
      return std::nullopt;
    default: return std::nullopt;
  }
}

TreeEditor::TreeEditor(QVPivora& root, SecondsClock clock) : root_(root), clock_(std::move(clock)) {
  // When no clock is given, the wall clock in seconds is used.
  if (!clock_) clock_ = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
}

bool TreeEditor::groupIdTaken(std::string_view id, const QVPivoraGroup* except) const {
  for (const Ref<QVPivoraGroup>& group : root_.groups()->members())
    if (group.get() != except && equalsIgnoringCase(group->values().ID.bytes(), id)) return true;
  return false;
}

Text TreeEditor::freshGroupId(std::uint32_t multiplier, const QVPivoraGroup* except) const {
  const auto now = static_cast<std::uint32_t>(clock_());
  char id[16];
  // The first candidate is the one the formula gives; should another root
  // group hold it already, the next multipliers are tried, so that two root
  // groups never share an ID (the generated page tells groups by their ID).
  for (std::uint32_t attempt = 0; attempt <= 0xFFFF; ++attempt) {
    // The product keeps its low 16 bits, printed as four hex digits. With multiplier 5 and now
    // 100, 500 is 0x01f4, giving Group_01f4; if that is taken, 6 × 100 gives Group_0258.
    std::snprintf(id, sizeof id, "Group_%.4x", ((multiplier + attempt) * now) & 0xFFFFu);
    if (!groupIdTaken(id, except)) break;
  }
  return Text::fromBytes(id);
}

HRESULT TreeEditor::insert(const NodeAddress& at, NodeAddress& selected) {
  ResolvedNode node;
  if (HRESULT code = resolveNode(root_, at, node); failed(code)) return code;
  switch (at.kind) {
    case NodeKind::Root: {
      QVPivoraGroups& groups = *root_.groups();
      // The count before the add is the new group's index, since it is added at the end.
      const int n = groups.count();
      Ref<QVPivoraGroup> group;
      if (HRESULT code = groups.Add(Variant(), group.put()); failed(code)) return code;
      setCaption(*group, kNewGroup);
      group->mutableValues().ID = freshGroupId(static_cast<std::uint32_t>(n) + 3, group.get());
      selected = {NodeKind::Group, {n}};
      return S_OK;
    }
    case NodeKind::Group: {
      Ref<QVPivoraItem> item;
      if (HRESULT code = node.group->items()->Add(Variant(), item.put()); failed(code)) return code;
      item->mutableValues().Caption = Text::fromBytes(kNewItem);
      item->setDirty(true);
      // The new item is the last one, so its index is the count less one.
      selected = childItem(at, node.group->items()->count() - 1);
      return S_OK;
    }
    case NodeKind::Item: {
      if (node.item->group()) return E_FAIL;
      Ref<QVPivoraGroup> group;
      if (HRESULT code = node.item->AddGroup(group.put()); failed(code)) return code;
      setCaption(*group, kSubGroup);
      // The item's own path is reused with the Group kind, which addresses its nested group.
      selected = {NodeKind::Group, at.path};
      return S_OK;
    }
    default: return E_FAIL;
  }
}

HRESULT TreeEditor::remove(const NodeAddress& at) {
  ResolvedNode node;
  if (HRESULT code = resolveNode(root_, at, node); failed(code)) return code;
  // Each kind is removed through its owner: a root group by index, a nested group through its
  // item, an item by index in its group. The root node cannot be removed.
  if (at.isRootGroup()) return root_.groups()->Remove(Variant::fromInt32(node.index));
  if (at.isNestedGroup()) return node.item->RemoveGroup();
  if (at.kind == NodeKind::Item) return node.group->items()->Remove(Variant::fromInt32(node.index));
  return E_FAIL;
}

HRESULT TreeEditor::move(const NodeAddress& at, int direction, NodeAddress& selected) {
  ResolvedNode node;
  if (HRESULT code = resolveNode(root_, at, node); failed(code)) return code;
  if (at.kind == NodeKind::Root || at.isNestedGroup()) return E_FAIL;
  const int to = node.index + direction;
  const int count = at.isRootGroup() ? root_.groups()->count() : node.group->items()->count();
  // From index 0 with direction -1, `to` is -1; from the last of 4 with +1, `to` is 4. Both give
  // S_FALSE.
  if (to < 0 || to >= count) return S_FALSE;
  const HRESULT code = at.isRootGroup() ? moveRootGroup(node.index, to) : moveItem(*node.group, node.index, to);
  if (failed(code)) return code;
  // The selection keeps the path and swaps its last index for the new place.
  selected = at;
  selected.path.back() = to;
  return S_OK;
}

// Objects are never re-parented: the group is written out, removed, and a
// new group at the new place is loaded from what was written.
HRESULT TreeEditor::moveRootGroup(int from, int to) {
  QVPivoraGroups& groups = *root_.groups();
  // Held in a Ref so that its caption can still be read after it is removed from the collection.
  Ref<QVPivoraGroup> old(groups.at(from));
  Ref<MemoryStream> stream = MemoryStream::create();
  if (HRESULT code = writeGroupBody(stream.get(), *old); failed(code)) return code;
  if (HRESULT code = groups.Remove(Variant::fromInt32(from)); failed(code)) return code;
  Ref<QVPivoraGroup> moved;
  if (HRESULT code = groups.Add(Variant::fromInt32(to), moved.put()); failed(code)) return code;
  // The caption is copied from the old group, which is still held, before the rest loads from the
  // stream.
  moved->mutableValues().Caption = old->values().Caption;
  if (HRESULT code = moved->loadRecord(stream.get()); failed(code)) return code;
  return loadGroupItems(stream.get(), *moved);
}

HRESULT TreeEditor::moveItem(QVPivoraGroup& group, int from, int to) {
  QVPivoraItems& items = *group.items();
  Ref<QVPivoraItem> old(items.at(from));
  Ref<MemoryStream> stream = MemoryStream::create();
  if (HRESULT code = old->saveRecord(stream.get(), false); failed(code)) return code;
  if (HRESULT code = items.Remove(Variant::fromInt32(from)); failed(code)) return code;
  Ref<QVPivoraItem> moved;
  if (HRESULT code = items.Add(Variant::fromInt32(to), moved.put()); failed(code)) return code;
  moved->mutableValues().Caption = old->values().Caption;
  return moved->loadRecord(stream.get());
}

HRESULT TreeEditor::copy(const NodeAddress& at, Payload& out) const {
  ResolvedNode node;
  if (HRESULT code = resolveNode(root_, at, node); failed(code)) return code;
  Ref<MemoryStream> stream = MemoryStream::create();
  HRESULT code = E_FAIL;
  if (at.kind == NodeKind::Group) {
    // The payload carries the node's label: a nested group's is "Sub Group".
    const Text label = at.isRootGroup() ? node.group->values().Caption : Text::fromBytes(kSubGroup);
    code = writeGroupPayload(stream.get(), *node.group, label);
    out.kind = PayloadKind::Group;
  } else if (at.kind == NodeKind::Item) {
    code = writeItemPayload(stream.get(), *node.item);
    out.kind = PayloadKind::Item;
  }
  // The bytes are handed out only on success.
  if (succeeded(code)) out.bytes = stream->bytes();
  return code;
}

HRESULT TreeEditor::paste(const NodeAddress& at, const Payload& payload, NodeAddress& selected) {
  ResolvedNode node;
  if (HRESULT code = resolveNode(root_, at, node); failed(code)) return code;
  // The kind is checked again against the model, since the caller chose it from the tree.
  const bool hasNested = at.kind == NodeKind::Item && node.item->group();
  if (pastePayloadKind(at.kind, hasNested) != payload.kind) return E_FAIL;
  switch (at.kind) {
    case NodeKind::Root: return pasteRootGroup(payload.bytes, selected);
    case NodeKind::Group: return pasteItem(node, at, payload.bytes, selected);
    case NodeKind::Item: return pasteNestedGroup(node, at, payload.bytes, selected);
    default: return E_FAIL;
  }
}

HRESULT TreeEditor::pasteRootGroup(const std::string& bytes, NodeAddress& selected) {
  QVPivoraGroups& groups = *root_.groups();
  const int n = groups.count();
  // Saved so that a failed paste can put the collection's ID counter back as it was.
  const std::uint32_t counter = groups.idCounter();
  Ref<MemoryStream> stream = MemoryStream::create(bytes);
  Text label;
  if (HRESULT code = readLabel(stream.get(), label); failed(code)) return code;
  if (label.bytes().empty() || equalsIgnoringCase(label.bytes(), kSubGroup)) label = Text::fromBytes(kNewGroup);
  Ref<QVPivoraGroup> group;
  if (HRESULT code = groups.Add(Variant(), group.put()); failed(code)) return code;
  HRESULT code = group->loadRecord(stream.get());
  if (succeeded(code)) {
    group->mutableValues().Caption = label;
    const std::string_view id = group->values().ID.bytes();
    // A pasted ID is replaced when it is empty, starts with a digit, or matches another root
    // group's ID, ignoring case.
    if (id.empty() || std::isdigit(static_cast<unsigned char>(id[0])) || groupIdTaken(id, group.get()))
      group->mutableValues().ID = freshGroupId(static_cast<std::uint32_t>(n) + 2 + 13, group.get());
    code = loadGroupItems(stream.get(), *group);
  }
  // Bytes left over after the last item mark the payload as damaged.
  if (succeeded(code) && stream->remaining() != 0) code = E_FAIL;
  if (failed(code)) {
    // The new group is the last one, at index n, so removing it undoes the paste.
    groups.Remove(Variant::fromInt32(n));
    groups.setIdCounter(counter);
    return code;
  }
  selected = {NodeKind::Group, {n}};
  return S_OK;
}

HRESULT TreeEditor::pasteItem(const ResolvedNode& node, const NodeAddress& at, const std::string& bytes,
                              NodeAddress& selected) {
  QVPivoraItems& items = *node.group->items();
  const int n = items.count();
  Ref<MemoryStream> stream = MemoryStream::create(bytes);
  HRESULT code = loadItem(stream.get(), *node.group);
  if (succeeded(code) && stream->remaining() != 0) code = E_FAIL;
  if (failed(code)) {
    // Removed only if loadItem got as far as adding the item.
    if (items.count() > n) items.Remove(Variant::fromInt32(n));
    return code;
  }
  selected = childItem(at, n);
  return S_OK;
}

HRESULT TreeEditor::pasteNestedGroup(const ResolvedNode& node, const NodeAddress& at, const std::string& bytes,
                                     NodeAddress& selected) {
  Ref<MemoryStream> stream = MemoryStream::create(bytes);
  Text unusedLabel;
  // The label is read only to reach the record, because a nested group is always captioned "Sub
  // Group".
  if (HRESULT code = readLabel(stream.get(), unusedLabel); failed(code)) return code;
  Ref<QVPivoraGroup> group;
  if (HRESULT code = node.item->AddGroup(group.put()); failed(code)) return code;
  HRESULT code = group->loadRecord(stream.get());
  if (succeeded(code)) {
    setCaption(*group, kSubGroup);
    code = loadGroupItems(stream.get(), *group);
  }
  if (succeeded(code) && stream->remaining() != 0) code = E_FAIL;
  if (failed(code)) {
    // Dropping the nested group undoes the paste, however much of it had loaded.
    node.item->RemoveGroup();
    return code;
  }
  selected = {NodeKind::Group, at.path};
  return S_OK;
}

}  // namespace pivora::studio
