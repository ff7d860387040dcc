/*
 * Turns a failed status code into the client's one-line report on standard error. failureFrom
 * chooses the wording: the thread's error record wins when it carries the same code; otherwise the
 * caller's source and text are used. describeStatus fills in any empty description.
 * formatFailureLine then joins the code, source, description and optional location, and turns
 * every line break into a space.
 */
#include "tools/core/failure.h"

#include <cstdio>

#include "model/base/error_record.h"

namespace pivora::cli {

std::string describeStatus(HRESULT code) {
  // Model codes get the model's own wording before the generic codes below; any code not listed
  // gets the plain failure text.
  if (isModelCode(code)) return describeModelCode(code);
  switch (code) {
    case E_NOTIMPL: return "The operation is not implemented.";
    case E_NOINTERFACE: return "The object does not support this interface.";
    case E_POINTER: return "There is no object here.";
    case E_FAIL: return "The operation failed.";
    case E_OUTOFMEMORY: return "Out of memory.";
    case E_INVALIDARG: return "An argument is not valid.";
    case DISP_E_MEMBERNOTFOUND: return "The member cannot be used this way.";
    case DISP_E_PARAMNOTFOUND: return "A required argument is missing.";
    case DISP_E_TYPEMISMATCH: return "The value has the wrong type.";
    case DISP_E_UNKNOWNNAME: return "Unknown name.";
    case DISP_E_OVERFLOW: return "The value is out of range for its type.";
    case DISP_E_BADPARAMCOUNT: return "Wrong number of arguments.";
    case DISP_E_PARAMNOTOPTIONAL: return "A required argument is missing.";
    default: return "The operation failed.";
  }
}

std::string formatStatus(HRESULT code) {
  char buffer[16];
  // Sixteen bytes hold "0x", eight hex digits and the terminator; the unsigned cast makes a code
  // with the top bit set print as eight hex digits rather than as a negative number.
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(code));
  return buffer;
}

Failure failureFrom(HRESULT code, std::string_view source, std::string ownText) {
  Failure failure;
  failure.code = code;
  const ErrorRecord* record = currentErrorRecord();
  // The record is used only when its code matches, so a record left for a different code never
  // describes this failure; an empty record description still gets our own text.
  if (record && record->code == code) {
    failure.source = record->source;
    failure.description = record->description.empty() ? describeStatus(code) : record->description;
    return failure;
  }
  failure.source = std::string(source);
  // Without a matching record, the caller's source is used, and an empty ownText falls back to
  // describeStatus.
  failure.description = ownText.empty() ? describeStatus(code) : std::move(ownText);
  return failure;
}

std::string formatFailureLine(const Failure& failure) {
  std::string line = "pivora: " + formatStatus(failure.code) + " " + failure.source + ": " +
                     failure.description;
  // The location is added only when known, e.g. a path or an edit line.
  if (!failure.where.empty()) line += " (at " + failure.where + ")";
  // One line, whatever the texts hold.
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line;
}

}  // namespace pivora::cli
