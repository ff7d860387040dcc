#pragma once
// The structural edits of the Objects tree, carried out on the model alone:
// insert, delete, move up and down, copy to and paste from payload bytes.
// Each edit names the node to select afterwards. An edit that cannot be
// carried out fails with a status code and leaves the model as it was.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "studio/tree_edit/clipboard_payload.h"
#include "studio/tree_edit/node_address.h"

namespace pivora::studio {

// Seconds since the epoch; new group IDs are made from it.
using SecondsClock = std::function<std::int64_t()>;

// The payload a paste on this node takes: a group on the root and on an item
// without a nested group, an item on a group.
std::optional<PayloadKind> pastePayloadKind(NodeKind kind, bool hasNestedGroup);

struct Payload {
  PayloadKind kind = PayloadKind::Group;
  std::string bytes;
};

class TreeEditor {
 public:
  explicit TreeEditor(QVPivora& root, SecondsClock clock = {});

  // A new root group on the root, a new item on a group, a nested group on
  // an item that has none.
  HRESULT insert(const NodeAddress& at, NodeAddress& selected);
  HRESULT remove(const NodeAddress& at);
  // `direction` -1 (up) or +1 (down) among the node's siblings. Moving past
  // either end is S_FALSE and changes nothing; nested groups never move.
  HRESULT move(const NodeAddress& at, int direction, NodeAddress& selected);
  HRESULT copy(const NodeAddress& at, Payload& out) const;
  // A damaged payload or one that would break a model limit fails with that
  // code and leaves the model unchanged.
  HRESULT paste(const NodeAddress& at, const Payload& payload, NodeAddress& selected);

 private:
  HRESULT pasteRootGroup(const std::string& bytes, NodeAddress& selected);
  HRESULT pasteItem(const ResolvedNode& node, const NodeAddress& at, const std::string& bytes,
                    NodeAddress& selected);
  HRESULT pasteNestedGroup(const ResolvedNode& node, const NodeAddress& at, const std::string& bytes,
                           NodeAddress& selected);
  HRESULT moveRootGroup(int from, int to);
  HRESULT moveItem(QVPivoraGroup& group, int from, int to);
  // "Group_" and four hex digits from `multiplier` × now, unlike every other
  // root group's ID.
  Text freshGroupId(std::uint32_t multiplier, const QVPivoraGroup* except) const;
  bool groupIdTaken(std::string_view id, const QVPivoraGroup* except) const;

  QVPivora& root_;
  SecondsClock clock_;
};

}  // namespace pivora::studio
