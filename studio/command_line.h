#pragma once
// The command line: the two switches at its very beginning and the project
// file argument that remains, plus the host window number a hosting program
// hides in its file name.
#include <cstdint>
#include <optional>
#include <string>

#include "model/base/status.h"

namespace pivora::studio {

struct CommandLine {
  bool compile = false;
  bool java = false;
  std::string fileArgument;  // raw, as it followed the switches
};

// "/compile" (8 characters) then "/java" (5), each compared without regard
// to case over its fixed length, each followed by any number of spaces.
CommandLine parseCommandLine(std::string_view text);

// The project path of a file argument: empty for a new document; made
// absolute against `currentDirectory`. E_FAIL for a length of 1 or of 260
// and more.
HRESULT resolveProjectArgument(const std::string& argument, const std::string& currentDirectory,
                               std::string& path);

// The host window number of a hosted start: the 8 hexadecimal digits after
// an "_" that stands 14th from the end of the raw argument.
std::optional<std::uint32_t> hostWindowNumber(const std::string& argument);

}  // namespace pivora::studio
