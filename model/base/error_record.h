#pragma once
// The calling thread's current error record. Every model operation clears it
// on entry; a model failure publishes a new one naming the failing object's
// interface and kind.
#include <string>

#include "model/base/guid.h"
#include "model/base/status.h"

namespace pivora {

struct ErrorRecord {
  HRESULT code = S_OK;
  Guid iid;
  std::string source;       // the object kind, e.g. "QVPivoraItems"
  std::string description;  // our own text for the code
  std::string helpFile;     // always empty
  unsigned helpContext = 0;
};

void clearErrorRecord();
// The current record, or null when there is none.
const ErrorRecord* currentErrorRecord();
// Publishes a record for a model code and returns the code. Platform codes
// (anything outside the model's ten) are returned without a record.
HRESULT raiseError(HRESULT code, const Guid& iid, const char* source);
// The description published with each model code.
const char* describeModelCode(HRESULT code);

}  // namespace pivora
