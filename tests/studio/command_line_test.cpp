/*
 * Tests the three command-line helpers against literal strings. `parseCommandLine` splits leading
 * switches from the file argument. `resolveProjectArgument` turns that argument into a path under
 * a base directory. `hostWindowNumber` reads a hex number out of a quoted file name.
 */
#include <gtest/gtest.h>

#include "studio/command_line.h"

namespace pivora::studio {
namespace {

// One row of the switch table: the input text, the two flags it should set, and the text left over
// as the file argument.
struct SwitchCase {
  const char* text;
  bool compile;
  bool java;
  const char* rest;
};

// Switches are matched case-insensitively and only at the very start, "/compile" before "/java". A
// leading space or a cut-short switch leaves the whole text as the argument. Spaces after a switch
// are dropped, so "/COMPILE   menu.pvs" leaves "menu.pvs".
TEST(CommandLine, SwitchesAtTheStartOnlyInTheirOrder) {
  const SwitchCase cases[] = {
      {"", false, false, ""},
      {"menu.pvs", false, false, "menu.pvs"},
      {"/compile menu.pvs", true, false, "menu.pvs"},
      {"/COMPILE   menu.pvs", true, false, "menu.pvs"},
      {"/Compile", true, false, ""},
      {"/compile /java menu.pvs", true, true, "menu.pvs"},
      {"/java menu.pvs", false, true, "menu.pvs"},
      {"/JAVA", false, true, ""},
      // "/java" first: "/compile" is then part of the file argument.
      {"/java /compile menu.pvs", false, true, "/compile menu.pvs"},
      // A fixed-length prefix: the rest of a longer word is the argument.
      {"/compiled.pvs", true, false, "d.pvs"},
      {"/javascript", false, true, "script"},
      {" /compile x", false, false, " /compile x"},
      {"/compil", false, false, "/compil"},
  };
  for (const SwitchCase& c : cases) {
    const CommandLine line = parseCommandLine(c.text);
    // Streaming the input text names the failing row in the test output.
    EXPECT_EQ(line.compile, c.compile) << c.text;
    EXPECT_EQ(line.java, c.java) << c.text;
    EXPECT_EQ(line.fileArgument, c.rest) << c.text;
  }
}

// Accepted arguments are unquoted, joined to the base unless absolute, normalized for ".." and
// ".", and have backslashes turned into slashes. An empty argument succeeds with an empty path.
// "a" fails, and so does any length of 260 or more, while 259 characters still succeed.
TEST(CommandLine, ProjectArgumentLengthsQuotesAndAbsolutePaths) {
  std::string path;
  EXPECT_EQ(resolveProjectArgument("", "/home/u", path), S_OK);
  EXPECT_EQ(path, "");
  EXPECT_EQ(resolveProjectArgument("a", "/home/u", path), E_FAIL);
  EXPECT_EQ(resolveProjectArgument(std::string(259, 'a'), "/home/u", path), S_OK);
  EXPECT_EQ(path, "/home/u/" + std::string(259, 'a'));
  EXPECT_EQ(resolveProjectArgument(std::string(260, 'a'), "/home/u", path), E_FAIL);
  EXPECT_EQ(resolveProjectArgument(std::string(400, 'a'), "/home/u", path), E_FAIL);

  EXPECT_EQ(resolveProjectArgument("\"my menu.pvs\"", "/home/u", path), S_OK);
  EXPECT_EQ(path, "/home/u/my menu.pvs");
  EXPECT_EQ(resolveProjectArgument("/srv/menus/top.pvs", "/home/u", path), S_OK);
  EXPECT_EQ(path, "/srv/menus/top.pvs");
  EXPECT_EQ(resolveProjectArgument("../shared/./top.pvs", "/home/u", path), S_OK);
  // Traced: "/home/u" plus "../shared/./top.pvs" climbs to "/home", drops ".", and gives
  // "/home/shared/top.pvs".
  EXPECT_EQ(path, "/home/shared/top.pvs");
  // A name written on Windows.
  EXPECT_EQ(resolveProjectArgument("menus\\top.pvs", "/home/u", path), S_OK);
  EXPECT_EQ(path, "/home/u/menus/top.pvs");
}

// In "_00a1B2c3.pvs\"" the underscore is the 14th character from the end, followed by eight hex
// digits of either case. A hyphen there, a non-hex 'g', or a string no longer than 14 characters
// gives nullopt.
TEST(CommandLine, HostWindowNumberOnlyBehindAnUnderscore14thFromTheEnd) {
  EXPECT_EQ(hostWindowNumber("\"/tmp/Source_00a1B2c3.pvs\""), 0x00a1B2c3u);
  EXPECT_EQ(hostWindowNumber("\"/tmp/Source-00a1B2c3.pvs\""), std::nullopt);
  EXPECT_EQ(hostWindowNumber("\"/tmp/Source_00a1B2g3.pvs\""), std::nullopt);
  EXPECT_EQ(hostWindowNumber("_00a1B2c3.pvs\""), std::nullopt);  // 14 characters: too short
}

}  // namespace
}  // namespace pivora::studio
