#pragma once
// The state file: the signature 0x345A8EE2 followed by one root record.
// LoadState and SaveState (members of QVPivora) run these over a file; the
// stream forms serve callers that hold the bytes in memory.
#include <cstdint>

#include "model/base/standard_interfaces.h"

namespace pivora {

class QVPivora;

inline constexpr std::uint32_t kStateFileSignature = 0x345A8EE2;

// Reads the signature and the root record into `root`. Returns the record's
// own code (E_FAIL for a wrong signature); what was read before a failure
// stays in the model.
HRESULT loadStateFrom(QVPivora& root, IStream* stream);
// Writes the signature and the root record, leaving the dirty flags alone.
HRESULT saveStateTo(QVPivora& root, IStream* stream);

}  // namespace pivora
