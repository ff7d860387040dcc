/*
 * Runs the studio's main window. The constructor picks the edition from a marker file beside the
 * executable and loads stored settings. Initialise builds the menus, accelerators, container and
 * panes, then creates and checks the model before handing the file argument to the document layer.
 * The panes that createPanes makes are kept in sites_, indexed by Pane, and relayout places them
 * all from the computed layout whenever the size, splitter, divider or caption buttons change.
 * Commands from menus, accelerators, toolbars and the tree's own keys all pass through OnCommand,
 * and KeyRouter, installed on the application, sees keys before any pane.
 */
#include "studio/studio_app.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QWebEngineView>

#include "studio/command_line.h"
#include "studio/commands.h"
#include "studio/document/studio_documents.h"
#include "studio/focus_ring.h"
#include "studio/grid/grid_view.h"
#include "studio/grid/value_pickers.h"
#include "studio/image_strips.h"
#include "studio/model_tree.h"
#include "studio/project_paths.h"
#include "studio/qt_settings_store.h"
#include "studio/tree_edit/tree_edit_commands.h"
#include "studio/tree_edit/tree_widget_nodes.h"
#include "ui/caption_pane.h"
#include "ui/container.h"
#include "ui/control_site.h"
#include "ui/status_pane.h"

namespace pivora::studio {

namespace {

// Identity handed to AppFrame. Its shortName also prefixes both clipboard format names and labels
// the tree's root node, and its settingsKey and versionText open the settings store.
const ui::FrameIdentity kIdentity{QStringLiteral("Quorvel Pivora Studio"), QStringLiteral("Pivora"),
                                  QStringLiteral("Software\\Quorvel\\ZUDevazo"), 6, 0};
// Caption of every message box raised by fail().
constexpr const char* kStartupFailure = "Startup Failure";
// createModel refuses a model whose reported major, minor and build do not compare equal to these
// three numbers.
constexpr QVPivora::Version kExpectedModel{6, 0, 100};

// The .NET edition's marker: the executable's name with the extension "dll".
QString editionMarker(const QString& executable) {
  const QFileInfo info(executable);
  // With no suffix the extension is appended, so "studio" gives "studio.dll". Otherwise the last
  // suffix is replaced in the same directory, so "/opt/a/studio.exe" gives "/opt/a/studio.dll".
  if (info.suffix().isEmpty()) return executable + QStringLiteral(".dll");
  return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".dll");
}

// Converts by pointer and explicit length, so the whole UTF-16 buffer is taken rather than
// stopping at a terminator.
QString fromWide(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The model as the container hosts it.
struct HostedModel : ui::HostedObject {
  // createModel and replaceModel both register one of these under kModelIdentifier, wrapping the
  // hosted root.
  explicit HostedModel(Ref<IUnknown> object) : object(std::move(object)) {}
  Ref<IUnknown> object;
};

}  // namespace

// Pre-translation of keyboard messages: accelerators first, then the Tab
// ring. Installed on the application so that it sees keys before any pane.
class KeyRouter : public QObject {
 public:
  explicit KeyRouter(StudioApp* studio) : studio_(studio) {}

 protected:
  // Only key presses on a widget whose top-level window is the container are examined. Other
  // events, keys in other windows, and keys arriving before a container exists pass straight
  // through.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    ui::Container* container = studio_->container();
    if (!widget || !container || widget->window() != container) return false;
    auto* key = static_cast<QKeyEvent*>(event);

    // An accelerator runs its command with a null source, as if chosen from the menu. The key is
    // then consumed, except a C, V or X key while the value edit has focus, which still reaches
    // the edit.
    if (const int command = container->TranslateKeys(*key)) {
      studio_->OnCommand(command, nullptr);
      // The value edit keeps its own cut, copy and paste.
      const bool clipboardKey = key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X;
      return !(clipboardKey && studio_->focusedPane() == Pane::PropEdit);
    }
    // Tab and Backtab, or Tab with Shift, move through the studio's own pane ring instead of Qt's
    // focus chain. The drop-down keeps Tab to itself.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      const bool backward = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
      if (studio_->focusedPane() == Pane::DropDown) return false;
      // The key is consumed even when moveFocus finds no pane to take focus.
      studio_->moveFocus(backward);
      return true;
    }
    return false;
  }

 private:
  // Not owned. The StudioApp holds this router in keyRouter_ and removes it from the application
  // in Shutdown.
  StudioApp* studio_;
};

// Only prepares state; no window exists until Initialise. The edition is decided once here, by
// whether the marker file exists on disk.
StudioApp::StudioApp(const QString& executablePath)
    : ui::AppFrame(kIdentity), executablePath_(executablePath) {
  edition_ = QFileInfo::exists(editionMarker(executablePath)) ? ui::Edition::DotNet : ui::Edition::Standard;
  // The same two names are handed to TreeEditCommands and checked in editContext, primary for
  // groups and secondary for items.
  primaryFormat_ = identity().shortName + QStringLiteral("PrimaryFormat");
  secondaryFormat_ = identity().shortName + QStringLiteral("SecondaryFormat");
  store_ = std::make_unique<QtSettingsStore>(identity().settingsKey, identity().versionText());
  // Settings are loaded with the executable's directory, which loadSettings receives as its base
  // path.
  loadSettings(*store_, edition_, QFileInfo(executablePath).absolutePath().toStdString(), settings_);
  // createModel goes through this factory instead of calling the model creator itself.
  modelFactory_ = [](IUnknown** out) { return pivora::createModel(out); };
}

StudioApp::~StudioApp() {
  // Settings are written back only if the store exists. This includes the window rectangle
  // recorded when the Close message is handled.
  if (store_) saveSettings(settings_, edition_, *store_);
}

// Null for a pane never created, such as the browser in compile mode, or after Shutdown has
// cleared sites_.
QWidget* StudioApp::paneWidget(Pane p) const {
  ui::ControlSite* site = sites_[index(p)];
  return site ? site->widget() : nullptr;
}

// Shows the startup-failure box and passes the code through, so callers can return fail(...) in a
// single step.
HRESULT StudioApp::fail(const char* text, HRESULT code) {
  showMessage(QMessageBox::Critical, QString::fromLatin1(kStartupFailure), QString::fromLatin1(text));
  return code;
}

// Order matters here. compileMode_ and javaMode_ are read only after the base frame's Initialise.
// The container must exist before the panes, rowHeight_ before the first relayout and setupPanes,
// and the model before the documents start on the file argument.
HRESULT StudioApp::Initialise(bool compileMode, bool javaMode, const QString& fileArgument) {
  if (HRESULT code = AppFrame::Initialise(compileMode, javaMode && edition_ == ui::Edition::Standard,
                                          fileArgument);
      failed(code))
    return code;
  // The standard edition shows the preview tab strip in java mode only.
  if (edition_ == ui::Edition::Standard) settings_.set(ui::Switch::ShowPrevTab, javaMode_);

  QMenuBar* menu = buildMenus();
  // Accelerator entries carry only Ctrl or no modifier.
  std::vector<ui::Accelerator> keys;
  for (const AcceleratorKey& a : accelerators())
    keys.push_back({a.key, a.ctrl ? Qt::ControlModifier : Qt::NoModifier, a.command});
  const ui::WindowRect& r = settings_.window;
  // The stored rectangle is left, top, right and bottom, while QRect wants width and height. For
  // example, left 10 and right 810 give width 800.
  auto* container = new ui::Container(this, identity().title, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                                      menu, std::move(keys));
  setContainer(container);
  // In compile mode the window is built but disabled, so it takes no input.
  container->setEnabled(!compileMode_);
  container->setWindowIcon(QIcon(stripImage(treeStrip(), 0)));

  if (HRESULT code = createPanes(); failed(code)) return code;

  boldFont_ = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  boldFont_.setWeight(QFont::Bold);
  const QFontMetrics metrics(boldFont_);
  // Row height of the bold system font, such as height 16 plus leading 2 giving 18. The layout and
  // the property list rows (this plus 3) both use it.
  rowHeight_ = metrics.height() + metrics.leading();

  relayout();
  fillRecentFiles();
  setupPanes();

  // The router is installed only after the container and panes exist, because it asks them about
  // focus on every key.
  keyRouter_ = std::make_unique<KeyRouter>(this);
  qApp->installEventFilter(keyRouter_.get());

  hostNumber_ = hostWindowNumber(fileArgument.toStdString());
  if (HRESULT code = createModel(); failed(code)) return code;

  const QString dir = QFileInfo(executablePath_).absolutePath();
  setHelpFile(edition_ == ui::Edition::DotNet ? dir + QStringLiteral("/help/QVPivora6.NET.html")
                                              : dir + QStringLiteral("/help/") +
                                                    QFileInfo(executablePath_).completeBaseName() +
                                                    QStringLiteral(".html"));
  documents_ = std::make_unique<StudioDocuments>(*this);
  // Whatever the document layer's start returns becomes Initialise's result.
  return documents_->start(fileArgument);
}

// Creates one control per kPanes entry, in table order, and records it both in sites_ and in
// panes(). The browser is a real web view adopted into a site, and it is skipped in compile mode,
// leaving its slot null. Every other pane is a subclassed control built from its table
// description. The first failure stops the loop with that entry's failure text.
HRESULT StudioApp::createPanes() {
  ui::Container* c = container();
  for (const PaneInfo& info : kPanes) {
    ui::ControlSite* site = nullptr;
    if (info.pane == Pane::Browser) {
      if (compileMode_) continue;
      auto* view = new QWebEngineView(c->clientArea());
      site = c->AdoptControl(QString::fromLatin1(kPageViewIdentifier), view, {});
      setBrowserPane(site);
    } else {
      site = c->CreateControl(QString::fromLatin1(ui::kSubclassControlId), info.description, QString(), {});
    }
    if (!site) return fail(info.failure);
    sites_[index(info.pane)] = site;
    panes().push_back(site);
  }
  return S_OK;
}

// Assumes every pane it touches was created, so it runs only after createPanes succeeded.
void StudioApp::setupPanes() {
  fillToolbar(Pane::Toolbar, applicationToolbar());
  pane(Pane::PrevCap)->as<ui::CaptionPane>()->setText(QStringLiteral("Preview"));
  fillTabs();

  pane(Pane::TreeCap)->as<ui::CaptionPane>()->setText(QStringLiteral("Objects"));
  fillToolbar(Pane::TreeBar, objectToolbar());
  // A right click on a node selects it and opens the Edit menu there.
  auto* tree = pane(Pane::TreeView)->as<QTreeWidget>();
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  // A right click makes the node current and recomputes the Edit states before the menu pops up,
  // so the menu reflects the clicked node. Clicks on empty space, or with no Edit menu found, do
  // nothing.
  QObject::connect(tree, &QTreeWidget::customContextMenuRequested, tree, [this, tree](const QPoint& at) {
    QTreeWidgetItem* item = tree->itemAt(at);
    if (!item || !editMenu_) return;
    tree->setCurrentItem(item);
    UpdateCommands();
    editMenu_->popup(tree->viewport()->mapToGlobal(at));
  });
  // The hooks give the current model and ask whether to delete. The answer is always yes when the
  // confirm switch is off or no documents exist, and focus returns to the tree after the question.
  // After an edit, the third hook marks the project dirty and refreshes the preview.
  treeEdit_ = std::make_unique<TreeEditCommands>(
      *tree, primaryFormat_, secondaryFormat_,
      TreeEditCommands::Hooks{[this] { return pivora_.get(); },
                              [this] {
                                if (!settings_.on(ui::Switch::ConfirmDelete) || !documents_) return true;
                                const bool yes = documents_->ask(kConfirmDeleteQuestion, false) == Answer::Yes;
                                pane(Pane::TreeView)->widget()->setFocus();
                                return yes;
                              },
                              [this] {
                                if (documents_) documents_->markDirty();
                                RefreshView();
                              }});
  pane(Pane::PropCap)->as<ui::CaptionPane>()->setText(QStringLiteral("Properties"));

  auto* propTabs = pane(Pane::PropTab)->as<QTabBar>();
  propTabs->addTab(QStringLiteral("Alphabetic"));
  propTabs->addTab(QStringLiteral("Categorized"));
  // Tab 1 is Categorized, so a non-zero categorized setting selects it.
  propTabs->setCurrentIndex(settings_.categorized ? 1 : 0);
  for (Pane p : {Pane::PrevTab, Pane::PropTab})
    pane(p)->widget()->setStyleSheet(QStringLiteral("QTabBar::tab { width: 96px; height: 18px; }"));

  auto* list = pane(Pane::PropList)->as<QListWidget>();
  list->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(rowHeight_ + 3));
  // The drop-down starts hidden.
  pane(Pane::DropDown)->widget()->hide();
  auto* desc = pane(Pane::DescEdit)->as<QTextEdit>();
  QPalette palette = desc->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
  desc->setPalette(palette);

  grid::GridHooks hooks;
  hooks.objectOf = [](QTreeWidgetItem* node) { return nodeObject(node); };
  // The double cast goes through IDispatch so the model yields one unambiguous IUnknown pointer.
  hooks.root = [this] { return static_cast<IUnknown*>(static_cast<IDispatch*>(pivora_.get())); };
  // A committed Caption also renames the current tree node. Tree signals are blocked during the
  // rename so it is not seen as a label edit. Any commit marks the project dirty and refreshes the
  // preview.
  hooks.committed = [this, tree](const grid::PropertyRow& row) {
    if (row.name == u"Caption" && tree->currentItem()) {
      const QSignalBlocker block(tree);
      tree->currentItem()->setText(0, fromWide(row.value));
    }
    if (documents_) documents_->markDirty();
    RefreshView();
  };
  hooks.rejected = [this](const QString& name) { ReportInvalidValue(name); };
  grid::PickerHooks pickers;
  pickers.projectFile = [this] {
    return documents_ ? QString::fromStdString(documents_->document().fileName()) : QString();
  };
  pickers.localSetting = [this](grid::LocalRoot root) {
    WideText path;
    // Without the internal interface the path stays empty and an empty string is returned.
    if (internal_) root == grid::LocalRoot::Images ? internal_->get_LocalImagePath(&path) : internal_->get_LocalUrlRootPath(&path);
    return fromWide(path.str());
  };
  pickers.patterns = [this](grid::LocalRoot root) {
    return QString::fromStdString(root == grid::LocalRoot::Images ? settings_.imageFiles : settings_.urlFiles);
  };
  pickers.message = [this](QMessageBox::Icon icon, const QString& text) { showMessage(icon, identity().title, text); };
  // The lambda keeps its own ValuePickers, built over the container with the picker hooks moved
  // in.
  hooks.pick = [picker = grid::ValuePickers(container(), std::move(pickers))](const grid::PropertyRow& row,
                                                                                const QPoint& cell) mutable {
    return picker.pick(row, cell);
  };
  grid_ = std::make_unique<grid::GridView>(
      grid::GridWidgets{propTabs, list, pane(Pane::PropEdit)->as<QLineEdit>(), pane(Pane::DropDown)->as<QComboBox>(), desc},
      settings_, std::move(hooks));
  // From here on the grid shows whatever node becomes current in the tree.
  grid_->followTree(tree);
}

// In the .NET edition four tabs are added, and the stored language picks one: 3 gives tab 1, 4
// gives tab 2, 6 gives tab 3, and anything else gives Display. The standard edition adds two tabs
// in java mode only, with 5 picking tab 1. Otherwise the strip stays empty and nothing is
// selected. onNotify maps tabs back the opposite way.
void StudioApp::fillTabs() {
  auto* tabs = pane(Pane::PrevTab)->as<QTabBar>();
  int selected = 0;
  if (edition_ == ui::Edition::DotNet) {
    for (const char* text : {"Display", "  C#", "VB.NET", "C++/CLI"}) tabs->addTab(QString::fromLatin1(text));
    selected = settings_.language == 3 ? 1 : settings_.language == 4 ? 2 : settings_.language == 6 ? 3 : 0;
  } else if (javaMode_) {
    for (const char* text : {"Display", " Java"}) tabs->addTab(QString::fromLatin1(text));
    selected = settings_.language == 5 ? 1 : 0;
  }
  if (tabs->count()) tabs->setCurrentIndex(selected);
}

// Each button's id goes into its action's data and into toolActions_, so UpdateCommands can grey
// it by id. Hovering shows the command's description in the status bar. Separator entries are not
// stored.
void StudioApp::fillToolbar(Pane p, std::span<const ToolButton> buttons) {
  auto* bar = pane(p)->as<QToolBar>();
  for (const ToolButton& b : buttons) {
    if (b.id == kSeparator) {
      bar->addSeparator();
      continue;
    }
    QAction* action = bar->addAction(toolbarIcon(b.image), QString::fromLatin1(b.tooltip.data(), b.tooltip.size()));
    action->setToolTip(action->text());
    action->setData(b.id);
    QObject::connect(action, &QAction::hovered, bar, [this, id = b.id] { showCommandDescription(id); });
    toolActions_[b.id] = action;
  }
}

// The Edit and File menus are found by their exact table titles. If a title no longer matches,
// editMenu_ stays null and the tree's right-click menu silently does nothing.
QMenuBar* StudioApp::buildMenus() {
  auto* bar = new QMenuBar;
  for (const Menu& m : mainMenu()) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(m.title.data(), m.title.size()));
    // A menu title shows no description.
    QObject::connect(menu->menuAction(), &QAction::hovered, menu, [this] { showCommandDescription(0); });
    if (m.title == "&Edit") editMenu_ = menu;
    if (m.title == "&File") fileMenu_ = menu;
    for (const MenuEntry& e : m.entries) {
      if (e.id == kSeparator) {
        menu->addSeparator();
        continue;
      }
      if (e.id == kRecentFiles) {
        // The recent-files placeholder becomes one hidden action for each id from kRecentFirst to
        // kRecentLast, and fillRecentFiles gives them text later.
        for (int id = cmd::kRecentFirst; id <= cmd::kRecentLast; ++id) {
          QAction* recent = menu->addAction(QString());
          recent->setData(id);
          recent->setVisible(false);
          menuActions_[id] = recent;
        }
        continue;
      }
      QAction* action = menu->addAction(QString::fromLatin1(e.text.data(), e.text.size()));
      action->setData(e.id);
      menuActions_[e.id] = action;
    }
    // Separators carry no data, so hovering one passes 0, the same as a menu title.
    for (QAction* action : menu->actions())
      QObject::connect(action, &QAction::hovered, menu,
                       [this, action] { showCommandDescription(action->data().toInt()); });
    // A menu choice reaches OnCommand with a null source, so it counts as a menu or accelerator
    // command.
    QObject::connect(menu, &QMenu::triggered, menu,
                     [this](QAction* action) { OnCommand(action->data().toInt(), nullptr); });
  }
  return bar;
}

// Entry i is shown as "&(i+1) path", so the first file can be chosen with 1. An empty name hides
// its action. The loop assumes kRecentFileCount ids exist from kRecentFirst on.
void StudioApp::fillRecentFiles() {
  for (int i = 0; i < ui::kRecentFileCount; ++i) {
    QAction* action = menuActions_[cmd::kRecentFirst + i];
    const std::string& file = settings_.recentFiles[static_cast<std::size_t>(i)];
    action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(file)));
    action->setVisible(!file.empty());
  }
}

void StudioApp::showCommandDescription(int id) {
  const std::string_view text = commandDescription(id);
  const QString status = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  SetStatusText(nullptr, &status);
}

// Each step must succeed in turn. The factory must return a non-null root, which is hosted at
// once. Then the public and internal interfaces are queried, and the internal version must match
// kExpectedModel. Only then is design mode switched on.
HRESULT StudioApp::createModel() {
  Ref<IUnknown> root;
  if (failed(modelFactory_(root.put())) || !root) return fail("Could not create studio object");
  hosted_ = root;
  container()->HostObject(QString::fromLatin1(kModelIdentifier), std::make_unique<HostedModel>(root));

  void* out = nullptr;
  if (failed(root->QueryInterface(IID_IQVPivora, &out)) || !out) return fail("Could not get pivora interface");
  // The queried pointer is an IDispatch and is cast down to QVPivora before the reference is
  // adopted.
  pivora_ = Ref<QVPivora>::adopt(static_cast<QVPivora*>(static_cast<IDispatch*>(out)));
  internal_ = queryInterface<IQVPivoraInternal>(root.get(), IID_IQVPivoraInternal);
  if (!internal_) return fail("Could not get internal interface");

  QVPivora::Version version;
  if (failed(internal_->GetVersion(&version.major, &version.minor, &version.build)) ||
      !(version == kExpectedModel))
    return fail("Incorrect pivora version detected");
  internal_->SetDesignMode(1);
  return S_OK;
}

// Rebuilds the whole tree from the model with tree signals blocked, so clearing and refilling send
// no selection notices. The root is expanded and made current, then the grid shows it. With no
// model the tree is left empty.
void StudioApp::fillTree() {
  auto* tree = pane(Pane::TreeView)->as<QTreeWidget>();
  const QSignalBlocker block(tree);
  tree->clear();
  if (!pivora_) return;
  const TreeNode top = buildModelTree(*pivora_, identity().shortName.toStdU16String());
  QTreeWidgetItem* rootItem = makeTreeItem(top, NodeKind::Root);
  tree->addTopLevelItem(rootItem);
  rootItem->setExpanded(true);
  tree->setCurrentItem(rootItem);
  if (grid_) grid_->showCurrentNode();
}

// The old model is released and unhosted first, then the three references are installed and the
// new root is hosted under the same identifier.
void StudioApp::replaceModel(Ref<IUnknown> hosted, Ref<QVPivora> root, Ref<IQVPivoraInternal> internal) {
  releaseModel();
  hosted_ = std::move(hosted);
  pivora_ = std::move(root);
  internal_ = std::move(internal);
  if (container()) container()->HostObject(QString::fromLatin1(kModelIdentifier), std::make_unique<HostedModel>(hosted_));
}

// The internal and public references are dropped before the hosted root. The root is unhosted only
// while a container exists.
void StudioApp::releaseModel() {
  internal_.reset();
  pivora_.reset();
  hosted_.reset();
  if (container()) container()->UnhostObject(QString::fromLatin1(kModelIdentifier));
}

// The grid and documents go first, because their hooks call back into this object and the model.
// The router is removed from the application before it is destroyed, and clearing sites_ makes
// paneWidget return null afterwards.
void StudioApp::Shutdown() {
  grid_.reset();
  documents_.reset();
  releaseModel();
  if (keyRouter_) qApp->removeEventFilter(keyRouter_.get());
  keyRouter_.reset();
  sites_.fill(nullptr);
  AppFrame::Shutdown();
}

void StudioApp::ReportInvalidValue(const QString& name) {
  showMessage(QMessageBox::Critical, identity().title,
              QString::fromStdU16String(grid::invalidValueMessage(name.toStdU16String())));
}

// The model as its IDispatch pointer, or null when none is held.
void* StudioApp::GetModel() { return static_cast<IDispatch*>(pivora_.get()); }

// The node's object pointer and kind are read from its item data roles. Only group and item nodes
// can be renamed; any other kind just refreshes and reports false.
bool StudioApp::OnLabelEdited(void* node, const QString& text) {
  auto* item = static_cast<QTreeWidgetItem*>(node);
  if (!item) return false;
  auto* object = reinterpret_cast<IDispatch*>(item->data(0, kObjectRole).value<quintptr>());
  const NodeKind kind = static_cast<NodeKind>(item->data(0, kKindRole).toInt());
  auto* group = kind == NodeKind::Group ? static_cast<QVPivoraGroup*>(object) : nullptr;
  auto* menuItem = kind == NodeKind::Item ? static_cast<QVPivoraItem*>(object) : nullptr;
  if (!group && !menuItem) {
    RefreshView();
    return false;
  }
  if (text.isEmpty()) {
    // A cleared label is a cancelled edit: the node keeps its caption.
    const Text& caption = group ? group->values().Caption : menuItem->values().Caption;
    const QSignalBlocker block(item->treeWidget());
    item->setText(0, fromWide(caption.toWide().str()));
    return false;
  }
  const WideText caption(text.toStdU16String());
  // The model decides whether the caption is accepted. Only success marks the project dirty, but
  // the view refreshes either way, and the result goes back to the caller.
  const HRESULT code = group ? group->put_Caption(caption) : menuItem->put_Caption(caption);
  if (succeeded(code) && documents_) documents_->markDirty();
  RefreshView();
  return succeeded(code);
}

QString StudioApp::GetProductId() {
  return edition_ == ui::Edition::DotNet ? QStringLiteral("qvpvn5") : QStringLiteral("qvpvs5");
}

// The schema file expands QV_SETTING once per project setting, in file order. The first
// record.paths.size() values fill paths and the rest fill fileNames, so with three path slots the
// fourth setting lands in fileNames[0]. ApplySettings reads them back in this same order.
void StudioApp::GetSettings(ui::SettingsRecord& record) {
  AppFrame::GetSettings(record);
  record.pageMask = ui::kPageGeneral | ui::kPageImages | ui::kPageUrls | ui::kPageCompile;
  if (!internal_) return;
  std::size_t i = 0, j = 0;
  WideText value;
#define QV_SETTING(Name, Default)                                  \
  internal_->get_##Name(&value);                                   \
  if (i < record.paths.size())                                     \
    record.paths[i++] = value.toUtf8();                            \
  else                                                             \
    record.fileNames[j++] = value.toUtf8();
#include "model/schema/project_settings.def"
#undef QV_SETTING
}

// A record with the General page applies the switches, but ShowPrevTab is forced back to java mode
// in the standard edition. Any other record writes the project settings back in the
// path-then-file-name order of GetSettings, with paths passed through storedProjectPath. The base
// frame always receives an empty record.
void StudioApp::ApplySettings(const ui::SettingsRecord& record) {
  if (record.pageMask & ui::kPageGeneral) {
    settings_.switches = record.switches;
    if (edition_ == ui::Edition::Standard) settings_.set(ui::Switch::ShowPrevTab, javaMode_);
    relayout();
    // The grid refreshes after relayout so its rows are redrawn in their new boxes.
    if (grid_) grid_->showCurrentNode();  // applicability and marks follow the switches
  } else if (internal_) {
    std::size_t i = 0, j = 0;
#define QV_SETTING(Name, Default)                                                                      \
  internal_->put_##Name(WideText::fromUtf8(i < record.paths.size() ? storedProjectPath(record.paths[i++]) \
                                                                   : record.fileNames[j++]));
#include "model/schema/project_settings.def"
#undef QV_SETTING
    if (documents_) documents_->markDirty();
  }
  AppFrame::ApplySettings(ui::SettingsRecord{});
}

// A null or unknown site maps to StatusBar, which OnCommand then treats as an OtherChild source.
Pane StudioApp::paneOf(const ui::ControlSite* site) const {
  for (const PaneInfo& info : kPanes)
    if (sites_[index(info.pane)] == site) return info.pane;
  return Pane::StatusBar;
}

// Checks run in order: the source, then the Edit enable state, then committing a pending grid
// value for document commands. After that the id is offered to the documents, the tree editing,
// the two local commands and finally the base frame. The first taker ends the search.
void StudioApp::OnCommand(int id, ui::ControlSite* source) {
  CommandSource from = CommandSource::MenuOrAccelerator;
  if (source) {
    const Pane p = paneOf(source);
    from = p == Pane::Toolbar   ? CommandSource::ApplicationToolbar
           : p == Pane::TreeBar ? CommandSource::ObjectToolbar
                                : CommandSource::OtherChild;
  }
  if (!isCommandSource(from)) return;
  // A greyed Edit command does nothing, however it was reached.
  if (!states_.enabled(id)) return;
  // A value still being typed in the grid belongs to the project before it
  // is saved, compiled or left.
  const bool documentCommand = id <= cmd::kExit || id == cmd::kCompile;
  if (documentCommand && grid_ && !grid_->commitPending()) return;
  if (documents_ && documents_->onCommand(id)) return;
  // A tree edit changes the selection or clipboard, so the Edit states are recomputed.
  if (treeEdit_ && treeEdit_->run(id)) {
    UpdateCommands();
    return;
  }
  switch (id) {
    case cmd::kExit:
      if (container()) container()->close();
      return;
    case cmd::kRename: {
      auto* tree = pane(Pane::TreeView)->as<QTreeWidget>();
      // Starts inline editing; the finished text comes back as a LabelEdited notice.
      if (QTreeWidgetItem* item = tree->currentItem()) tree->editItem(item);
      return;
    }
    default: break;
  }
  AppFrame::OnCommand(id, source);
}

// Describes the tree's current node for editCommandStates. A node is a root group when its parent
// has no parent. A root group's sibling count leaves out the kFixedNodeCount fixed children of the
// root, while the root itself counts as one. With no tree or no selection, most fields keep their
// defaults.
EditContext StudioApp::editContext() const {
  EditContext c;
  auto* tree = sites_[index(Pane::TreeView)] ? pane(Pane::TreeView)->as<QTreeWidget>() : nullptr;
  if (!tree) return c;
  c.treeFocused = tree->hasFocus();
  QTreeWidgetItem* item = tree->currentItem();
  c.hasSelection = item != nullptr;
  if (item) {
    c.node.kind = static_cast<NodeKind>(item->data(0, kKindRole).toInt());
    QTreeWidgetItem* parent = item->parent();
    c.node.rootGroup = parent && !parent->parent();
    c.node.hasNestedGroup = c.node.kind == NodeKind::Item && item->childCount() > 0;
    c.node.index = parent ? parent->indexOfChild(item) : 0;
    c.node.siblingCount = !parent ? 1 : c.node.rootGroup ? parent->childCount() - kFixedNodeCount : parent->childCount();
  }
  // Clipboard flags only say whether a group or item format is present, not whether the data is
  // usable.
  if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
    c.clipboardHasGroup = data->hasFormat(primaryFormat_);
    c.clipboardHasItem = data->hasFormat(secondaryFormat_);
  }
  return c;
}

// Recomputes every Edit state, then greys the menu and toolbar actions for each id from kCut to
// kRename. OnCommand and OnKeyDown consult the same states_, which stay as they are until this
// runs again.
void StudioApp::UpdateCommands() {
  states_ = editCommandStates(editContext());
  for (int id = cmd::kCut; id <= cmd::kRename; ++id) {
    const bool on = states_.enabled(id);
    if (QAction* a = menuAction(id)) a->setEnabled(on);
    if (QAction* a = toolAction(id)) a->setEnabled(on);
  }
  AppFrame::UpdateCommands();
}

void StudioApp::RefreshView() {
  if (documents_) documents_->refreshPreview();
  AppFrame::RefreshView();
}

// Null for an id that has no menu action.
QAction* StudioApp::menuAction(int id) const {
  auto it = menuActions_.find(id);
  return it == menuActions_.end() ? nullptr : it->second.data();
}

QAction* StudioApp::toolAction(int id) const {
  auto it = toolActions_.find(id);
  return it == toolActions_.end() ? nullptr : it->second.data();
}

// The first pane in kPanes whose widget is the focus widget or contains it. Nothing is returned
// when no widget has focus or focus lies outside every pane.
std::optional<Pane> StudioApp::focusedPane() const {
  const QWidget* focus = QApplication::focusWidget();
  for (const PaneInfo& info : kPanes) {
    const QWidget* w = paneWidget(info.pane);
    if (w && focus && (focus == w || w->isAncestorOf(focus))) return info.pane;
  }
  return std::nullopt;
}

// Walks the ring at most kPaneCount steps from the focused pane, so a ring with no usable pane
// ends instead of looping. Returns false when the ring gives no next pane.
bool StudioApp::moveFocus(bool backward) {
  std::optional<Pane> from = focusedPane();
  // A pane that is hidden or absent (no page view when compiling) is passed by.
  for (std::size_t step = 0; step < kPaneCount; ++step) {
    const std::optional<Pane> next = nextInFocusRing(from, backward);
    if (!next) return false;
    QWidget* w = paneWidget(*next);
    if (w && w->isVisible() && w->isEnabled()) {
      w->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return true;
    }
    from = next;
  }
  return false;
}

void StudioApp::OnKeyDown(ui::ControlSite* source, int& key, Qt::KeyboardModifiers modifiers) {
  if (paneOf(source) != Pane::TreeView) return;
  // The tree's own keys send their command only while its menu entry is
  // available, and are swallowed then.
  const int command = treeKeyCommand(key, static_cast<int>(modifiers));
  // Keys with no tree command, or whose command is disabled, are left to the tree.
  if (!command || !states_.enabled(command)) return;
  key = 0;
  OnCommand(command, nullptr);
}

// Returns -1 unless focus is in the property list, value edit or description, and also when no row
// is current.
int StudioApp::focusedHelpContext() const {
  const std::optional<Pane> focus = focusedPane();
  if (focus != Pane::PropList && focus != Pane::PropEdit && focus != Pane::DescEdit) return -1;
  auto* list = pane(Pane::PropList)->as<QListWidget>();
  const QListWidgetItem* row = list ? list->currentItem() : nullptr;
  // The grid keeps each property row's help context on its row; a category
  // header has none.
  const QVariant context = row ? row->data(Qt::UserRole + 1) : QVariant();
  return context.isValid() ? context.toInt() : -1;
}

// Does nothing before a container exists. Each existing site gets its pane's box from
// computeLayout, then the status parts and each caption's buttons are rebuilt. A button's action
// indexes the glyph table, so the action order must match Left, Right, Up, Down. The grid's editor
// is placed last, since its row may have moved.
void StudioApp::relayout() {
  ui::Container* c = container();
  if (!c) return;
  const QSize size = c->clientArea()->size();
  layout_ = computeLayout({size.width(), size.height(), rowHeight_, &settings_});
  for (const PaneInfo& info : kPanes) {
    ui::ControlSite* site = sites_[index(info.pane)];
    if (!site) continue;
    const Box& b = layout_[info.pane];
    site->setRect(QRect(b.left, b.top, b.width(), b.height()));
  }
  if (auto* status = sites_[index(Pane::StatusBar)] ? pane(Pane::StatusBar)->as<ui::StatusPane>() : nullptr)
    status->setParts({layout_.statusParts.begin(), layout_.statusParts.end()});
  for (Pane p : {Pane::PrevCap, Pane::TreeCap, Pane::PropCap}) {
    auto* caption = sites_[index(p)] ? pane(p)->as<ui::CaptionPane>() : nullptr;
    if (!caption) continue;
    std::vector<ui::CaptionButton> buttons;
    for (const CaptionButtonBox& b : layout_.captionButtons) {
      if (b.caption != p) continue;
      static constexpr ui::GlyphKind kGlyphs[] = {ui::GlyphKind::Left, ui::GlyphKind::Right, ui::GlyphKind::Up,
                                                  ui::GlyphKind::Down};
      buttons.push_back({QRect(b.box.left, b.box.top, b.box.width(), b.box.height()),
                         kGlyphs[static_cast<int>(b.action)]});
    }
    caption->setButtons(std::move(buttons));
  }
  if (grid_) grid_->placeEditor();
}

// Close is refused while the grid holds an uncommitted value or the documents decline. Otherwise
// the normal geometry is stored with right and bottom plus one, since QRect's edges are inclusive:
// x 10 with width 800 has right 809 and is stored as 810. Compile mode keeps the old rectangle.
// Paint is left to default handling.
bool StudioApp::OnWindowMessage(ui::WindowMessage& message) {
  using ui::MessageKind;
  switch (message.kind) {
    case MessageKind::Size: relayout(); return true;
    case MessageKind::Close: {
      if ((grid_ && !grid_->commitPending()) || (documents_ && !documents_->close())) {
        message.accepted = false;
        return true;
      }
      const QRect r = container()->normalGeometry();
      if (r.isValid() && !compileMode_) settings_.window = {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
      return true;
    }
    case MessageKind::MouseMove:
    case MessageKind::MouseDown:
    case MessageKind::MouseUp:
    case MessageKind::CancelMode: onMouse(message); return true;
    case MessageKind::Notify: onNotify(message); return true;
    case MessageKind::Paint: return false;
  }
  return false;
}

// A mouse press inside the splitter or divider zone starts a drag, and release or cancel ends it.
// Each move during a drag stores the pointer as a percentage of the client width or height and
// relayouts at once. The cursor then shows the zone under the pointer or the drag in progress.
void StudioApp::onMouse(ui::WindowMessage& m) {
  QWidget* client = container()->clientArea();
  const QPoint p = m.position;
  switch (m.kind) {
    case ui::MessageKind::MouseDown:
      if (layout_.splitterZone.contains(p.x(), p.y())) drag_ = Drag::Splitter;
      else if (layout_.dividerZone.contains(p.x(), p.y())) drag_ = Drag::Divider;
      return;
    case ui::MessageKind::MouseUp:
    case ui::MessageKind::CancelMode: drag_ = Drag::None; return;
    default: break;
  }
  if (drag_ == Drag::Splitter) {
    settings_.splitterPercent = percentOf(p.x(), client->width());
    relayout();
  } else if (drag_ == Drag::Divider) {
    settings_.dividerPercent = percentOf(p.y(), client->height());
    relayout();
  }
  if (drag_ == Drag::Splitter || layout_.splitterZone.contains(p.x(), p.y()))
    client->setCursor(Qt::SizeHorCursor);
  else if (drag_ == Drag::Divider || layout_.dividerZone.contains(p.x(), p.y()))
    client->setCursor(Qt::SizeVerCursor);
  else
    client->setCursor(Qt::ArrowCursor);
  // Moving off the toolbars takes their description away.
  auto* status = pane(Pane::StatusBar)->as<ui::StatusPane>();
  // Any move clears the status text unless it reads exactly "Done".
  if (status && status->text(0) != QLatin1String("Done")) status->setText(0, QString());
}

void StudioApp::onNotify(ui::WindowMessage& m) {
  const Pane from = paneOf(m.source);
  switch (m.code) {
    // A child's command carries its source site, so OnCommand can tell the toolbars apart.
    case ui::NotifyCode::Command: OnCommand(m.value.toInt(), m.source); break;
    case ui::NotifyCode::ButtonClicked: {
      // The value is the button's index among this caption's boxes, in layout order. For example,
      // 1 picks the second box whose caption is this pane.
      int n = m.value.toInt();
      for (const CaptionButtonBox& b : layout_.captionButtons)
        if (b.caption == from && n-- == 0) {
          applyCaptionAction(b.action, settings_);
          relayout();
          break;
        }
      break;
    }
    case ui::NotifyCode::TabChanged:
      // Tab 1 is Categorized; any other tab is Alphabetic.
      if (from == Pane::PropTab) settings_.categorized = m.value.toInt() == 1 ? 1 : 0;
      if (from == Pane::PrevTab) {
        static constexpr int kDotNetLanguages[] = {0, 3, 4, 6};
        // The tab is clamped to 0..3. The .NET edition maps tabs 0 to 3 to languages 0, 3, 4 and
        // 6. Other editions give 5 for tab 1 and 0 otherwise, matching fillTabs.
        const int tab = std::clamp(m.value.toInt(), 0, 3);
        settings_.language = edition_ == ui::Edition::DotNet ? kDotNetLanguages[tab] : tab == 1 ? 5 : 0;
        RefreshView();
      }
      break;
    case ui::NotifyCode::SelectionChanged:
    case ui::NotifyCode::FocusIn:
    case ui::NotifyCode::FocusOut:
      // Selection and focus changes in the tree change which Edit commands apply.
      if (from == Pane::TreeView) UpdateCommands();
      break;
    case ui::NotifyCode::LabelEdited:
      if (from == Pane::TreeView) {
        auto* tree = pane(Pane::TreeView)->as<QTreeWidget>();
        // The edit is taken to belong to the tree's current item.
        OnLabelEdited(tree->currentItem(), m.value.toString());
      }
      break;
    default: break;
  }
}

}  // namespace pivora::studio
