// Every generated client script is valid JavaScript and carries exactly the
// functions its browser family and settings call for. The scripts go to a
// temporary folder, one Node run checks them all (check_scripts.js: compile
// as a classic script, run against a minimal page, list the global
// functions), and the results are compared here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generate/generators.h"
#include "model/objects/process_settings.h"
#include "model/objects/root.h"

namespace pivora {
namespace {

// Settings take Text, so UTF-8 literals are wrapped here.
Text T(const char* utf8) { return Text::fromBytes(utf8); }

// One set of settings that changes the script.
struct Variant {
  // Serves as the key prefix and the file name stem. It is a raw pointer that must outlive the
  // suite, so every entry uses a string literal.
  const char* name;
  // Mutates a freshly created root before generation.
  std::function<void(QVPivora&)> apply;
  // Applied only around generation. The default is value-initialized, and only the preview, design
  // and compile variants set it.
  GenerationSwitches switches{};
};

// Display mode none removes the menu bar, which drops every bar function from expectedFunctions.
void noBar(QVPivora& root) { root.menuBar()->mutableValues().DisplayMode = qvPivoraDisplayModeNone; }

// Each variant changes one setting, or a few that belong together, and is generated for every type
// in kTypes.
std::vector<Variant> variants() {
  std::vector<Variant> list = {
      {"defaults", [](QVPivora&) {}},
      {"no-bar", noBar},
      {"stay-open", [](QVPivora& r) { r.mutableValues().HideOnMouseOut = VARIANT_FALSE; }},
      {"show-timer-50", [](QVPivora& r) { r.mutableValues().ShowTimer = 50; }},
      {"show-timer-51", [](QVPivora& r) { r.mutableValues().ShowTimer = 51; }},
      {"horizontal", [](QVPivora& r) { r.mutableValues().PopupMode = qvPivoraPopupModeHorizontal; }},
      {"doctype-2", [](QVPivora& r) { r.mutableValues().DocType = static_cast<QVPivoraDocTypeConstants>(2); }},
      {"scrolling", [](QVPivora& r) { r.mutableValues().ScrollEnabled = VARIANT_TRUE; }},
      {"shadow", [](QVPivora& r) { r.mutableValues().ShadowEnabled = VARIANT_TRUE; }},
      {"shadow-no-offset",
       [](QVPivora& r) {
         r.mutableValues().ShadowEnabled = VARIANT_TRUE;
         r.mutableValues().ShadowXOffset = 0;
         r.mutableValues().ShadowYOffset = 0;
       }},
      {"no-overlay", [](QVPivora& r) { r.mutableValues().OverlayIEObjects = VARIANT_FALSE; }},
      {"hide-selects",
       [](QVPivora& r) {
         // Overlay frames are turned off together with select hiding, so this variant's IE scripts
         // are not expected to define IFS.
         r.mutableValues().OverlayIEObjects = VARIANT_FALSE;
         r.mutableValues().HideSelectBoxes = VARIANT_TRUE;
       }},
      {"hide-selects-overlay", [](QVPivora& r) { r.mutableValues().HideSelectBoxes = VARIANT_TRUE; }},
      {"handlers", [](QVPivora& r) { r.mutableValues().InsertHandlers = VARIANT_TRUE; }},
      {"empty-prefix", [](QVPivora& r) { r.mutableValues().GeneratedPrefix = T(""); }},
      {"author-code",
       [](QVPivora& r) {
         // The quotes and the escaped apostrophe exercise escaping; DesignOutputRulesPerFamily
         // looks for this exact text.
         r.mutableValues().OnShow = T("window.shown='it\\'s \"open\"'");
         r.mutableValues().OnHide = T("window.hidden=1");
         r.mutableValues().SelectedBackgroundImage = T("sel'bg.gif");
         r.mutableValues().PopupIcon = T("arrow.gif");
         // Two different image paths let the tests tell which one design output uses.
         r.mutableProjectSettings().LocalImagePath = T("local/");
         r.mutableProjectSettings().ServerImagePath = T("server/");
       }},
  };
  // The menu bar and the keyboard.
  const auto bar = [](QVPivora& r) -> QVPivoraMenuBar::Values& { return r.menuBar()->mutableValues(); };
  // Key code 77 with a chosen modifier; the scripts are expected to bake it as qvpvknKA=77.
  const auto accessor = [](QVPivora& r, std::int32_t modifier) {
    r.mutableValues().AccessorKeyCode = 77;
    r.mutableValues().AccessorModifier = static_cast<QVPivoraAccessorModifierConstants>(modifier);
  };
  list.push_back({"vertical-bar", [bar](QVPivora& r) { bar(r).DisplayMode = qvPivoraDisplayModeVertical; }});
  list.push_back({"tab-strip", [bar](QVPivora& r) {
                    bar(r).DisplayStyle = qvPivoraDisplayStyleTabStrip;
                    // The selected group name contains an apostrophe and is later looked up
                    // escaped inside the button id.
                    r.mutableValues().GroupSelected = T("it's");
                  }});
  list.push_back({"vertical-tabs", [bar](QVPivora& r) {
                    bar(r).DisplayMode = qvPivoraDisplayModeVertical;
                    bar(r).DisplayStyle = qvPivoraDisplayStyleTabStrip;
                  }});
  list.push_back({"no-drag", [bar](QVPivora& r) { bar(r).AbsoluteDragEnabled = VARIANT_FALSE; }});
  list.push_back({"no-dock", [bar](QVPivora& r) { bar(r).AbsoluteDockEnabled = VARIANT_FALSE; }});
  list.push_back({"fixed-bar", [bar](QVPivora& r) {
                    bar(r).AbsoluteDragEnabled = VARIANT_FALSE;
                    bar(r).AbsoluteDockEnabled = VARIANT_FALSE;
                  }});
  list.push_back({"docked-top", [bar](QVPivora& r) { bar(r).AbsoluteDockState = qvPivoraAbsoluteDockStateTop; }});
  list.push_back({"docked-bottom", [bar](QVPivora& r) {
                    bar(r).AbsoluteDockState = qvPivoraAbsoluteDockStateBottom;
                    // Padding adjustment is off here, so Dock must not touch the body padding.
                    bar(r).AbsoluteDockPaddingAdjust = VARIANT_FALSE;
                  }});
  list.push_back({"transparent-bar", [bar](QVPivora& r) { bar(r).BackgroundColor = T("Transparent"); }});
  list.push_back({"show-on-mouse-over", [bar](QVPivora& r) { bar(r).ShowOnMouseOver = VARIANT_TRUE; }});
  // With no bottom padding on the button font, the pressed look drops the top-bottom shift.
  list.push_back({"no-pressed-shift", [](QVPivora& r) { r.buttonFont()->mutableValues().PaddingBottom = 0; }});
  list.push_back({"handlers-no-bar", [](QVPivora& r) {
                    noBar(r);
                    r.mutableValues().InsertHandlers = VARIANT_TRUE;
                  }});
  // Adds one variant for each modifier value from 0 to 7.
  for (std::int32_t modifier = 0; modifier <= 7; ++modifier) {
    // The names come from a static table of literals, because a string built in the loop would not
    // outlive the raw name pointer.
    static const char* const kNames[] = {"accessor-0", "accessor-1", "accessor-2", "accessor-3",
                                         "accessor-4", "accessor-5", "accessor-6", "accessor-7"};
    list.push_back({kNames[modifier], [accessor, modifier](QVPivora& r) { accessor(r, modifier); }});
  }
  list.push_back({"accessor-vertical", [accessor, bar](QVPivora& r) {
                    accessor(r, 1);
                    bar(r).DisplayMode = qvPivoraDisplayModeVertical;
                  }});
  list.push_back({"accessor-fixed-bar", [accessor, bar](QVPivora& r) {
                    accessor(r, 1);
                    bar(r).AbsoluteDragEnabled = VARIANT_FALSE;
                    bar(r).AbsoluteDockEnabled = VARIANT_FALSE;
                  }});
  list.push_back({"accessor-no-bar", [accessor](QVPivora& r) {
                    accessor(r, 1);
                    noBar(r);
                  }});
  list.push_back({"accessor-handlers", [accessor](QVPivora& r) {
                    accessor(r, 0);
                    r.mutableValues().InsertHandlers = VARIANT_TRUE;
                  }});
  // Effects 1 to 4; index 0 of the name tables is never used.
  for (std::int32_t effect = 1; effect <= 4; ++effect) {
    static const char* const kNames[] = {"", "fade", "pixelate", "scroll", "wipe"};
    static const char* const kShadowNames[] = {"", "fade-shadow", "pixelate-shadow", "scroll-shadow", "wipe-shadow"};
    const auto e = static_cast<QVPivoraEffectConstants>(effect);
    list.push_back({kNames[effect], [e](QVPivora& r) { r.mutableValues().Effect = e; }});
    // The shadow variants also enable scrolling, so their expected sets include both the scroll
    // functions and the shadow functions.
    list.push_back({kShadowNames[effect], [e](QVPivora& r) {
                      r.mutableValues().Effect = e;
                      r.mutableValues().ShadowEnabled = VARIANT_TRUE;
                      r.mutableValues().ScrollEnabled = VARIANT_TRUE;
                    }});
  }
  // Reuses the author-code setup, so the three switch variants below bake the same texts plus drag
  // and dock code. The loop finds that entry by name, so it must stay in the list.
  std::function<void(QVPivora&)> popupCode;
  for (const Variant& v : list) {
    if (std::string(v.name) == "author-code") popupCode = v.apply;
  }
  const auto authorCode = [popupCode](QVPivora& r) {
    popupCode(r);
    auto& b = r.menuBar()->mutableValues();
    b.OnDragEnd = T("window.dropped=[MenuBarTop,MenuBarLeft]");
    b.OnDock = T("window.docked=DockLocation+' '+MenuBarHeight");
    b.OnUnDock = T("window.undocked='it\\'s'");
  };
  // These three differ only in their generation switches.
  list.push_back({"preview", authorCode, {true, true, false}});
  list.push_back({"design", authorCode, {false, true, false}});
  list.push_back({"compile", authorCode, {false, true, true}});
  return list;
}

struct Checked {
  // The generated script as UTF-8; empty for types that produce no script.
  std::string script;
  std::string result;    // "ok" or the error
  std::string detected;  // DetectedBrowser after the script ran
  // Global function names reported by the checker, with the prefix stripped; names without the
  // prefix are dropped.
  std::set<std::string> functions;
  // GeneratedPrefix after the variant ran, used both to strip names and to find functions in the
  // text.
  std::string prefix;
};

// Every type from 0 to 14 is generated, including those that yield no script.
const std::int32_t kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// The IE family is type 5 and types 11 through 14, Mozilla is 6, and Opera is 7, 8 and 10. Types 0
// to 4 and 9 are not dynamic.
bool isIE(std::int32_t type) { return type == 5 || (type >= 11 && type <= 14); }
bool isMozilla(std::int32_t type) { return type == 6; }
bool isOpera(std::int32_t type) { return type == 7 || type == 8 || type == 10; }
bool isDynamic(std::int32_t type) { return isIE(type) || isMozilla(type) || isOpera(type); }

// The functions a script must define, from the settings it was made with.
std::set<std::string> expectedFunctions(std::int32_t type, const QVPivora& root) {
  const auto& v = root.values();
  std::set<std::string> names = {"Show", "ShowInFrame", "Hide", "HideNow", "HideSelectBox", "Refresh", "MenuBarInit"};
  // Type 0 is the stub with only the seven base names; the other non-dynamic types must define
  // nothing.
  if (!isDynamic(type)) return type == 0 ? names : std::set<std::string>{};
  names.insert({"T", "ST", "HiI", "NHM", "DiI", "SP", "HP", "CR", "CL", "CB", "CA"});
  // Scrolling adds seven functions for any dynamic family.
  if (v.ScrollEnabled) names.insert({"ScrD", "ScrU", "SScr", "HScr", "HiScr", "DiScr", "ScrMO"});

  const auto& bar = root.menuBar()->values();
  const bool hasBar = bar.DisplayMode != qvPivoraDisplayModeNone;
  // Only a horizontal bar floats, drags and docks.
  const bool horizontal = bar.DisplayMode == qvPivoraDisplayModeHorizontal;
  const bool drag = horizontal && bar.AbsoluteDragEnabled;
  const bool dock = horizontal && bar.AbsoluteDockEnabled;
  // Any bar, of either orientation, gets the button handlers.
  if (hasBar) names.insert({"BD", "BSe", "BUS", "BR", "BSu", "BN"});
  if (hasBar && bar.DisplayStyle == qvPivoraDisplayStyleTabStrip) names.insert({"BDX", "BSX", "BUX"});
  // MBP and Flt serve both dragging and docking, so either one brings them.
  if (drag || dock) names.insert({"MBP", "Flt"});
  if (drag) names.insert({"BDS", "BDE", "BDg"});
  if (dock) names.insert({"Dock", "UnDock", "DD", "Resize"});
  // Only Mozilla needs MHA, and only when docking is on; its BDg subtracts it.
  if (dock && isMozilla(type)) names.insert("MHA");
  // The keyboard functions need both a bar and a positive key code, so accessor-no-bar expects
  // none.
  if (hasBar && v.AccessorKeyCode > 0) {
    names.insert({"knKD", "knSMBN", "knEMBN", "knNMBB", "knPMBB", "knSGN", "knNGI", "knPGI", "knRGN", "knRMBN"});
    // Only the non-IE families get knCE; the IE key handler clears returnValue instead.
    if (!isIE(type)) names.insert("knCE");
  }
  // Everything below applies to IE only.
  if (!isIE(type)) return names;
  if (v.OverlayIEObjects) names.insert("IFS");
  if (v.Effect == 1) names.insert({"FI", "FO"});
  if (v.Effect == 2) names.insert({"PixI", "PixO"});
  // Effects 3 and 4 share ScI.
  if (v.Effect >= 3) names.insert("ScI");
  if (v.ShadowEnabled) {
    names.insert({"MS", "DeS"});
    // DiS comes with fade, scroll and wipe but not with pixelate; HiS comes only with fade.
    if (v.Effect == 1 || v.Effect >= 3) names.insert("DiS");
    if (v.Effect == 1) names.insert("HiS");
  }
  if (v.InsertHandlers) names.insert("RegEv");
  return names;
}

// Joins a variant and a type, for example "defaults-5", which serves as both the map key and the
// script's file stem.
std::string key(const std::string& variant, std::int32_t type) { return variant + "-" + std::to_string(type); }

class ScriptInventory : public ::testing::Test {
 protected:
  // Generates every script once for the whole suite, checks them all in a single Node run, and
  // fills checked() and expected() for the tests to read.
  static void SetUpTestSuite() {
    installGenerators();
    // One folder per process: CTest runs the tests of this program side by side.
    const std::filesystem::path folder = folder_();
    // Clears anything an earlier run with the same process id may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string files;
    for (const Variant& variant : variants()) {
      for (const std::int32_t type : kTypes) {
        Ref<QVPivora> root = QVPivora::create();
        variant.apply(*root);
        // The switches are global, so they are saved, set for this variant, and restored before
        // the assertion below can return early.
        const GenerationSwitches saved = generationSwitches();
        setPreviewMode(variant.switches.previewMode);
        setDesignMode(variant.switches.designMode);
        setCompileMode(variant.switches.compileMode);
        WideText text;
        const HRESULT hr = root->GenerateJavaScript(type, &text);
        setPreviewMode(saved.previewMode);
        setDesignMode(saved.designMode);
        setCompileMode(saved.compileMode);
        ASSERT_EQ(hr, S_OK) << variant.name << " " << type;

        // An entry is created even for an empty script, so the empty-script cases can still be
        // looked up.
        Checked& c = checked()[key(variant.name, type)];
        c.script = text.toUtf8();
        // Read after apply, because the empty-prefix variant changes it.
        c.prefix = root->values().GeneratedPrefix.bytes();
        expected()[key(variant.name, type)] = expectedFunctions(type, *root);
        const std::filesystem::path file = folder / (key(variant.name, type) + ".js");
        std::ofstream(file, std::ios::binary) << c.script;
        // Each path is single-quoted on the shell command line passed to popen.
        files += " '" + file.string() + "'";
      }
    }
    const std::string command = std::string(PIVORA_NODE) + " '" + PIVORA_SCRIPT_CHECKER + "'" + files;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    // The checker's output is read in chunks until fread returns zero.
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // A non-zero exit fails the suite and prints everything the checker wrote.
    ASSERT_EQ(pclose(pipe), 0) << output;

    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> fields;
      std::istringstream parts(line);
      // Each line is tab-separated: file path, result, detected browser, and a comma list of
      // global functions.
      for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
      // Padding to four fields keeps the indexing below in range for short lines; missing fields
      // become empty.
      fields.resize(4);
      // The stem of a path ending in "defaults-5.js" is "defaults-5", the same key used when
      // generating.
      const std::string name = std::filesystem::path(fields[0]).stem().string();
      Checked& c = checked()[name];
      c.result = fields[1];
      c.detected = fields[2];
      std::istringstream functions(fields[3]);
      for (std::string f; std::getline(functions, f, ',');) {
        // With prefix "qvpv", "qvpvShow" becomes "Show"; with an empty prefix every global is kept
        // as it is.
        if (f.starts_with(c.prefix)) c.functions.insert(f.substr(c.prefix.size()));
      }
    }
  }

  static void TearDownTestSuite() { std::filesystem::remove_all(folder_()); }

  static std::filesystem::path folder_() {
    // The process id keeps concurrently running test processes out of each other's folders.
    return std::filesystem::temp_directory_path() / ("pivora-scripts-" + std::to_string(getpid()));
  }

  // Function-local statics share the maps among all tests and make them exist before
  // SetUpTestSuite first uses them.
  static std::map<std::string, Checked>& checked() {
    static std::map<std::string, Checked> map;
    return map;
  }
  static std::map<std::string, std::set<std::string>>& expected() {
    static std::map<std::string, std::set<std::string>> map;
    return map;
  }
  // at() throws for a key that was never generated, which fails the test instead of reading an
  // empty entry.
  static const Checked& get(const char* variant, std::int32_t type) { return checked().at(key(variant, type)); }

  // The text of one generated function, up to the next function.
  static std::string function(const Checked& c, const std::string& name) {
    // Matches the prefixed name together with its opening parenthesis, so a name that is a prefix
    // of another, such as BD and BDS, finds only its own definition.
    const std::size_t at = c.script.find("function " + c.prefix + name + "(");
    if (at == std::string::npos) return {};
    // Searching from 9 characters on, the length of "function ", skips the match's own keyword;
    // the text runs to the next definition or to the end of the script.
    const std::size_t end = c.script.find("function ", at + 9);
    return c.script.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
};

TEST_F(ScriptInventory, EveryScriptParsesRunsAndHasItsFunctions) {
  for (const auto& [name, c] : checked()) {
    SCOPED_TRACE(name);
    if (c.script.empty()) continue;  // the unnamed types
    EXPECT_EQ(c.result, "ok");
    // The set must match exactly, so an extra function fails as surely as a missing one.
    EXPECT_EQ(c.functions, expected().at(name));
  }
}

TEST_F(ScriptInventory, UnnamedTypesAreEmptyAndTypeZeroIsTheStub) {
  // fade-shadow sets many options, yet these types still produce nothing.
  for (const std::int32_t type : {1, 2, 3, 4, 9}) EXPECT_EQ(get("fade-shadow", type).script, "") << type;
  const Checked& stub = get("fade-shadow", 0);
  EXPECT_EQ(stub.detected, "None");
  // The stub defines exactly the seven base names from expectedFunctions.
  EXPECT_EQ(stub.functions.size(), 7u);
}

TEST_F(ScriptInventory, DetectedBrowserNamesTheFamilyMember) {
  const std::map<std::int32_t, std::string> names = {{5, "IE6DHTML"},  {11, "IE7DHTML"}, {12, "IE8DHTML"},
                                                     {13, "IE9DHTML"}, {14, "IE10DHTML"}, {6, "Moz1DHTML"},
                                                     {7, "Op7DHTML"},  {8, "Op8DHTML"},   {10, "Op9DHTML"}};
  // Each dynamic type bakes its own DetectedBrowser value, even within one family.
  for (const auto& [type, name] : names) EXPECT_EQ(get("defaults", type).detected, name);
}

TEST_F(ScriptInventory, StateVariablesDifferByFamily) {
  struct Case {
    std::int32_t type;
    // Each flag says whether a state variable is expected for the type; qvpvNHO follows pio.
    bool pio, mozillaPositions, clearPixel, compatMode, selectHidden;
  };
  for (const Case c : {Case{5, true, false, false, true, true}, Case{14, true, false, false, true, true},
                       Case{6, false, true, false, true, false}, Case{7, false, false, true, false, true}}) {
    const std::string& s = get("defaults", c.type).script;
    SCOPED_TRACE(c.type);
    EXPECT_EQ(s.find("var qvpvPIO=") != std::string::npos, c.pio);
    EXPECT_EQ(s.find("var qvpvPL=") != std::string::npos, c.mozillaPositions);
    // In these four types qvpvPx and qvpvPL exclude each other, and exactly one of them is
    // present.
    EXPECT_EQ(s.find("var qvpvPx=") == std::string::npos, c.mozillaPositions);
    EXPECT_EQ(s.find("var qvpvBI=") != std::string::npos, c.clearPixel);
    EXPECT_EQ(s.find("var qvpvCM=") != std::string::npos, c.compatMode);
    EXPECT_EQ(s.find("var qvpvSH=") != std::string::npos, c.selectHidden);
    EXPECT_EQ(s.find("var qvpvNHO=") != std::string::npos, c.pio);
  }
}

TEST_F(ScriptInventory, InternetExplorerTenWritesOpacityInsteadOfFilters) {
  for (const std::int32_t type : {5, 11, 12, 13, 14}) {
    for (const char* variant : {"fade-shadow", "pixelate-shadow", "defaults"}) {
      const std::string& s = get(variant, type).script;
      SCOPED_TRACE(std::string(variant) + " " + std::to_string(type));
      // Pixelate keeps its filter even for type 14, so only type 14 without pixelate is free of
      // filters.
      const bool pixelate = std::string(variant) == "pixelate-shadow";
      // Pixelation exists only as a filter; IE10 keeps it.
      EXPECT_EQ(s.find("filter") == std::string::npos, type == 14 && !pixelate);
      EXPECT_EQ(s.find("opacity='0'") != std::string::npos, type == 14);
    }
  }
  // The same starting level in two notations: 0.06 as an opacity, and 6 as an alpha filter
  // percentage.
  EXPECT_NE(get("fade-shadow", 14).script.find("s.opacity='0.06'"), std::string::npos);
  EXPECT_NE(get("fade-shadow", 5).script.find("alpha(opacity=6)"), std::string::npos);
}

TEST_F(ScriptInventory, LaterInternetExplorersWithXhtmlResetTheClipWithFourValues) {
  for (const std::int32_t type : {5, 11, 12, 13, 14}) {
    // Types 12 to 14 reset the clip with four values; types 5 and 11 use a single value.
    const bool four = type >= 12;
    EXPECT_EQ(get("scroll", type).script.find("'rect(auto,auto,auto,auto)'") != std::string::npos, four) << type;
    EXPECT_EQ(get("scroll", type).script.find("'rect(auto)'") != std::string::npos, !four) << type;
  }
}

TEST_F(ScriptInventory, ShowTimerAboveFiftyDelaysSubGroups) {
  for (const std::int32_t type : {5, 6, 7}) {
    // 50 and 51 bracket the threshold: at 50, ST opens sub-groups without setTimeout; at 51 it
    // uses setTimeout with the baked value 51.
    EXPECT_EQ(function(get("show-timer-50", type), "ST").find("setTimeout"), std::string::npos) << type;
    EXPECT_NE(function(get("show-timer-51", type), "ST").find("setTimeout"), std::string::npos) << type;
    EXPECT_NE(get("show-timer-51", type).script.find("var qvpvSTMS=51;"), std::string::npos) << type;
  }
}

TEST_F(ScriptInventory, HideOnMouseOutOffSuppressesTheTimedHide) {
  // HideOnMouseOut off bakes qvpvCTH as true, and the default bakes it as false.
  EXPECT_NE(get("stay-open", 6).script.find("var qvpvCTH=true;"), std::string::npos);
  EXPECT_NE(get("defaults", 6).script.find("var qvpvCTH=false;"), std::string::npos);
}

TEST_F(ScriptInventory, DesignOutputRulesPerFamily) {
  // IE leaves the author's code out of design output; Mozilla and Opera keep
  // it. Images come from the local path in design output except in Opera.
  const std::string onShow = "window.shown='it\\'s \"open\"';";
  struct Case {
    const char* variant;
    std::int32_t type;
    bool authorCode;
    const char* imagePath;
  };
  // compile output keeps author code and the server path even for IE; author-code, with no
  // switches set, is ordinary output.
  for (const Case c : {Case{"design", 5, false, "local/"}, Case{"design", 6, true, "local/"},
                       Case{"design", 7, true, "server/"}, Case{"compile", 5, true, "server/"},
                       Case{"author-code", 12, true, "server/"}, Case{"preview", 8, true, "server/"}}) {
    const std::string& s = get(c.variant, c.type).script;
    SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.type));
    EXPECT_EQ(s.find(onShow) != std::string::npos, c.authorCode);
    EXPECT_EQ(s.find("window.hidden=1;") != std::string::npos, c.authorCode);
    EXPECT_NE(s.find(std::string("qvpvExIS.src='") + c.imagePath + "arrow.gif';"), std::string::npos);
    // A quote in a baked text is escaped inside its string literal.
    EXPECT_NE(s.find(std::string("var qvpvISBI='") + c.imagePath + "sel\\'bg.gif';"), std::string::npos);
  }
}

TEST_F(ScriptInventory, PreviewModeDropsOnlyTheBanners) {
  // Preview output begins directly with the DetectedBrowser variable, with no banner comment.
  EXPECT_TRUE(get("preview", 5).script.starts_with("\r\n<!--\r\nvar qvpvDetectedBrowser='IE6DHTML';"));
  EXPECT_TRUE(get("design", 5).script.starts_with("\r\n<!--\r\n// Quorvel Pivora for ASP - IE6 thru 10 DHTML Script"));
  EXPECT_TRUE(get("compile", 6).script.starts_with("\r\n<!--\r\n// Quorvel Pivora Studio - Moz1 DHTML Script"));
  // Both close the HTML comment. The last statement differs with the bar: a semicolon by default,
  // a closing brace without a bar.
  EXPECT_TRUE(get("compile", 6).script.ends_with(";\r\n//-->\r\n"));
  EXPECT_TRUE(get("no-bar", 6).script.ends_with("}\r\n//-->\r\n"));
}

TEST_F(ScriptInventory, MozillaAndOperaCarryNoEffectsOrShadows) {
  for (const std::int32_t type : {6, 7, 8, 10}) {
    const std::string& s = get("fade-shadow", type).script;
    // Each name is checked with the qvpv prefix, so the same letters elsewhere in the script do
    // not count.
    for (const char* name : {"FI(", "FO(", "MS(", "DiS(", "HiS(", "DeS(", "IFS(", "filter", "TS="}) {
      EXPECT_EQ(s.find(std::string("qvpv") + name), std::string::npos) << type << " " << name;
    }
  }
}

TEST_F(ScriptInventory, AnEmptyPrefixLeavesPlainNames) {
  const Checked& c = get("empty-prefix", 6);
  EXPECT_TRUE(c.functions.count("Show"));
  // Element ids and variables drop the prefix too, not only function names.
  EXPECT_NE(c.script.find("document.getElementById('Pop'+id)"), std::string::npos);
  EXPECT_NE(c.script.find("var DetectedBrowser='Moz1DHTML';"), std::string::npos);
}

TEST_F(ScriptInventory, HandlerRegistrationPerFamily) {
  // IE registers the load hook through its own RegEv helper and Mozilla through addEventListener;
  // Opera type 10 attaches Refresh to resize.
  EXPECT_NE(get("handlers", 5).script.find("qvpvRegEv('onload',qvpvMenuBarInit);"), std::string::npos);
  EXPECT_NE(get("handlers", 6).script.find("window.addEventListener('load',qvpvMenuBarInit,0);"), std::string::npos);
  EXPECT_NE(get("handlers", 10).script.find("window.attachEvent('onresize',qvpvRefresh);"), std::string::npos);
  for (const std::int32_t type : {5, 6, 7}) {
    // Without InsertHandlers, no script hooks the load event.
    EXPECT_EQ(get("defaults", type).script.find("'load'"), std::string::npos);
    EXPECT_EQ(get("defaults", type).script.find("'onload'"), std::string::npos);
  }
}

TEST_F(ScriptInventory, AccessorModifiersNameTheKeysThatMustBeDown) {
  // Indexed by modifier value: 0 requires that no modifier key is down, 1 alt, 2 ctrl, 3 shift, 4
  // ctrl and alt, 5 all three, 6 alt and shift, 7 ctrl and shift.
  const char* const conditions[] = {
      "k==qvpvknKA&&!e.ctrlKey&&!e.altKey&&!e.shiftKey)", "k==qvpvknKA&&e.altKey)",
      "k==qvpvknKA&&e.ctrlKey)",                          "k==qvpvknKA&&e.shiftKey)",
      "k==qvpvknKA&&e.ctrlKey&&e.altKey)",                "k==qvpvknKA&&e.ctrlKey&&e.altKey&&e.shiftKey)",
      "k==qvpvknKA&&e.altKey&&e.shiftKey)",               "k==qvpvknKA&&e.ctrlKey&&e.shiftKey)"};
  for (std::int32_t modifier = 0; modifier <= 7; ++modifier) {
    const std::string variant = "accessor-" + std::to_string(modifier);
    // The same condition is expected in one type from each family.
    for (const std::int32_t type : {5, 6, 10}) {
      const Checked& c = get(variant.c_str(), type);
      SCOPED_TRACE(variant + " " + std::to_string(type));
      EXPECT_NE(c.script.find("var qvpvknKA=77;"), std::string::npos);
      EXPECT_NE(function(c, "knKD").find(conditions[modifier]), std::string::npos);
    }
  }
  // IE listens through attachEvent and clears returnValue; the others
  // listen in the capture phase and cancel through knCE.
  EXPECT_NE(get("accessor-1", 5).script.find("document.attachEvent('onkeydown',qvpvknKD);"), std::string::npos);
  EXPECT_NE(function(get("accessor-1", 5), "knKD").find("e.returnValue=false;"), std::string::npos);
  for (const std::int32_t type : {6, 7}) {
    const Checked& c = get("accessor-1", type);
    EXPECT_NE(c.script.find("document.addEventListener('keydown',qvpvknKD,true);"), std::string::npos) << type;
    EXPECT_EQ(function(c, "knKD").find("returnValue"), std::string::npos) << type;
    EXPECT_NE(function(c, "knCE").find("e.preventDefault();e.stopPropagation();"), std::string::npos) << type;
  }
}

TEST_F(ScriptInventory, PressingAButtonOpensItsGroupWithTheOffsetsOfTheBar) {
  struct Case {
    const char* variant;
    std::int32_t type;
    const char* show;
  };
  // The offsets passed to qvpvShow vary with the family, docking and bar orientation, and for IE
  // also with the doc type. Compare defaults for type 12, which passes no offsets, with doctype-2
  // for type 13.
  for (const Case c : {Case{"defaults", 5,
                            "if(qvpvIsDock){qvpvShow(gid,id,'below',1,1);}else{qvpvShow(gid,id,'below',2,2);}"},
                       Case{"defaults", 6, "if(qvpvIsDock){qvpvShow(gid,id,'below',1,1);}"},
                       Case{"no-dock", 7, "qvpvShow(gid,id,'below',2,2);"},
                       Case{"defaults", 12, "qvpvShow(gid,id,'below');"},
                       Case{"no-dock", 14, "qvpvShow(gid,id,'below',0,0);"},
                       Case{"doctype-2", 13, "else{qvpvShow(gid,id,'below',2,2);}"},
                       Case{"vertical-bar", 5, "qvpvShow(gid,id,'right',-1,1);"},
                       Case{"vertical-bar", 6, "qvpvShow(gid,id,'right',-2,1);"},
                       Case{"vertical-bar", 8, "qvpvShow(gid,id,'right',-1,1);"}}) {
    EXPECT_NE(function(get(c.variant, c.type), "BD").find(c.show), std::string::npos) << c.variant << " " << c.type;
  }
  // A tab strip gives the previous current button its rest look first.
  EXPECT_NE(function(get("tab-strip", 5), "BD").find("if(qvpvCBI!=''&&qvpvCBI!=id)qvpvBN(qvpvCBI);"),
            std::string::npos);
  // Without a tab strip, BD never resets another button.
  EXPECT_EQ(function(get("defaults", 5), "BD").find("qvpvBN("), std::string::npos);
}

TEST_F(ScriptInventory, ButtonLooksDrawEdgesOnlyOnAnOpaqueBar) {
  struct Case {
    const char* variant;
    std::int32_t type;
    bool borderWidths;
    const char* restPadding;
  };
  // A transparent bar, like Mozilla's defaults, writes no border widths and rests with 4px top
  // padding instead of 5px.
  for (const Case c : {Case{"defaults", 5, true, "obj.paddingTop='5px'"},
                       Case{"defaults", 10, true, "obj.paddingTop='5px'"},
                       Case{"transparent-bar", 5, false, "obj.paddingTop='4px'"},
                       Case{"transparent-bar", 7, false, "obj.paddingTop='4px'"},
                       Case{"defaults", 6, false, "obj.paddingTop='4px'"}}) {
    const Checked& s = get(c.variant, c.type);
    SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.type));
    EXPECT_EQ(function(s, "BR").find("obj.borderWidth='1px';") != std::string::npos, c.borderWidths);
    EXPECT_EQ(function(s, "BSu").find("obj.borderWidth='1px';") != std::string::npos, c.borderWidths);
    EXPECT_EQ(function(s, "BN").find("obj.borderWidth='0px';") != std::string::npos, c.borderWidths);
    EXPECT_NE(function(s, "BN").find(c.restPadding), std::string::npos);
    EXPECT_NE(function(s, "BR").find("obj.backgroundColor='#d4d0c8';obj.color='#000000';"), std::string::npos);
  }
  // Pressed: the content moves one pixel down and right, for each pair of
  // paddings that are both above 0.
  const std::string pressed = function(get("defaults", 5), "BSu");
  EXPECT_NE(pressed.find("obj.paddingTop='5px';obj.paddingBottom='3px';"), std::string::npos);
  EXPECT_NE(pressed.find("obj.paddingLeft='7px';obj.paddingRight='5px';"), std::string::npos);
  // With PaddingBottom at 0, the top-bottom pair is not shifted at all, while the left-right pair
  // still is.
  const std::string unshifted = function(get("no-pressed-shift", 5), "BSu");
  EXPECT_EQ(unshifted.find("obj.paddingTop"), std::string::npos);
  EXPECT_NE(unshifted.find("obj.paddingLeft='7px'"), std::string::npos);
  // Mozilla's rest look paints the edges like the bar; a vertical bar
  // colours its caption cell.
  EXPECT_NE(function(get("defaults", 6), "BN").find("obj.borderTopColor='#d4d0c8';"), std::string::npos);
  EXPECT_NE(function(get("vertical-bar", 5), "BR").find("document.getElementById(id+'Caption')"), std::string::npos);
  // Opera takes a horizontal bar's cell out of the layout once to repaint it.
  EXPECT_NE(function(get("defaults", 8), "BN").find("obj.display='none';obj.display='';"), std::string::npos);
  // A vertical bar skips the display toggle.
  EXPECT_EQ(function(get("vertical-bar", 8), "BN").find("obj.display='none'"), std::string::npos);
}

TEST_F(ScriptInventory, StartUpPlacesDocksAndSelectsAsSet) {
  const auto init = [](const char* variant, std::int32_t type) { return function(get(variant, type), "MenuBarInit"); };
  for (const std::int32_t type : {5, 6, 7}) {
    SCOPED_TRACE(type);
    // Without a bar, or with a bar that neither drags nor docks, the start-up function is empty.
    EXPECT_TRUE(init("no-bar", type).starts_with("function qvpvMenuBarInit(){}\r\n"));
    EXPECT_TRUE(init("fixed-bar", type).starts_with("function qvpvMenuBarInit(){}\r\n"));
    EXPECT_NE(init("defaults", type).find("qvpvMBP();"), std::string::npos);
    // Floating by default; a bar that cannot be dragged starts docked.
    EXPECT_EQ(init("defaults", type).find("qvpvDock("), std::string::npos);
    EXPECT_NE(init("no-drag", type).find("qvpvDock('top');"), std::string::npos);
    EXPECT_NE(init("docked-top", type).find("qvpvDock('top');"), std::string::npos);
    EXPECT_NE(init("docked-bottom", type).find("qvpvDock('bottom');"), std::string::npos);
    // When the _qvds global exists, start-up sets qvpvQVDS and raises _qvdsZIndex to at least 999.
    EXPECT_NE(init("defaults", type).find(
                  "if(typeof(_qvds)!='undefined'){qvpvQVDS=true;if(_qvdsZIndex<999)_qvdsZIndex=999;}"),
              std::string::npos);
  }
  EXPECT_NE(init("defaults", 5).find("this.attachEvent('onscroll',qvpvFlt);this.attachEvent('onresize',qvpvResize);"),
            std::string::npos);
  EXPECT_NE(init("defaults", 10).find("window.attachEvent('onresize',qvpvResize);"), std::string::npos);
  EXPECT_NE(init("defaults", 6).find("window.addEventListener('resize',qvpvResize,false);"), std::string::npos);
  // Mozilla polls the page offsets instead of a scroll event.
  EXPECT_NE(get("defaults", 6).script.find("var qvpvOPYO=window.pageYOffset;"), std::string::npos);
  // Without docking nothing resizes, which matches expectedFunctions adding Resize only with dock.
  EXPECT_EQ(get("no-dock", 6).script.find("qvpvResize"), std::string::npos);
  // The selected tab is pressed with a mouse-down of each family's making.
  EXPECT_NE(init("tab-strip", 5).find("getElementById('qvpvMBtnit\\'s')"), std::string::npos);
  // The selected group "it's" appears escaped inside the button id.
  EXPECT_NE(init("tab-strip", 5).find("b.fireEvent(\"onmousedown\");"), std::string::npos);
  for (const std::int32_t type : {6, 10}) {
    EXPECT_NE(init("tab-strip", type).find("evt.initEvent(\"mousedown\",true,true);b.dispatchEvent(evt);"),
              std::string::npos);
  }
  // Padding adjustment is left alone when it is off.
  EXPECT_NE(function(get("defaults", 5), "Dock").find("document.body.style.paddingTop="), std::string::npos);
  // docked-bottom turns padding adjustment off, so its Dock leaves the body padding alone.
  EXPECT_EQ(function(get("docked-bottom", 5), "Dock").find("document.body.style.padding"), std::string::npos);
}

TEST_F(ScriptInventory, DragAndDockCodeOfTheAuthorFollowsTheDesignRules) {
  // Unlike popup code, the author's drag and dock code is left out of design output for Mozilla as
  // well as IE, while Opera keeps it.
  struct Case {
    const char* variant;
    std::int32_t type;
    bool authorCode;
  };
  // Preview output is design output too.
  for (const Case c : {Case{"design", 5, false}, Case{"design", 6, false}, Case{"design", 10, true},
                       Case{"compile", 5, true}, Case{"compile", 6, true}, Case{"preview", 12, false}}) {
    const Checked& s = get(c.variant, c.type);
    SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.type));
    // MenuBarTop and MenuBarLeft are declared from the bar's style just before the author's code,
    // which reads them.
    EXPECT_EQ(function(s, "BDE").find("var MenuBarTop=parseInt(qvpvBsO.style.top);var MenuBarLeft="
                                      "parseInt(qvpvBsO.style.left);window.dropped=[MenuBarTop,MenuBarLeft];") !=
                  std::string::npos,
              c.authorCode);
    // DockLocation and MenuBarHeight likewise precede the author's dock code.
    EXPECT_EQ(function(s, "Dock").find("var DockLocation=qvpvDS;var MenuBarHeight=h;window.docked=") !=
                  std::string::npos,
              c.authorCode);
    EXPECT_EQ(function(s, "UnDock").find("window.undocked='it\\'s';") != std::string::npos, c.authorCode);
  }
}

TEST_F(ScriptInventory, DragFunctionsReadTheMouseAsEachFamilyDoes) {
  // IE reads the mouse from window.event with client coordinates. Mozilla takes the event as an
  // argument, uses page coordinates and subtracts MHA. Opera uses e.x and e.y.
  EXPECT_NE(function(get("defaults", 5), "BDS").find("function qvpvBDS(){var e=window.event;"), std::string::npos);
  EXPECT_NE(function(get("defaults", 5), "BDg").find("var x=e.clientX;var y=e.clientY;"), std::string::npos);
  EXPECT_NE(function(get("defaults", 6), "BDg").find("function qvpvBDg(e){"), std::string::npos);
  EXPECT_NE(function(get("defaults", 6), "BDg").find("var x=e.pageX;var y=e.pageY;"), std::string::npos);
  EXPECT_NE(function(get("defaults", 6), "BDg").find("-=qvpvMHA();"), std::string::npos);
  EXPECT_NE(function(get("defaults", 7), "BDg").find("var x=e.x;var y=e.y;"), std::string::npos);
  EXPECT_NE(function(get("defaults", 7), "BDS").find("getElementById('qvpvDM')"), std::string::npos);
  // Without docking, dragging never previews a dock.
  EXPECT_EQ(function(get("no-dock", 5), "BDg").find("qvpvDD("), std::string::npos);
}

}  // namespace
}  // namespace pivora
