#pragma once
// A failed step of the command-line client, and the one line that reports it
// on standard error: "pivora: 0x80029C42 QVPivoraMenuBar: <text> (at <where>)".
#include <string>
#include <string_view>

#include "model/base/status.h"

namespace pivora::cli {

struct Failure {
  HRESULT code = S_OK;
  std::string source;       // the object kind that failed, or "pivora"
  std::string description;
  std::string where;        // the path or edit line, when known
};

// The source used for failures that no model object reported.
inline constexpr const char* kClientSource = "pivora";

// Describes `code` right after the call that returned it: the thread's error
// record when it carries this code, else `source` with `ownText` (or a text of
// our own for the code when `ownText` is empty).
Failure failureFrom(HRESULT code, std::string_view source, std::string ownText = {});

// Our text for a status code that comes without an error record.
std::string describeStatus(HRESULT code);

// "0x80029C42"
std::string formatStatus(HRESULT code);

std::string formatFailureLine(const Failure& failure);

}  // namespace pivora::cli
