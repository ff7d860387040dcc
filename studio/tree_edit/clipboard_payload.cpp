/*
 * Writes and reads the clipboard bytes of groups and items as one flat run of records on a stream,
 * so readers must take the pieces in the order the writers put them: a label, then either a group
 * record followed by an item count and the items, or an item record. The loaders create new model
 * objects at the end of a group and return the first failing status.
 */
#include "studio/tree_edit/clipboard_payload.h"

#include "model/objects/collection.h"
#include "model/objects/group.h"
#include "model/objects/item.h"
#include "model/persist/record_codec.h"

namespace pivora::studio {

HRESULT writeLabel(IStream* stream, const Text& label) {
  RecordWriter writer(stream, false);
  writer.field(label);
  return writer.finish();
}

HRESULT readLabel(IStream* stream, Text& label) {
  RecordReader reader(stream);
  reader.field(label);
  return reader.status();
}

// The count sits between the group record and the items so that loadGroupItems knows how many item
// payloads follow.
HRESULT writeGroupBody(IStream* stream, QVPivoraGroup& group) {
  if (HRESULT code = group.saveRecord(stream, false); failed(code)) return code;
  QVPivoraItems& items = *group.items();
  RecordWriter count(stream, false);
  count.field(static_cast<std::int32_t>(items.count()));
  if (HRESULT code = count.finish(); failed(code)) return code;
  for (const Ref<QVPivoraItem>& item : items.members())
    if (HRESULT code = writeItemPayload(stream, *item); failed(code)) return code;
  return S_OK;
}

HRESULT writeGroupPayload(IStream* stream, QVPivoraGroup& group, const Text& label) {
  if (HRESULT code = writeLabel(stream, label); failed(code)) return code;
  return writeGroupBody(stream, group);
}

HRESULT writeItemPayload(IStream* stream, QVPivoraItem& item) {
  if (HRESULT code = writeLabel(stream, item.values().Caption); failed(code)) return code;
  return item.saveRecord(stream, false);
}

HRESULT loadGroupItems(IStream* stream, QVPivoraGroup& group) {
  RecordReader reader(stream);
  std::int32_t count = 0;
  reader.field(count);
  if (failed(reader.status())) return reader.status();
  // A negative count means damaged bytes. A count of zero adds nothing and succeeds.
  if (count < 0) return E_FAIL;
  for (std::int32_t i = 0; i < count; ++i) {
    if (HRESULT code = loadItem(stream, group); failed(code)) return code;
  }
  return S_OK;
}

HRESULT loadItem(IStream* stream, QVPivoraGroup& group) {
  Text label;
  if (HRESULT code = readLabel(stream, label); failed(code)) return code;
  Ref<QVPivoraItem> item;
  if (HRESULT code = group.items()->Add(Variant(), item.put()); failed(code)) return code;
  // The caption comes from the label, not from the record, so it is set here and the item is
  // marked dirty before its record is read.
  item->mutableValues().Caption = label;
  item->setDirty(true);
  return item->loadRecord(stream);
}

}  // namespace pivora::studio
