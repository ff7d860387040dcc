#pragma once
// The browsers a grid row's button opens: a folder browser for paths, a file
// browser for sounds and tray icons, and the image and URL browsers that
// work below the project's local folders. Each gives the text for the edit
// box, or nothing when cancelled or refused.
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "studio/grid/browse_paths.h"
#include "studio/grid/property_row.h"

class QWidget;

namespace pivora::studio::grid {

struct PickerHooks {
  // The project's file, empty while it has never been saved.
  std::function<QString()> projectFile;
  // The local image path or local URL root path setting of the project.
  std::function<QString(LocalRoot)> localSetting;
  // The file patterns of the images or URLs ("*.gif;*.jpg").
  std::function<QString(LocalRoot)> patterns;
  std::function<void(QMessageBox::Icon, const QString&)> message;
  // The dialogs; tests replace them. Empty results mean cancelled.
  std::function<QString(const QString& title)> chooseFolder;
  std::function<QString(const QString& title, const QString& folder, const QString& filter)> chooseFile;
  // The colour picker opened beside the value cell (global top-left).
  std::function<std::optional<QString>(const QString& value, const QPoint& cell)> chooseColor;
};

class ValuePickers {
 public:
  // Hooks left empty use the standard dialogs with `parent`.
  ValuePickers(QWidget* parent, PickerHooks hooks);
  std::optional<QString> pick(const PropertyRow& row, const QPoint& cell);

 private:
  std::optional<QString> browseBelow(LocalRoot root);

  PickerHooks hooks_;
};

}  // namespace pivora::studio::grid
