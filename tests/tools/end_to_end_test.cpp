// Runs the built `pivora` program on temporary project files.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// posix_spawn is handed this process's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A missing file gives an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// status stays -1 when the program could not be started or did not exit normally.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class PivoraProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the new folder's name.
    std::string pattern = (fs::path(::testing::TempDir()) / "pivora-cli-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    project = dir / "menu.pvs";
  }
  // Removes the folder and everything left in it after each test.
  void TearDown() override { fs::remove_all(dir); }

  // Runs the program with `args`, `input` on standard input.
  Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
    // The child's standard input, output and error are opened on three files in the test folder.
    const fs::path in = dir / "stdin", out = dir / "stdout", err = dir / "stderr";
    writeFile(in, input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // argv[0] is the program path itself, followed by the given arguments.
    std::vector<std::string> all{PIVORA_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers point into the strings of all, which outlive the spawn call.
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    Outcome result;
    // If spawning fails, status keeps -1 and the output files read as empty or as whatever they
    // held.
    if (::posix_spawn(&pid, PIVORA_PROGRAM, &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = readFile(out);
    result.err = readFile(err);
    // Removing the three files leaves only what the program itself wrote; later checks count the
    // folder's entries.
    fs::remove(in);
    fs::remove(out);
    fs::remove(err);
    return result;
  }

  // Runs a command that must succeed silently or with `expectedOut`.
  void ok(const std::vector<std::string>& args, const std::string& expectedOut = "",
          const std::string& input = "") {
    const Outcome r = run(args, input);
    // On failure, the message names the command, its third argument if there is one, and standard
    // error.
    EXPECT_EQ(r.status, 0) << args[0] << " " << (args.size() > 2 ? args[2] : "") << ": " << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expectedOut);
  }

  // Returns only standard output, which is the value followed by a newline.
  std::string get(const std::string& path) { return run({"get", project, path}).out; }

  fs::path dir;
  fs::path project;
};

TEST_F(PivoraProgram, NewSetGetCallAndDump) {
  // A new file holds the defaults: BorderSize 2 and no groups.
  ok({"new", project});
  EXPECT_EQ(get("BorderSize"), "2\n");
  EXPECT_EQ(get("Groups.Count"), "0\n");

  ok({"set", project, "MenuBar.DisplayMode", "2"});
  // Member names match regardless of letter case, so "hideonmouseout" sets HideOnMouseOut.
  ok({"set", project, "hideonmouseout", "False"});
  ok({"call", project, "Groups.Add()"});
  // The first Add gave Root_0. Add(0) puts a new group, Root_1, in front of it, so Root_0 sits at
  // index 1, and that is why Groups(1) gets both items below.
  ok({"call", project, "Groups.Add(0)"});
  ok({"call", project, "Groups(\"Root_0\").Items.Add()"});
  ok({"call", project, "Groups(1).Items.Add()"});
  ok({"call", project, "Groups(1).Items(1).AddGroup()"});
  ok({"set", project, "Groups(1).Items(1).Group.ID", "Recent"});
  // Non-ASCII characters and quotes pass through the command line unchanged.
  ok({"set", project, "FindGroup(\"Root_0\").Caption", "Café € \"quoted\""});
  // Removing Root_1 by ID leaves Root_0 alone at index 0.
  ok({"call", project, "Groups.Remove(\"Root_1\")"});
  // A call prints a result that is a value.
  ok({"call", project, "Groups.Count"}, "1\n");

  EXPECT_EQ(get("MenuBar.DisplayMode"), "2\n");
  EXPECT_EQ(get("HideOnMouseOut"), "False\n");
  EXPECT_EQ(get("Groups(0).ID"), "Root_0\n");
  EXPECT_EQ(get("FindGroup(\"Recent\").Items.Count"), "0\n");
  // A group can also be looked up by its caption, with the inner quotes escaped by backslashes
  // inside the path.
  EXPECT_EQ(get("Groups(\"Café € \\\"quoted\\\"\").Caption"), "Café € \"quoted\"\n");
  // A lookup that finds nothing prints null.
  EXPECT_EQ(get("FindItem(\"none\")"), "null\n");

  const Outcome dump = run({"dump", project});
  EXPECT_EQ(dump.status, 0) << dump.err;
  // The dump is JSON that opens with the root's UserData member and ends with the closing brace
  // and a newline.
  EXPECT_EQ(dump.out.rfind("{\n  \"UserData\": null,\n", 0), 0u);
  EXPECT_EQ(dump.out.substr(dump.out.size() - 2), "}\n");
  EXPECT_NE(dump.out.find("\"Caption\": \"Café € \\\"quoted\\\"\""), std::string::npos);
  EXPECT_NE(dump.out.find("\"ID\": \"Recent\""), std::string::npos);
  EXPECT_NE(dump.out.find("\"DisplayMode\": 2"), std::string::npos);
  // get of an object prints the same JSON as the dump holds for it.
  const std::string menuBar = get("MenuBar");
  EXPECT_EQ(menuBar.rfind("{\n  \"UserData\": null,", 0), 0u);
}

TEST_F(PivoraProgram, NullSetsAnAbsentTextAndQuotesKeepTheWord) {
  ok({"new", project});
  ok({"call", project, "Groups.Add()"});
  ok({"set", project, "Groups(0).Caption", "null"});
  // A bare null makes the caption absent.
  EXPECT_NE(run({"dump", project}).out.find("\"Caption\": null"), std::string::npos);
  // An empty argument gives empty text, not null.
  ok({"set", project, "Groups(0).Caption", ""});
  EXPECT_NE(run({"dump", project}).out.find("\"Caption\": \"\""), std::string::npos);
  ok({"set", project, "Groups(0).Caption", "\"null\""});
  // Quoting keeps the word null as plain text.
  EXPECT_EQ(get("Groups(0).Caption"), "null\n");
}

TEST_F(PivoraProgram, AFailureReportsOneLineAndLeavesTheFileByteForByte) {
  ok({"new", project});
  ok({"call", project, "Groups.Add()"});
  // Each failing command below must leave these bytes exactly as they are.
  const std::string before = readFile(project);
  struct Case {
    std::vector<std::string> args;
    std::string line;  // the whole of standard error
  } cases[] = {
      {{"set", project, "MenuBar.BorderSize", "5"},
       "pivora: 0x80029C42 QVPivoraMenuBar: The property value is not valid. (at MenuBar.BorderSize = 5)\n"},
      {{"set", project, "BorderSize", "thick"},
       "pivora: 0x80020005 QVPivora: \"thick\" is not a 32-bit integer, which 'BorderSize' needs. (at BorderSize = thick)\n"},
      {{"set", project, "MenuBar.Colour", "red"},
       "pivora: 0x80020006 QVPivoraMenuBar: 'Colour' is not a member of IQVPivoraMenuBar. (at MenuBar.Colour = red)\n"},
      {{"get", project, "Groups..Count"},
       "pivora: 0x80070057 pivora: Syntax error at column 8: expected a member name. (at Groups..Count)\n"},
      {{"call", project, "Groups.Remove(3)"},
       "pivora: 0x80029C40 QVPivoraGroups: The index or insertion position is outside the collection. (at Groups.Remove(3))\n"},
      {{"call", project, "Groups(0).Items(0).AddGroup()"},
       "pivora: 0x80029C40 QVPivoraItems: The index or insertion position is outside the collection. (at Groups(0).Items(0).AddGroup())\n"},
      {{"set", project, "Groups.Count", "4"},
       "pivora: 0x80020003 QVPivoraGroups: 'Count' is read-only. (at Groups.Count = 4)\n"},
      {{"set", project, "Caption", "\"open"},
       "pivora: 0x80070057 pivora: Syntax error at column 1: the quoted text has no closing quote. (at \"open)\n"},
  };
  for (const Case& c : cases) {
    const Outcome r = run(c.args);
    // Every failure exits with 1 and writes exactly one line to standard error: the code, the
    // object, the message and, after "at", the failing input.
    EXPECT_EQ(r.status, 1) << c.line;
    EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readFile(project), before) << c.line;
  }
  // Nothing but the project is left in its folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PivoraProgram, EditSavesOnceAndOnlyWhenEveryLineSucceeded) {
  ok({"new", project});
  ok({"edit", project}, "",
     "# a menu with one group\n"
     "Groups.Add()\r\n"
     "\n"
     "Groups(0).Caption = \"File = first\"\n"
     "  Groups(0).Items.Add()  \n"
     "Groups(0).Items(0).Caption = Open\n"
     "ItemFont.Family = Verdana\n");
  // The script above shows what edit accepts: lines starting with #, blank lines, CR LF endings,
  // spaces around a line, a quoted value containing " = ", and unquoted values.
  EXPECT_EQ(get("Groups(0).Caption"), "File = first\n");
  EXPECT_EQ(get("Groups(0).Items(0).Caption"), "Open\n");
  EXPECT_EQ(get("ItemFont.Family"), "Verdana\n");

  const std::string before = readFile(project);
  struct Case {
    std::string input;
    std::string line;
  } cases[] = {
      {"Groups.Add()\nBorderSize = 1\nMenuBar.BorderSize = 9\nGroups.Add()\n",
       "pivora: 0x80029C42 QVPivoraMenuBar: The property value is not valid. (at line 3: MenuBar.BorderSize = 9)\n"},
      {"Groups.Clear()\nGroups(0\n",
       "pivora: 0x80070057 pivora: Syntax error at column 9: missing ')'. (at line 2: Groups(0)\n"},
      {"Groups.Clear()\nNoSuchThing = 1\n",
       "pivora: 0x80020006 QVPivora: 'NoSuchThing' is not a member of IQVPivora. (at line 2: NoSuchThing = 1)\n"},
  };
  for (const Case& c : cases) {
    const Outcome r = run({"edit", project}, c.input);
    // The lines before the failing one succeed, yet the file stays as it was: edit saves only
    // after the last line has succeeded, and the error names the failing line.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(readFile(project), before) << c.line;
  }
}

TEST_F(PivoraProgram, FilesThatCannotBeUsedAreReportedAndNotTouched) {
  // A damaged file stays as it is.
  writeFile(project, "not a state file");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"get", project, "BorderSize"}, {"set", project, "BorderSize", "1"},
        {"dump", project}, {"edit", project}}) {
    // edit reads its script from standard input; the other commands ignore the input given here.
    const Outcome r = run(args, "BorderSize = 1\n");
    EXPECT_EQ(r.status, 1) << args[0];
    // A damaged file is reported with its path after "at".
    EXPECT_EQ(r.err.rfind("pivora: 0x80029C44 QVPivora: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("(at " + project.string() + ")"), std::string::npos) << r.err;
  }
  EXPECT_EQ(readFile(project), "not a state file");

  // new never overwrites, and cannot create a file in a missing folder.
  const Outcome again = run({"new", project});
  // new refuses an existing file and leaves it untouched.
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err.rfind("pivora: 0x80070050 pivora: The file already exists", 0), 0u) << again.err;
  EXPECT_EQ(readFile(project), "not a state file");
  const Outcome missing = run({"new", (dir / "none" / "menu.pvs").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err.rfind("pivora: 0x", 0), 0u);
  // A new that fails does not create the missing folder.
  EXPECT_FALSE(fs::exists(dir / "none"));
  EXPECT_EQ(run({"get", (dir / "absent.pvs").string(), "BorderSize"}).status, 1);

  // A name in another encoding would be saved under a different name.
  const std::string latin1 = (dir / "caf\xe9.pvs").string();
  // The name holds the single byte 0xE9, which is not valid UTF-8, so new refuses it before
  // creating anything.
  const Outcome unnamed = run({"new", latin1});
  EXPECT_EQ(unnamed.status, 1);
  EXPECT_EQ(unnamed.err, "pivora: 0x80070057 pivora: The file name is not valid UTF-8. (at " + latin1 + ")\n");
  // Only the project remains in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PivoraProgram, SavingKeepsPermissionsAndSymbolicLinks) {
  ok({"new", project});
  // Gives the project owner read and write plus group read, so the check below can see whether
  // saving kept these permissions.
  fs::permissions(project, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path link = dir / "link.pvs";
  // A relative link next to the project that points at it.
  fs::create_symlink(project.filename(), link);
  // Saving through the link rewrites the target: the link stays a link, the value appears in the
  // project, and the project's permissions stay the same.
  ok({"set", link, "BorderSize", "1"});
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(get("BorderSize"), "1\n");
  EXPECT_EQ(fs::status(project).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(PivoraProgram, CommandLineMistakesExitWithUsageStatus) {
  struct Case {
    std::vector<std::string> args;
    const char* line;
  } cases[] = {
      {{}, "pivora: 0x80070057 pivora: No command given. See pivora --help.\n"},
      {{"frobnicate"}, "pivora: 0x80070057 pivora: Unknown command 'frobnicate'. See pivora --help.\n"},
      {{"get", "x.pvs"}, "pivora: 0x80070057 pivora: Usage: pivora get FILE PATH. See pivora --help.\n"},
      {{"set", "x.pvs", "a", "b", "c"},
       "pivora: 0x80070057 pivora: Usage: pivora set FILE PATH VALUE. See pivora --help.\n"},
  };
  for (const Case& c : cases) {
    const Outcome r = run(c.args);
    // Command-line mistakes exit with 2, while failures inside a command exit with 1.
    EXPECT_EQ(r.status, 2) << c.line;
    EXPECT_EQ(r.err, c.line);
  }
  // --help exits with 0 and prints usage for each command, the null rule and at least one error
  // code.
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"new FILE", "get FILE PATH", "set FILE PATH VALUE", "call FILE PATH", "edit FILE",
                           "dump FILE", "null", "0x80029C42"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

}  // namespace
