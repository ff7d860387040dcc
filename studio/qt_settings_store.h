#pragma once
// The settings store on disk: an INI file (native format on Linux) in the XDG configuration folder
// ($XDG_CONFIG_HOME/<maker>/<product>.conf), group "<major>.<minor>".
#include <QSettings>

#include "studio/settings_store.h"

namespace pivora::studio {

class QtSettingsStore final : public SettingsStore {
 public:
  // `key` as "Software\\Maker\\Product"; the last two parts name the file.
  QtSettingsStore(const QString& key, const QString& versionGroup);

  std::optional<std::int32_t> readNumber(const std::string& name) const override;
  std::optional<std::string> readText(const std::string& name) const override;
  void writeNumber(const std::string& name, std::int32_t value) override;
  void writeText(const std::string& name, const std::string& value) override;

  QString fileName() const { return settings_->fileName(); }

 private:
  QString path(const std::string& name) const;
  std::unique_ptr<QSettings> settings_;
  QString group_;
};

}  // namespace pivora::studio
