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

Text T(const char* utf8) { return Text::fromBytes(utf8); }

// One set of settings that changes the script.
struct Variant {
  const char* name;
  std::function<void(QVPivora&)> apply;
  GenerationSwitches switches{};
};

void noBar(QVPivora& root) { root.menuBar()->mutableValues().DisplayMode = qvPivoraDisplayModeNone; }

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
         r.mutableValues().OverlayIEObjects = VARIANT_FALSE;
         r.mutableValues().HideSelectBoxes = VARIANT_TRUE;
       }},
      {"hide-selects-overlay", [](QVPivora& r) { r.mutableValues().HideSelectBoxes = VARIANT_TRUE; }},
      {"handlers", [](QVPivora& r) { r.mutableValues().InsertHandlers = VARIANT_TRUE; }},
      {"empty-prefix", [](QVPivora& r) { r.mutableValues().GeneratedPrefix = T(""); }},
      {"author-code",
       [](QVPivora& r) {
         r.mutableValues().OnShow = T("window.shown='it\\'s \"open\"'");
         r.mutableValues().OnHide = T("window.hidden=1");
         r.mutableValues().SelectedBackgroundImage = T("sel'bg.gif");
         r.mutableValues().PopupIcon = T("arrow.gif");
         r.mutableProjectSettings().LocalImagePath = T("local/");
         r.mutableProjectSettings().ServerImagePath = T("server/");
       }},
  };
  for (std::int32_t effect = 1; effect <= 4; ++effect) {
    static const char* const kNames[] = {"", "fade", "pixelate", "scroll", "wipe"};
    static const char* const kShadowNames[] = {"", "fade-shadow", "pixelate-shadow", "scroll-shadow", "wipe-shadow"};
    const auto e = static_cast<QVPivoraEffectConstants>(effect);
    list.push_back({kNames[effect], [e](QVPivora& r) { r.mutableValues().Effect = e; }});
    list.push_back({kShadowNames[effect], [e](QVPivora& r) {
                      r.mutableValues().Effect = e;
                      r.mutableValues().ShadowEnabled = VARIANT_TRUE;
                      r.mutableValues().ScrollEnabled = VARIANT_TRUE;
                    }});
  }
  std::function<void(QVPivora&)> authorCode;
  for (const Variant& v : list) {
    if (std::string(v.name) == "author-code") authorCode = v.apply;
  }
  list.push_back({"preview", authorCode, {true, true, false}});
  list.push_back({"design", authorCode, {false, true, false}});
  list.push_back({"compile", authorCode, {false, true, true}});
  return list;
}

struct Checked {
  std::string script;
  std::string result;    // "ok" or the error
  std::string detected;  // DetectedBrowser after the script ran
  std::set<std::string> functions;
  std::string prefix;
};

const std::int32_t kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

bool isIE(std::int32_t type) { return type == 5 || (type >= 11 && type <= 14); }
bool isMozilla(std::int32_t type) { return type == 6; }
bool isOpera(std::int32_t type) { return type == 7 || type == 8 || type == 10; }
bool isDynamic(std::int32_t type) { return isIE(type) || isMozilla(type) || isOpera(type); }

// The functions a script must define, from the settings it was made with.
std::set<std::string> expectedFunctions(std::int32_t type, const QVPivora& root) {
  const auto& v = root.values();
  std::set<std::string> names = {"Show", "ShowInFrame", "Hide", "HideNow", "HideSelectBox", "Refresh", "MenuBarInit"};
  if (!isDynamic(type)) return type == 0 ? names : std::set<std::string>{};
  names.insert({"T", "ST", "HiI", "NHM", "DiI", "SP", "HP", "CR", "CL", "CB", "CA"});
  if (v.ScrollEnabled) names.insert({"ScrD", "ScrU", "SScr", "HScr", "HiScr", "DiScr", "ScrMO"});
  if (!isIE(type)) return names;
  if (v.OverlayIEObjects) names.insert("IFS");
  if (v.Effect == 1) names.insert({"FI", "FO"});
  if (v.Effect == 2) names.insert({"PixI", "PixO"});
  if (v.Effect >= 3) names.insert("ScI");
  if (v.ShadowEnabled) {
    names.insert({"MS", "DeS"});
    if (v.Effect == 1 || v.Effect >= 3) names.insert("DiS");
    if (v.Effect == 1) names.insert("HiS");
  }
  if (v.InsertHandlers) names.insert("RegEv");
  return names;
}

std::string key(const std::string& variant, std::int32_t type) { return variant + "-" + std::to_string(type); }

class ScriptInventory : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    installGenerators();
    // One folder per process: CTest runs the tests of this program side by side.
    const std::filesystem::path folder = folder_();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string files;
    for (const Variant& variant : variants()) {
      for (const std::int32_t type : kTypes) {
        Ref<QVPivora> root = QVPivora::create();
        variant.apply(*root);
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

        Checked& c = checked()[key(variant.name, type)];
        c.script = text.toUtf8();
        c.prefix = root->values().GeneratedPrefix.bytes();
        expected()[key(variant.name, type)] = expectedFunctions(type, *root);
        const std::filesystem::path file = folder / (key(variant.name, type) + ".js");
        std::ofstream(file, std::ios::binary) << c.script;
        files += " '" + file.string() + "'";
      }
    }
    const std::string command = std::string(PIVORA_NODE) + " '" + PIVORA_SCRIPT_CHECKER + "'" + files;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    ASSERT_EQ(pclose(pipe), 0) << output;

    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> fields;
      std::istringstream parts(line);
      for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
      fields.resize(4);
      const std::string name = std::filesystem::path(fields[0]).stem().string();
      Checked& c = checked()[name];
      c.result = fields[1];
      c.detected = fields[2];
      std::istringstream functions(fields[3]);
      for (std::string f; std::getline(functions, f, ',');) {
        if (f.starts_with(c.prefix)) c.functions.insert(f.substr(c.prefix.size()));
      }
    }
  }

  static void TearDownTestSuite() { std::filesystem::remove_all(folder_()); }

  static std::filesystem::path folder_() {
    return std::filesystem::temp_directory_path() / ("pivora-scripts-" + std::to_string(getpid()));
  }

  static std::map<std::string, Checked>& checked() {
    static std::map<std::string, Checked> map;
    return map;
  }
  static std::map<std::string, std::set<std::string>>& expected() {
    static std::map<std::string, std::set<std::string>> map;
    return map;
  }
  static const Checked& get(const char* variant, std::int32_t type) { return checked().at(key(variant, type)); }

  // The text of one generated function, up to the next function.
  static std::string function(const Checked& c, const std::string& name) {
    const std::size_t at = c.script.find("function " + c.prefix + name + "(");
    if (at == std::string::npos) return {};
    const std::size_t end = c.script.find("function ", at + 9);
    return c.script.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
};

TEST_F(ScriptInventory, EveryScriptParsesRunsAndHasItsFunctions) {
  for (const auto& [name, c] : checked()) {
    SCOPED_TRACE(name);
    if (c.script.empty()) continue;  // the unnamed types
    EXPECT_EQ(c.result, "ok");
    EXPECT_EQ(c.functions, expected().at(name));
  }
}

TEST_F(ScriptInventory, UnnamedTypesAreEmptyAndTypeZeroIsTheStub) {
  for (const std::int32_t type : {1, 2, 3, 4, 9}) EXPECT_EQ(get("fade-shadow", type).script, "") << type;
  const Checked& stub = get("fade-shadow", 0);
  EXPECT_EQ(stub.detected, "None");
  EXPECT_EQ(stub.functions.size(), 7u);
}

TEST_F(ScriptInventory, DetectedBrowserNamesTheFamilyMember) {
  const std::map<std::int32_t, std::string> names = {{5, "IE6DHTML"},  {11, "IE7DHTML"}, {12, "IE8DHTML"},
                                                     {13, "IE9DHTML"}, {14, "IE10DHTML"}, {6, "Moz1DHTML"},
                                                     {7, "Op7DHTML"},  {8, "Op8DHTML"},   {10, "Op9DHTML"}};
  for (const auto& [type, name] : names) EXPECT_EQ(get("defaults", type).detected, name);
}

TEST_F(ScriptInventory, StateVariablesDifferByFamily) {
  struct Case {
    std::int32_t type;
    bool pio, mozillaPositions, clearPixel, compatMode, selectHidden;
  };
  for (const Case c : {Case{5, true, false, false, true, true}, Case{14, true, false, false, true, true},
                       Case{6, false, true, false, true, false}, Case{7, false, false, true, false, true}}) {
    const std::string& s = get("defaults", c.type).script;
    SCOPED_TRACE(c.type);
    EXPECT_EQ(s.find("var qvpvPIO=") != std::string::npos, c.pio);
    EXPECT_EQ(s.find("var qvpvPL=") != std::string::npos, c.mozillaPositions);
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
      const bool pixelate = std::string(variant) == "pixelate-shadow";
      // Pixelation exists only as a filter; IE10 keeps it.
      EXPECT_EQ(s.find("filter") == std::string::npos, type == 14 && !pixelate);
      EXPECT_EQ(s.find("opacity='0'") != std::string::npos, type == 14);
    }
  }
  EXPECT_NE(get("fade-shadow", 14).script.find("s.opacity='0.06'"), std::string::npos);
  EXPECT_NE(get("fade-shadow", 5).script.find("alpha(opacity=6)"), std::string::npos);
}

TEST_F(ScriptInventory, LaterInternetExplorersWithXhtmlResetTheClipWithFourValues) {
  for (const std::int32_t type : {5, 11, 12, 13, 14}) {
    const bool four = type >= 12;
    EXPECT_EQ(get("scroll", type).script.find("'rect(auto,auto,auto,auto)'") != std::string::npos, four) << type;
    EXPECT_EQ(get("scroll", type).script.find("'rect(auto)'") != std::string::npos, !four) << type;
  }
}

TEST_F(ScriptInventory, ShowTimerAboveFiftyDelaysSubGroups) {
  for (const std::int32_t type : {5, 6, 7}) {
    EXPECT_EQ(function(get("show-timer-50", type), "ST").find("setTimeout"), std::string::npos) << type;
    EXPECT_NE(function(get("show-timer-51", type), "ST").find("setTimeout"), std::string::npos) << type;
    EXPECT_NE(get("show-timer-51", type).script.find("var qvpvSTMS=51;"), std::string::npos) << type;
  }
}

TEST_F(ScriptInventory, HideOnMouseOutOffSuppressesTheTimedHide) {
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
  EXPECT_TRUE(get("preview", 5).script.starts_with("\r\n<!--\r\nvar qvpvDetectedBrowser='IE6DHTML';"));
  EXPECT_TRUE(get("design", 5).script.starts_with("\r\n<!--\r\n// Quorvel Pivora for ASP - IE6 thru 10 DHTML Script"));
  EXPECT_TRUE(get("compile", 6).script.starts_with("\r\n<!--\r\n// Quorvel Pivora Studio - Moz1 DHTML Script"));
  EXPECT_TRUE(get("compile", 6).script.ends_with("}\r\n//-->\r\n"));
}

TEST_F(ScriptInventory, MozillaAndOperaCarryNoEffectsOrShadows) {
  for (const std::int32_t type : {6, 7, 8, 10}) {
    const std::string& s = get("fade-shadow", type).script;
    for (const char* name : {"FI(", "FO(", "MS(", "DiS(", "HiS(", "DeS(", "IFS(", "filter", "TS="}) {
      EXPECT_EQ(s.find(std::string("qvpv") + name), std::string::npos) << type << " " << name;
    }
  }
}

TEST_F(ScriptInventory, AnEmptyPrefixLeavesPlainNames) {
  const Checked& c = get("empty-prefix", 6);
  EXPECT_TRUE(c.functions.count("Show"));
  EXPECT_NE(c.script.find("document.getElementById('Pop'+id)"), std::string::npos);
  EXPECT_NE(c.script.find("var DetectedBrowser='Moz1DHTML';"), std::string::npos);
}

TEST_F(ScriptInventory, HandlerRegistrationPerFamily) {
  EXPECT_NE(get("handlers", 5).script.find("qvpvRegEv('onload',qvpvMenuBarInit);"), std::string::npos);
  EXPECT_NE(get("handlers", 6).script.find("window.addEventListener('load',qvpvMenuBarInit,0);"), std::string::npos);
  EXPECT_NE(get("handlers", 10).script.find("window.attachEvent('onresize',qvpvRefresh);"), std::string::npos);
  for (const std::int32_t type : {5, 6, 7}) {
    EXPECT_EQ(get("defaults", type).script.find("'load'"), std::string::npos);
    EXPECT_EQ(get("defaults", type).script.find("'onload'"), std::string::npos);
  }
}

}  // namespace
}  // namespace pivora
