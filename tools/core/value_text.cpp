/*
 * Formats one dispatch result for printing. An object is written as the JSON dump of its subtree,
 * and an empty object or a null value as null. Anything else goes through toText and is appended
 * as UTF-8.
 */
#include "tools/core/value_text.h"

#include "tools/core/json_dump.h"

namespace pivora::cli {

HRESULT formatValue(const Variant& value, std::string& out, Failure& failure) {
  if (value.isObject()) {
    IDispatch* object = value.dispatch();
    if (!object) {
      out += "null";
      return S_OK;
    }
    return dumpJson(object, out, failure);
  }
  if (value.isNull()) {
    out += "null";
    return S_OK;
  }
  WideText text;
  // toText decides the wording for scalars; a failed conversion is reported as the client's own
  // failure.
  const HRESULT code = toText(value, text);
  if (failed(code)) {
    failure = failureFrom(code, kClientSource, "The value cannot be shown as text.");
    return code;
  }
  out += text.toUtf8();
  return S_OK;
}

}  // namespace pivora::cli
