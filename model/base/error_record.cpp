/*
 * Keeps one optional error record per thread. raiseError replaces it for model codes only,
 * clearErrorRecord empties it, and readers get a pointer into it.
 */
#include "model/base/error_record.h"

#include <optional>

namespace pivora {
namespace {
// Because this is thread_local, a failure on one thread never shows up in another thread's record.
thread_local std::optional<ErrorRecord> tCurrent;
}

void clearErrorRecord() {
  if (tCurrent) tCurrent.reset();
}

// The pointer stays valid only until the same thread next clears or raises a record.
const ErrorRecord* currentErrorRecord() { return tCurrent ? &*tCurrent : nullptr; }

const char* describeModelCode(HRESULT code) {
  switch (code) {
    case QV_E_INDEX_OUT_OF_RANGE: return "The index or insertion position is outside the collection.";
    case QV_E_INDEX_UNRESOLVED: return "The index does not name a member of the collection.";
    case QV_E_INVALID_VALUE: return "The property value is not valid.";
    case QV_E_INVALID_TYPE: return "The generation type is not between 0 and 14.";
    case QV_E_STATE_FILE: return "The state file could not be read or written.";
    case QV_E_RESERVED_6:
    case QV_E_RESERVED_7: return "";
    case QV_E_TOO_MANY_GROUPS: return "The menu cannot hold more top-level groups.";
    case QV_E_TOO_MANY_ITEMS: return "The group cannot hold more items.";
    case QV_E_NESTING_TOO_DEEP: return "The item is nested too deeply to hold a group.";
    default: return "";
  }
}

HRESULT raiseError(HRESULT code, const Guid& iid, const char* source) {
  // Platform codes pass straight through and leave any earlier record in place.
  if (!isModelCode(code)) return code;
  ErrorRecord record;
  record.code = code;
  record.iid = iid;
  record.source = source;
  record.description = describeModelCode(code);
  tCurrent = std::move(record);
  return code;
}

}  // namespace pivora
