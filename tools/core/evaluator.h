#pragma once
// Evaluates member paths against model objects through late-bound dispatch
// only (GetIDsOfNames and Invoke), so every property and operation of the
// type library is reachable by name, case-insensitively.
#include <span>

#include "model/base/dispatch.h"
#include "tools/core/failure.h"
#include "tools/core/path_syntax.h"

namespace pivora::cli {

// Reads the value at `path`, starting at `object`; operations along the way
// are called (`Groups.Add().Caption`). A property followed by arguments
// applies them to its value's default member: `Groups(0)` is
// `Groups.Item(0)`.
HRESULT evaluatePath(IDispatch* object, const Path& path, Variant& result, Failure& failure);

// Sets the property named by the last segment of `path`. The dispatch layer
// converts the text to the property's type ("3" for integers, "True",
// "False", "-1" or "0" for booleans).
HRESULT assignPath(IDispatch* object, const Path& path, const Value& value, Failure& failure);

// Calls one member by name with ready-made arguments.
HRESULT invokeByName(IDispatch* object, std::string_view name, std::span<const Variant> args,
                     Variant& result, Failure& failure);

Variant toVariant(const Value& value);

}  // namespace pivora::cli
