#pragma once
// The application settings the frame holds while the program runs: the
// fifteen option switches, the layout values, the window rectangle, the
// recent files and the file-type lists, with their stored names and
// defaults. Plain data: loading and storing them is the studio's business.
#include <array>
#include <cstdint>
#include <string>

namespace pivora::ui {

enum class Switch {
  StandardLayout,
  ShowToolBar,
  ShowPaneCaps,
  ShowPrevTab,
  ShowDescPrev,
  ShowTreeBar,
  ShowPropTab,
  ShowDescEdit,
  ShowStatusBar,
  HighlightCode,
  BoldNonDefault,
  DisableNonApplicable,
  MarkRecentlyAdded,
  ConfirmDelete,
  CompileMessage,
};
inline constexpr std::size_t kSwitchCount = 15;

// Stored names, in the order of Switch.
inline constexpr std::array<const char*, kSwitchCount> kSwitchNames = {
    "StandardLayout", "ShowToolBar",       "ShowPaneCaps",         "ShowPrevTab",
    "ShowDescPrev",   "ShowTreeBar",       "ShowPropTab",          "ShowDescEdit",
    "ShowStatusBar",  "HighlightCode",     "BoldNonDefault",       "DisableNonApplicable",
    "MarkRecentlyAdded", "ConfirmDelete",  "CompileMessage"};

enum class Edition { Standard, DotNet };

struct WindowRect {
  std::int32_t left = 25;
  std::int32_t top = 25;
  std::int32_t right = 615;
  std::int32_t bottom = 455;
  bool valid() const { return right > left && bottom > top; }
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

inline constexpr int kRecentFileCount = 4;

struct AppSettings {
  std::array<bool, kSwitchCount> switches = {true, true, true, true, true, true, true, true,
                                             true, true, true, true, true, true, true};
  // Code language of the preview tab strip: 0 display, 3 C#, 4 VB.NET,
  // 5 Java, 6 C++/CLI.
  std::int32_t language = 0;
  std::int32_t categorized = 0;
  std::uint32_t collapsed = 0;
  // Kept as real numbers while the program runs; stored rounded.
  double splitterPercent = 46;
  double splitterRestore = 46;
  double dividerPercent = 43;
  double dividerRestore = 43;
  WindowRect window;
  std::string recentPath;
  std::array<std::string, kRecentFileCount> recentFiles;
  std::string browserColor;
  std::string imageFiles = "*.gif;*.jpg;*.jpeg;*.png";
  std::string urlFiles = "*.htm;*.html;*.shtml;*.asp;*.aspx;*.jsp;*.cfm;*.php;*.nsf";

  bool on(Switch s) const { return switches[static_cast<std::size_t>(s)]; }
  void set(Switch s, bool value) { switches[static_cast<std::size_t>(s)] = value; }
};

// Pages of the option dialogs in a settings record's page mask.
enum SettingsPage : std::uint32_t {
  kPageGeneral = 1u << 0,
  kPageImages = 1u << 1,
  kPageUrls = 1u << 2,
  kPageCompile = 1u << 3,
};
inline constexpr int kProjectPathCount = 5;
inline constexpr int kScriptFileCount = 12;

// What the studio and its option dialogs pass between them.
struct SettingsRecord {
  std::uint32_t pageMask = 0;
  int firstPage = 0;
  std::string title;
  std::string shortName;
  Edition edition = Edition::Standard;
  std::array<bool, kSwitchCount> switches{};
  // Local image, server image, local URL root, local compile, server include.
  std::array<std::string, kProjectPathCount> paths;
  // Loader, snippets, then the ten per-browser script files.
  std::array<std::string, kScriptFileCount> fileNames;
};

}  // namespace pivora::ui
