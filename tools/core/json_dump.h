#pragma once
// The model as JSON, for reading and diffing projects: every property of
// every object by name, in the type library's interface order; collections
// as arrays of their members; absent texts as null, empty texts as "".
#include <string>
#include <string_view>

#include "model/base/dispatch.h"
#include "tools/core/failure.h"

namespace pivora::cli {

// Appends the JSON of `object` and everything below it (no final newline).
HRESULT dumpJson(IDispatch* object, std::string& out, Failure& failure);

// A JSON string literal of UTF-8 text.
std::string jsonString(std::string_view utf8);

}  // namespace pivora::cli
