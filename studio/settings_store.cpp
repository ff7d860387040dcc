/*
 * Moves AppSettings to and from a SettingsStore under fixed names. loadSettings overwrites a field
 * only when the store gives a usable value, so the defaults the caller set survive missing
 * entries; saveSettings writes the same fields back. ShowPrevTab and Language are stored only in
 * the .NET edition. Percentages are doubles in memory but 32-bit integers in the store, rounded on
 * save.
 */
#include "studio/settings_store.h"

#include <cmath>

namespace pivora::studio {
namespace {

using ui::AppSettings;
using ui::Switch;

// Longest text each value holds, terminating zero included.
constexpr std::size_t kPathText = 260;
constexpr std::size_t kShortText = 256;

// The switches that only the .NET edition reads and writes.
bool storedInEdition(Switch s, ui::Edition edition) {
  // Returns true for any switch except ShowPrevTab, which counts only in the .NET edition.
  return s != Switch::ShowPrevTab || edition == ui::Edition::DotNet;
}

void readText(const SettingsStore& store, const std::string& name, std::size_t limit, std::string& out) {
  // A text of `limit` characters or more is ignored and `out` keeps its value: with kPathText 260,
  // a 259-character path is accepted and a 260-character one is not.
  if (auto text = store.readText(name); text && text->size() < limit) out = *text;
}

void readPercent(const SettingsStore& store, const char* name, double& out) {
  // The stored integer becomes the percent as it is, so a saved 33 reads back as 33.0.
  if (auto number = store.readNumber(name)) out = *number;
}

// std::lround rounds halves away from zero: 33.5 becomes 34 and -0.5 becomes -1.
std::int32_t rounded(double percent) { return static_cast<std::int32_t>(std::lround(percent)); }

}  // namespace

std::string recentFileName(int index) { return "RecentFile" + std::to_string(index + 1); }

void loadSettings(const SettingsStore& store, ui::Edition edition,
                  const std::string& executableDirectory, AppSettings& s) {
  for (std::size_t i = 0; i < ui::kSwitchCount; ++i) {
    if (!storedInEdition(static_cast<Switch>(i), edition)) continue;
    // Any nonzero stored number turns the switch on, not only 1.
    if (auto number = store.readNumber(ui::kSwitchNames[i])) s.switches[i] = *number != 0;
  }
  // This runs after the loop, so the standard edition starts with ShowPrevTab off whatever default
  // the caller gave.
  if (edition == ui::Edition::Standard) s.set(Switch::ShowPrevTab, false);
  if (edition == ui::Edition::DotNet)
    if (auto number = store.readNumber("Language")) s.language = *number;
  if (auto number = store.readNumber("Categorized")) s.categorized = *number;
  if (auto number = store.readNumber("Collapsed")) s.collapsed = static_cast<std::uint32_t>(*number);
  readPercent(store, "SplitterPercent", s.splitterPercent);
  readPercent(store, "SplitterRestore", s.splitterRestore);
  readPercent(store, "DividerPercent", s.dividerPercent);
  readPercent(store, "DividerRestore", s.dividerRestore);

  // The sides are gathered in a copy, so the window changes only when the combined rectangle
  // passes valid(); otherwise the previous rectangle stays whole.
  ui::WindowRect rect = s.window;
  if (auto n = store.readNumber("ContainerLeft")) rect.left = *n;
  if (auto n = store.readNumber("ContainerTop")) rect.top = *n;
  if (auto n = store.readNumber("ContainerRight")) rect.right = *n;
  if (auto n = store.readNumber("ContainerBottom")) rect.bottom = *n;
  // A rectangle without area would open an invisible window.
  if (rect.valid()) s.window = rect;

  // The program's folder is set first, and a stored RecentPath that is short enough replaces it.
  s.recentPath = executableDirectory;
  readText(store, "RecentPath", kPathText, s.recentPath);
  for (int i = 0; i < ui::kRecentFileCount; ++i)
    readText(store, recentFileName(i), kPathText, s.recentFiles[static_cast<std::size_t>(i)]);
  readText(store, "BrowserColor", kShortText, s.browserColor);
  readText(store, "ImageFiles", kShortText, s.imageFiles);
  readText(store, "URLFiles", kShortText, s.urlFiles);
}

void saveSettings(const AppSettings& s, ui::Edition edition, SettingsStore& store) {
  for (std::size_t i = 0; i < ui::kSwitchCount; ++i)
    if (storedInEdition(static_cast<Switch>(i), edition))
      store.writeNumber(ui::kSwitchNames[i], s.switches[i] ? 1 : 0);
  // Java (5) is a mode of the standard edition and never stored.
  if (edition == ui::Edition::DotNet) store.writeNumber("Language", s.language);
  store.writeNumber("Categorized", s.categorized);
  // Collapsed is unsigned in memory: values above 2147483647 are stored as negative numbers, and
  // the cast back on load restores the same bits.
  store.writeNumber("Collapsed", static_cast<std::int32_t>(s.collapsed));
  // Rounding here means a loaded percent always has no fraction, even when the window had one
  // before saving.
  store.writeNumber("SplitterPercent", rounded(s.splitterPercent));
  store.writeNumber("SplitterRestore", rounded(s.splitterRestore));
  store.writeNumber("DividerPercent", rounded(s.dividerPercent));
  store.writeNumber("DividerRestore", rounded(s.dividerRestore));
  store.writeNumber("ContainerLeft", s.window.left);
  store.writeNumber("ContainerTop", s.window.top);
  store.writeNumber("ContainerRight", s.window.right);
  store.writeNumber("ContainerBottom", s.window.bottom);
  store.writeText("RecentPath", s.recentPath);
  for (int i = 0; i < ui::kRecentFileCount; ++i)
    store.writeText(recentFileName(i), s.recentFiles[static_cast<std::size_t>(i)]);
  store.writeText("BrowserColor", s.browserColor);
  store.writeText("ImageFiles", s.imageFiles);
  store.writeText("URLFiles", s.urlFiles);
}

}  // namespace pivora::studio
