#pragma once
// The clipboard's byte form of a group or an item, in the model's own record
// form. A group payload is the node label, the group's record, the item
// count, then each item's label and record (an item's record carries its
// nested groups). An item payload is the item's label and record. Labels are
// length-checked texts like the texts inside records.
//
// Moving a node up or down uses the same pieces without the leading label.
#include <cstdint>

#include "model/base/standard_interfaces.h"
#include "model/base/text.h"

namespace pivora {
class QVPivoraGroup;
class QVPivoraItem;
}  // namespace pivora

namespace pivora::studio {

enum class PayloadKind { Group, Item };

HRESULT writeLabel(IStream* stream, const Text& label);
HRESULT readLabel(IStream* stream, Text& label);

// The group's record, its item count and its items with their labels.
HRESULT writeGroupBody(IStream* stream, QVPivoraGroup& group);
HRESULT writeGroupPayload(IStream* stream, QVPivoraGroup& group, const Text& label);
HRESULT writeItemPayload(IStream* stream, QVPivoraItem& item);

// Reads the item count and adds each item at the end of `group`, loaded from
// its record. Stops at the first failure (a damaged record, a model limit).
HRESULT loadGroupItems(IStream* stream, QVPivoraGroup& group);
// Reads an item's label and record into a new item at the end of `group`.
// After a failure the partly loaded item stays there for the caller to remove.
HRESULT loadItem(IStream* stream, QVPivoraGroup& group);

}  // namespace pivora::studio
