#pragma once
// Loading and storing the application settings through a store of named
// 32-bit numbers and texts. A value that is missing or cannot be read keeps
// its default; a value that cannot be written is lost; nothing is reported.
#include <cstdint>
#include <optional>
#include <string>

#include "ui/app_settings.h"

namespace pivora::studio {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::int32_t> readNumber(const std::string& name) const = 0;
  virtual std::optional<std::string> readText(const std::string& name) const = 0;
  virtual void writeNumber(const std::string& name, std::int32_t value) = 0;
  virtual void writeText(const std::string& name, const std::string& value) = 0;
};

// `executableDirectory` is the default of RecentPath. The preview switch and
// the code language belong to the .NET edition only.
void loadSettings(const SettingsStore& store, ui::Edition edition,
                  const std::string& executableDirectory, ui::AppSettings& settings);
void saveSettings(const ui::AppSettings& settings, ui::Edition edition, SettingsStore& store);

// The stored name of recent file `index` (0 to 3): "RecentFile1" to "RecentFile4".
std::string recentFileName(int index);

}  // namespace pivora::studio
