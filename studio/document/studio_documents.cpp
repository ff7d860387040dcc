/*
 * Implements DocumentHost over the studio's main window and owns the ProjectDocument. It turns the
 * File and Compile commands into document calls and rebuilds the preview page or code view on
 * request. Messages, questions and file dialogs become Qt dialogs unless a test sink is set. start
 * resolves the command-line argument, adopts the start-up model, attaches a host link when a host
 * number was given, builds the recent-file menu and then starts the document.
 */
#include "studio/document/studio_documents.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QTabBar>
#include <QTimer>
#include <QWebEngineView>
#include <cstdio>

#include "studio/command_line.h"
#include "studio/commands.h"
#include "studio/document/compile_command.h"
#include "studio/document/recent_files.h"
#include "studio/host/host_link.h"
#include "studio/studio_app.h"
#include "ui/container.h"
#include "ui/control_site.h"
#include "ui/status_pane.h"

namespace pivora::studio {

namespace {

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Description (pattern)" entries for a Qt file dialog.
QString dialogFilters(const std::vector<FileFilter>& filters) {
  QStringList list;
  // Only descriptions go to Qt, which reads the pattern from the parentheses in each one.
  for (const FileFilter& f : filters) list << toQString(f.description);
  return list.join(QStringLiteral(";;"));
}

ProjectDocument::Options documentOptions(const StudioApp& app) {
  ProjectDocument::Options options;
  // Read once, at construction.
  options.dotNetEdition = app.edition() == ui::Edition::DotNet;
  options.compileMode = app.compileMode();
  options.executablePath = QCoreApplication::applicationFilePath().toStdString();
  options.appTitle = app.identity().title.toStdString();
  return options;
}

}  // namespace

// One stderr line per message, with line breaks turned into spaces: caption "X" and text "a\r\nb"
// give "X: a b". Flushed so the line is out at once.
void writeMessageLine(QMessageBox::Icon, const QString& caption, const QString& text) {
  QString line = caption + QStringLiteral(": ") + text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
  std::fflush(stderr);
}

StudioDocuments::StudioDocuments(StudioApp& app)
    : app_(app), document_(*this, documentOptions(app), [](IUnknown** out) { return createModel(out); }) {}

StudioDocuments::~StudioDocuments() {
  preview_.remove();
  codeView_.remove();
}

ModelRefs StudioDocuments::currentModel() const {
  ModelRefs model;
  // Wraps the model the app already holds and returns empty refs when there is none; hosted is the
  // same object reached through IDispatch.
  model.root = Ref<QVPivora>(app_.model());
  if (!model.root) return model;
  model.hosted = Ref<IUnknown>(static_cast<IDispatch*>(model.root.get()));
  model.internal = queryInterface<IQVPivoraInternal>(model.root.get(), IID_IQVPivoraInternal);
  return model;
}

HRESULT StudioDocuments::start(const QString& fileArgument) {
  std::string path;
  // Returns E_FAIL without any message.
  if (failed(resolveProjectArgument(fileArgument.toStdString(), QDir::currentPath().toStdString(), path)))
    return E_FAIL;  // silently: the argument cannot name a file
  document_.adoptModel(currentModel());
  if (const std::optional<std::uint32_t> host = app_.hostNumber()) {
    const auto window = static_cast<std::uint32_t>(QCoreApplication::applicationPid());
    // The link's close callback routes to hostRequestsClose; if attach fails, the document runs
    // without a host.
    if (auto link = HostLink::attach(*host, window, [this] { document_.hostRequestsClose(); }))
      document_.attachHost(std::move(link));
  }
  // The menu is built from the stored list first, so the file opened by start() is then added on
  // top.
  recentFilesChanged(recentFiles());
  return document_.start(withSlashes(path));
}

bool StudioDocuments::onCommand(int id) {
  switch (id) {
    case cmd::kNew: document_.newDocument(); return true;
    case cmd::kOpen: document_.openDocument(); return true;
    case cmd::kSave: document_.save(); return true;
    case cmd::kSaveAs: document_.saveAs(); return true;
    case cmd::kCompile: compile(); return true;
    default:
      // Commands kRecentFirst to kRecentLast map to slots 0 upward.
      if (id >= cmd::kRecentFirst && id <= cmd::kRecentLast) {
        document_.openRecent(id - cmd::kRecentFirst);
        return true;
      }
      return false;
  }
}

void StudioDocuments::compile() {
  CompileCommandOptions options;
  options.unattended = app_.compileMode();
  options.compileMessage = app_.settings().on(ui::Switch::CompileMessage);
  options.editProjectSettings = [this] { app_.OnCommand(cmd::kProjectSettings, nullptr); };
  // The result is kept in lastCompile_.
  lastCompile_ = runCompileCommand(document_, *this, options);
}

bool StudioDocuments::close() { return document_.close(); }

void StudioDocuments::refreshPreview() {
  const ModelRefs& model = document_.model();
  auto* view = qobject_cast<QWebEngineView*>(app_.GetBrowser());
  // Nothing would show the page without a page view (the unattended compile).
  if (!view || !model.root || !model.internal) return;
  PreviewRequest request;
  request.projectFile = document_.fileName();
  request.executablePath = QCoreApplication::applicationFilePath().toStdString();
  request.appTitle = app_.identity().title.toStdString();
  request.bodyColor = app_.settings().browserColor;
  // With no configured color, the palette's Base color is used: (255,255,255) gives "#ffffff".
  if (request.bodyColor.empty()) {
    const QColor window = QApplication::palette().color(QPalette::Base);
    request.bodyColor = QString::asprintf("#%.2x%.2x%.2x", window.red(), window.green(), window.blue()).toStdString();
  }
  request.showDescription = app_.settings().on(ui::Switch::ShowDescPrev);
  const CodeLanguage* language = chosenCodeLanguage();
  // With a code language chosen, codeView_ writes the generated code; otherwise preview_ writes
  // the menu page.
  const bool written =
      language ? codeView_.write(*model.root, {request.projectFile, request.executablePath, request.appTitle, *language,
                                               app_.settings().on(ui::Switch::HighlightCode)})
               : preview_.write(*model.root, *model.internal, request);
  if (!written) {
    showMessage(MessageKind::Error, "Error writing to temporary html file");
    return;
  }
  setWaitCursor(true);
  view->load(QUrl::fromLocalFile(QString::fromStdString(language ? codeView_.path() : preview_.path())));
  setWaitCursor(false);
}

const CodeLanguage* StudioDocuments::chosenCodeLanguage() const {
  auto* tabs = app_.pane(Pane::PrevTab)->as<QTabBar>();
  // Tab 0 is the preview; any other tab shows code, as long as the setting names a language.
  if (!tabs || tabs->currentIndex() <= 0) return nullptr;
  return codeLanguageFromSetting(app_.settings().language);
}

void StudioDocuments::showMessage(MessageKind kind, std::string_view text) {
  const QMessageBox::Icon icon = kind == MessageKind::Error     ? QMessageBox::Critical
                                 : kind == MessageKind::Warning ? QMessageBox::Warning
                                                                : QMessageBox::Information;
  app_.showMessage(icon, app_.identity().title, toQString(text));
}

Answer StudioDocuments::ask(std::string_view text, bool withCancel) {
  // When a sink is set it answers in place of the dialog.
  if (questionSink_) return questionSink_(text, withCancel);
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Warning, app_.identity().title, toQString(text), buttons, app_.container());
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Closing the box any other way gives Cancel when it was offered, and No otherwise.
    default: return withCancel ? Answer::Cancel : Answer::No;
  }
}

std::optional<std::string> StudioDocuments::chooseFileToOpen(const std::vector<FileFilter>& filters) {
  if (openSink_) return openSink_();
  QFileDialog dialog(app_.container(), QStringLiteral("Open"), QString(), dialogFilters(filters));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("pvs"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<SaveChoice> StudioDocuments::chooseFileToSave(const std::string& initialName,
                                                            const std::vector<FileFilter>& filters) {
  if (saveSink_) return saveSink_(initialName);
  QFileDialog dialog(app_.container(), QStringLiteral("Save As"), QString(), dialogFilters(filters));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pvs"));
  dialog.selectFile(QString::fromStdString(initialName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The index is the position of the chosen filter in the same list given to the dialog; -1 when
  // it is not found.
  const QStringList names = dialogFilters(filters).split(QStringLiteral(";;"));
  return SaveChoice{dialog.selectedFiles().first().toStdString(),
                    static_cast<int>(names.indexOf(dialog.selectedNameFilter()))};
}

void StudioDocuments::setTitle(const std::string& title) {
  if (app_.container()) app_.container()->setWindowTitle(QString::fromStdString(title));
}

void StudioDocuments::setStatusPart(int part, const std::string& text) {
  ui::ControlSite* site = app_.pane(Pane::StatusBar);
  auto* status = site ? site->as<ui::StatusPane>() : nullptr;
  if (!status) return;
  status->setText(part, QString::fromStdString(text));
  status->repaint();  // seen before a long synchronous step such as the compile
}

void StudioDocuments::setWaitCursor(bool on) {
  // Qt stacks override cursors, so each true must be matched by one false.
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void StudioDocuments::installModel(const ModelRefs& model) { app_.replaceModel(model.hosted, model.root, model.internal); }

// The grid keeps its value when its edit loses the focus.
void StudioDocuments::commitPendingEdit() { focusTree(); }

void StudioDocuments::focusTree() {
  if (QWidget* tree = app_.paneWidget(Pane::TreeView)) tree->setFocus();
}

void StudioDocuments::rebuildViews() {
  // The value editor is hidden before the tree is refilled from the model.
  if (QWidget* dropDown = app_.paneWidget(Pane::DropDown)) dropDown->hide();
  app_.fillTree();
  app_.UpdateCommands();
}

void StudioDocuments::recentFilesChanged(const RecentFiles& files) {
  QAction* exit = app_.menuAction(cmd::kExit);
  QMenu* menu = nullptr;
  // The File menu is taken as the QMenu that holds Exit.
  if (exit)
    for (QObject* owner : exit->associatedObjects())
      if ((menu = qobject_cast<QMenu*>(owner))) break;
  if (!menu) return;
  // Everything between Save As and Exit goes; the recent entries and a
  // separator before Exit come back.
  const QList<QAction*> actions = menu->actions();
  // From position 4 on, everything except Exit is deleted, including the old separator before
  // Exit.
  for (qsizetype i = kRecentMenuPosition; i < actions.size(); ++i)
    if (actions[i] != exit) delete actions[i];
  for (const FileMenuEntry& entry : recentFileMenuEntries(files)) {
    QAction* action = entry.id == 0 ? new QAction(menu) : new QAction(QString::fromStdString(entry.text), menu);
    action->setSeparator(entry.id == 0);
    // The id in the data maps a triggered entry back to commands 5 to 8.
    action->setData(entry.id);
    menu->insertAction(exit, action);
  }
  // With an empty list, only this separator comes back.
  menu->insertSeparator(exit);
}

RecentFiles& StudioDocuments::recentFiles() { return app_.settings().recentFiles; }

void StudioDocuments::deletePreviewPage() {
  preview_.remove();
  codeView_.remove();
}

void StudioDocuments::postCloseRequest() {
  // A zero-delay timer runs the close after the current handler has returned.
  if (ui::Container* window = app_.container()) QTimer::singleShot(0, window, [window] { window->close(); });
}

}  // namespace pivora::studio
