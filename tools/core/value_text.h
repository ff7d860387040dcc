#pragma once
// How `get` and `call` print a result: texts as they are (UTF-8), numbers in
// decimal, booleans as True or False (the form `set` accepts back), objects
// as the JSON of their subtree, no object as null.
#include <string>

#include "model/base/variant.h"
#include "tools/core/failure.h"

namespace pivora::cli {

HRESULT formatValue(const Variant& value, std::string& out, Failure& failure);

}  // namespace pivora::cli
