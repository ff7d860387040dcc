/*
 * Maps a grid row's kind to the dialog its button opens and turns the dialog's answer into the
 * text for the edit box. Any hook left empty is filled in here with a standard Qt dialog parented
 * to `parent`, so tests can replace each dialog separately. Folder rows get the chosen folder as
 * it is, file rows only the file's name, image and URL rows the path below the project's local
 * folder, and colour rows whatever the shared picker returns. An empty dialog result always
 * becomes no value.
 */
#include "studio/grid/value_pickers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include "studio/grid/color_picker.h"

namespace pivora::studio::grid {

namespace {

// The explicit length lets views that are not null-terminated convert correctly.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

ValuePickers::ValuePickers(QWidget* parent, PickerHooks hooks) : hooks_(std::move(hooks)) {
  if (!hooks_.chooseFolder)
    hooks_.chooseFolder = [parent](const QString& title) { return QFileDialog::getExistingDirectory(parent, title); };
  if (!hooks_.chooseFile)
    hooks_.chooseFile = [parent](const QString& title, const QString& folder, const QString& filter) {
      return QFileDialog::getOpenFileName(parent, title, folder, filter);
    };
  if (!hooks_.chooseColor) {
    // One picker for the whole run, shown and hidden as needed.
    QPointer<ColorPicker> picker = new ColorPicker(parent);
    hooks_.chooseColor = [picker](const QString& value, const QPoint& cell) -> std::optional<QString> {
      return picker ? picker->pick(value, cell) : std::nullopt;
    };
  }
}

std::optional<QString> ValuePickers::pick(const PropertyRow& row, const QPoint& cell) {
  switch (row.kind) {
    case kPath: {
      const QString folder = hooks_.chooseFolder(QStringLiteral("Select path:"));
      if (folder.isEmpty()) return std::nullopt;
      return folder;
    }
    case kFile: {
      // Each UTF-16 unit becomes one char, which keeps ASCII property names intact for the filter
      // lookup.
      const std::string name(row.name.begin(), row.name.end());
      const QString file = hooks_.chooseFile(QStringLiteral("Browse"), QString(), q(fileBrowserFilter(name)));
      if (file.isEmpty()) return std::nullopt;
      // The folder part is dropped: only the file's name goes into the edit box.
      return QFileInfo(file).fileName();
    }
    case kImage: return browseBelow(LocalRoot::Images);
    case kUrl: return browseBelow(LocalRoot::Urls);
    case kColor: return hooks_.chooseColor(QString::fromStdU16String(row.value), cell);
    // Text, list, header and not-applicable rows have no browser here.
    default: return std::nullopt;
  }
}

std::optional<QString> ValuePickers::browseBelow(LocalRoot root) {
  const QString project = hooks_.projectFile ? hooks_.projectFile() : QString();
  // The local folders are resolved against the project file, so an unsaved project gets a warning
  // and no dialog.
  if (project.isEmpty()) {
    if (hooks_.message) hooks_.message(QMessageBox::Warning, q(kSaveProjectFirst));
    return std::nullopt;
  }
  const QString setting = hooks_.localSetting ? hooks_.localSetting(root) : QString();
  const std::optional<std::string> local = localBrowsePath(setting.toStdString(), project.toStdString());
  // When no local folder comes out of the setting and the project, nothing is returned and no
  // message is shown.
  if (!local) return std::nullopt;
  const QString patterns = hooks_.patterns ? hooks_.patterns(root) : QString();
  const QString file = hooks_.chooseFile(QStringLiteral("Browse"), QString::fromStdString(*local),
                                         q(localRootFilter(root, patterns.toStdString())));
  if (file.isEmpty()) return std::nullopt;
  // The chosen file must lie below the local folder; only the part below it is returned, otherwise
  // an error is shown.
  const std::optional<std::string> below = pathBelow(*local, file.toStdString());
  if (!below) {
    if (hooks_.message) hooks_.message(QMessageBox::Critical, q(notBelowMessage(root)));
    return std::nullopt;
  }
  return QString::fromStdString(*below);
}

}  // namespace pivora::studio::grid
