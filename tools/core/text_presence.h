#pragma once
// Whether a text property of a model object is absent rather than empty.
// Dispatch reads both as the empty text; the dump tells them apart so that
// a diff shows when a value was cleared to null.
#include <cstdint>

#include "model/base/dispatch.h"

namespace pivora::cli {

// True only for a text property of a model object that holds no text.
bool isTextAbsent(IDispatch* object, std::int32_t dispid);

}  // namespace pivora::cli
