/*
 * Splits the studio's raw command line into two leading switches and the remaining file argument,
 * turns that argument into an absolute normalized path, and reads a host window number from a
 * fixed position near its end. parseCommandLine must get the text with nothing in front of the
 * switches, since each is matched only at the start. Its fileArgument is the raw input that
 * resolveProjectArgument and hostWindowNumber both take.
 */
#include "studio/command_line.h"

#include <cctype>
#include <filesystem>

namespace pivora::studio {
namespace {

constexpr std::string_view kCompileSwitch = "/compile";
constexpr std::string_view kJavaSwitch = "/java";
// MAX_PATH: an argument must leave room for its terminating zero.
constexpr std::size_t kMaxPath = 260;

// Only the text side is lowered, so the words must be lower case. Just the word's length is
// checked, so "/compilefoo" is taken too, leaving "foo", and "/java /compile" sets only java,
// leaving "/compile".
bool takeSwitch(std::string_view& text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  text.remove_prefix(word.size());
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

CommandLine parseCommandLine(std::string_view text) {
  CommandLine line;
  line.compile = takeSwitch(text, kCompileSwitch);
  line.java = takeSwitch(text, kJavaSwitch);
  line.fileArgument = std::string(text);
  return line;
}

HRESULT resolveProjectArgument(const std::string& argument, const std::string& currentDirectory,
                               std::string& path) {
  path.clear();
  if (argument.empty()) return S_OK;
  // A length of 260 or more would leave no room for the terminating zero within kMaxPath.
  if (argument.size() == 1 || argument.size() >= kMaxPath) return E_FAIL;
  std::string name = argument;
  if (name.front() == '"') name = name.substr(1, name.size() - 2);
  // A file written on Windows may name its project with backslashes.
  for (char& c : name)
    if (c == '\\') c = '/';
  std::filesystem::path file(name);
  if (file.is_relative()) file = std::filesystem::path(currentDirectory) / file;
  // lexically_normal resolves "." and ".." without touching the file system, e.g. "/work" with
  // "./menus/../site.pvs" gives "/work/site.pvs".
  path = file.lexically_normal().string();
  return S_OK;
}

std::optional<std::uint32_t> hostWindowNumber(const std::string& argument) {
  // For a 30-character argument the "_" must be at index 16, the digits at 17 to 24, with 5
  // characters after them.
  constexpr std::size_t kFromEnd = 14;
  if (argument.size() <= kFromEnd || argument[argument.size() - kFromEnd] != '_') return std::nullopt;
  std::uint32_t number = 0;
  for (std::size_t i = argument.size() - kFromEnd + 1, end = i + 8; i < end; ++i) {
    const int digit = hexDigit(argument[i]);
    if (digit < 0) return std::nullopt;
    // Eight hex digits fill exactly 32 bits, so the shifts cannot overflow; any non-hex digit
    // gives nullopt.
    number = number << 4 | static_cast<std::uint32_t>(digit);
  }
  return number;
}

}  // namespace pivora::studio
