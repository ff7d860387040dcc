/*
 * Adapts QSettings to the SettingsStore interface. The constructor takes the file's maker and
 * product names from a backslash-separated key, and every read and write goes through path(),
 * which puts the version group in front of the name. Values kept under different groups therefore
 * stay apart in the same file.
 */
#include "studio/qt_settings_store.h"

namespace pivora::studio {

QtSettingsStore::QtSettingsStore(const QString& key, const QString& versionGroup) : group_(versionGroup) {
  const QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  // For "Software\\Maker\\Product" the maker is the second-to-last part and the product the last;
  // a key with one part leaves the maker empty.
  const QString maker = parts.size() >= 2 ? parts[parts.size() - 2] : QString();
  const QString product = parts.isEmpty() ? QString() : parts.back();
  settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, maker, product);
}

QString QtSettingsStore::path(const std::string& name) const {
  // A name such as "Categorized" becomes "<group>/Categorized", so QSettings files it inside the
  // version group.
  return group_ + QLatin1Char('/') + QString::fromStdString(name);
}

std::optional<std::int32_t> QtSettingsStore::readNumber(const std::string& name) const {
  const QVariant value = settings_->value(path(name));
  bool ok = false;
  const int number = value.toInt(&ok);
  // A missing value and one that does not convert to an integer both read as absent, so the caller
  // keeps its default.
  if (!value.isValid() || !ok) return std::nullopt;
  return number;
}

std::optional<std::string> QtSettingsStore::readText(const std::string& name) const {
  const QVariant value = settings_->value(path(name));
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

void QtSettingsStore::writeNumber(const std::string& name, std::int32_t value) {
  settings_->setValue(path(name), value);
}

void QtSettingsStore::writeText(const std::string& name, const std::string& value) {
  settings_->setValue(path(name), QString::fromStdString(value));
}

}  // namespace pivora::studio
