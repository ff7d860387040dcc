// The studio as a person meets it: a real main window (offscreen), real
// panes, the real model.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QWebEngineView>

#include "model/objects/process_settings.h"
#include "studio/studio_app.h"
#include "ui/caption_pane.h"
#include "ui/container.h"
#include "ui/control_site.h"
#include "ui/status_pane.h"

namespace pivora::studio {
namespace {

// One message box the studio tried to show, recorded by the sink installed in make instead of
// opening a dialog.
struct Shown {
  QMessageBox::Icon icon;
  QString caption;
  QString text;
};

// A model whose internal interface reports another build.
class OtherBuildInternal final : public IQVPivoraInternal {
 public:
  // Forwards each call to the wrapped real interface, except GetVersion and its own reference
  // counting.
  explicit OtherBuildInternal(Ref<IQVPivoraInternal> real) : real_(std::move(real)) {}
  // QueryInterface returns the real object's interfaces, so only code that holds this wrapper sees
  // the other build.
  HRESULT QueryInterface(const Guid& iid, void** out) override { return real_->QueryInterface(iid, out); }
  // Keeps its own count, separate from the wrapped object, starting at one for the creator's
  // reference, and deletes itself when the count reaches zero.
  std::uint32_t AddRef() override { return ++refs_; }
  std::uint32_t Release() override {
    if (--refs_) return refs_;
    delete this;
    return 0;
  }
  // Reports build 99, which start-up rejects with the version message checked in the start-up
  // failure test.
  HRESULT GetVersion(std::int16_t* major, std::int16_t* minor, std::int16_t* build) override {
    *major = 6, *minor = 0, *build = 99;
    return S_OK;
  }
  HRESULT GetFileVersion(std::int16_t* a, std::int16_t* b, std::int16_t* c) override {
    return real_->GetFileVersion(a, b, c);
  }
  HRESULT SetPreviewMode(std::int32_t on) override { return real_->SetPreviewMode(on); }
  HRESULT SetDesignMode(std::int32_t on) override { return real_->SetDesignMode(on); }
  HRESULT SetCompileMode(std::int32_t on) override { return real_->SetCompileMode(on); }
// For each entry in the project settings schema file, this expands into a getter and a setter that
// pass straight to the real interface, so every setting is covered without listing them by hand.
#define QV_SETTING(Name, Default)                                                   \
  HRESULT get_##Name(WideText* out) override { return real_->get_##Name(out); }    \
  HRESULT put_##Name(const WideText& value) override { return real_->put_##Name(value); }
#include "model/schema/project_settings.def"
#undef QV_SETTING

 private:
  std::uint32_t refs_ = 1;
  Ref<IQVPivoraInternal> real_;
};

// Model handed out by a test factory. It creates a real model and swaps in OtherBuildInternal only
// when the internal interface is requested; every other interface comes from the real model.
class OtherBuildModel final : public IUnknown {
 public:
  OtherBuildModel() { createModel(real_.put()); }
  HRESULT QueryInterface(const Guid& iid, void** out) override {
    if (iid != IID_IQVPivoraInternal) return real_->QueryInterface(iid, out);
    *out = static_cast<IQVPivoraInternal*>(
        new OtherBuildInternal(queryInterface<IQVPivoraInternal>(real_.get(), IID_IQVPivoraInternal)));
    return S_OK;
  }
  std::uint32_t AddRef() override { return ++refs_; }
  std::uint32_t Release() override {
    if (--refs_) return refs_;
    delete this;
    return 0;
  }

 private:
  std::uint32_t refs_ = 1;
  Ref<IUnknown> real_;
};

class StudioWindow : public ::testing::Test {
 protected:
  // Each test gets a new studio built for this test program's own path, which has no ".dll" beside
  // it. The settings are then reset, because make loads whatever a previous studio saved.
  void SetUp() override {
    make(QCoreApplication::applicationFilePath());
    // Start from the defaults whatever an earlier test left in the settings file.
    studio->settings() = ui::AppSettings{};
  }
  void TearDown() override { finish(); }

  void make(const QString& executable) {
    studio = new StudioApp(executable);
    // Message boxes and opened addresses are appended to the fixture's vectors instead of being
    // shown, so tests can assert on them.
    studio->setMessageSink([this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
      messages.push_back({icon, caption, text});
    });
    studio->setUrlOpener([this](const QUrl& url) { urls.push_back(url); });
  }
  void finish() {
    if (!studio) return;
    // Shutdown runs before Release. A null studio makes this return at once, so a test may finish
    // early and TearDown can still call it afterwards.
    studio->Shutdown();
    studio->Release();
    studio = nullptr;
  }
  // Passes compile mode, java mode and an optional project argument to Initialise. Only a
  // successful interactive start sizes the container to 800 by 600, shows it, and waits until it
  // is exposed, so that focus and key clicks work. A compile-mode start leaves the container
  // hidden.
  HRESULT start(bool compile = false, bool java = false, const QString& file = {}) {
    const HRESULT code = studio->Initialise(compile, java, file);
    if (succeeded(code) && !compile) {
      studio->container()->resize(800, 600);
      studio->container()->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(studio->container()));
    }
    return code;
  }
  template <class W>
  W* pane(Pane p) {
    // Returns null when the studio has no site for the pane, as with the browser in compile mode.
    return studio->pane(p) ? studio->pane(p)->as<W>() : nullptr;
  }
  // Text of the status bar's first part.
  QString status() { return pane<ui::StatusPane>(Pane::StatusBar)->text(0); }
  QStringList tabs(Pane p) {
    QStringList out;
    for (int i = 0; i < pane<QTabBar>(p)->count(); ++i) out << pane<QTabBar>(p)->tabText(i);
    return out;
  }
  // Replaces whatever groups the project has.
  void addGroups(std::initializer_list<const char16_t*> captions) {
    // The groups collection is cleared first, so indexes in the tree start at the captions given.
    // fillTree then rebuilds the tree pane from the model.
    ASSERT_EQ(studio->model()->groups()->Clear(), S_OK);
    for (const char16_t* caption : captions) {
      Ref<QVPivoraGroup> group;
      ASSERT_EQ(studio->model()->groups()->Add(Variant(), group.put()), S_OK);
      group->put_Caption(WideText(caption));
    }
    studio->fillTree();
  }

  StudioApp* studio = nullptr;
  std::vector<Shown> messages;
  std::vector<QUrl> urls;
};

TEST_F(StudioWindow, StartUpBuildsEveryPaneInOrderWithItsRoleAndCaption) {
  ASSERT_EQ(start(), S_OK);
  const std::vector<ui::ControlSite*>& sites = studio->container()->sites();
  // There is one site per kPanes row, in the same order, and each site carries that row's
  // description number.
  ASSERT_EQ(sites.size(), kPaneCount);
  for (std::size_t i = 0; i < kPaneCount; ++i) {
    EXPECT_EQ(sites[i], studio->pane(kPanes[i].pane)) << i;
    EXPECT_EQ(sites[i]->descriptionNumber(), kPanes[i].description) << i;
  }
  EXPECT_NE(pane<QToolBar>(Pane::Toolbar), nullptr);
  EXPECT_NE(pane<QTabBar>(Pane::PrevTab), nullptr);
  EXPECT_NE(pane<QWebEngineView>(Pane::Browser), nullptr);
  EXPECT_NE(pane<QTreeWidget>(Pane::TreeView), nullptr);
  EXPECT_NE(pane<QListWidget>(Pane::PropList), nullptr);
  EXPECT_NE(pane<QLineEdit>(Pane::PropEdit), nullptr);
  EXPECT_TRUE(pane<QTextEdit>(Pane::DescEdit)->isReadOnly());
  EXPECT_FALSE(pane<QWidget>(Pane::DropDown)->isVisible());
  EXPECT_EQ(pane<ui::CaptionPane>(Pane::PrevCap)->text(), "Preview");
  EXPECT_EQ(pane<ui::CaptionPane>(Pane::TreeCap)->text(), "Objects");
  EXPECT_EQ(pane<ui::CaptionPane>(Pane::PropCap)->text(), "Properties");
  EXPECT_EQ(tabs(Pane::PropTab), (QStringList{"Alphabetic", "Categorized"}));
  EXPECT_TRUE(tabs(Pane::PrevTab).isEmpty());  // standard edition, no java mode
  EXPECT_EQ(pane<ui::StatusPane>(Pane::StatusBar)->parts(), (std::vector<int>{560, 672, 784}));
  EXPECT_EQ(studio->container()->windowTitle(), "Untitled - Quorvel Pivora Studio");
  // An interactive start turns on design mode in the global generation switches.
  EXPECT_TRUE(generationSwitches().designMode);
  EXPECT_EQ(studio->GetProductId(), "qvpvs5");
  EXPECT_EQ(studio->primaryFormat(), "PivoraPrimaryFormat");
  EXPECT_EQ(studio->secondaryFormat(), "PivoraSecondaryFormat");
  EXPECT_TRUE(messages.empty());

  QTreeWidgetItem* root = pane<QTreeWidget>(Pane::TreeView)->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->text(0), "Pivora");
  EXPECT_TRUE(root->isExpanded());
  // A new project's groups, then the three fixed nodes.
  const int groups = studio->model()->groups()->count();
  // The group count comes from the model, so this holds for whatever groups a new project starts
  // with.
  ASSERT_EQ(root->childCount(), groups + 3);
  EXPECT_EQ(root->child(groups)->text(0), "MenuBar");
  EXPECT_EQ(root->child(groups + 1)->text(0), "ButtonFont");
  EXPECT_EQ(root->child(groups + 2)->text(0), "ItemFont");
}

TEST_F(StudioWindow, CompileModeMakesNoPageViewAndADisabledWindow) {
  ASSERT_EQ(start(true), S_OK);
  // Compile mode makes no browser site, so the container holds one site fewer. It also stays
  // disabled and hidden, because start skips showing it.
  EXPECT_EQ(studio->pane(Pane::Browser), nullptr);
  EXPECT_EQ(studio->container()->sites().size(), kPaneCount - 1);
  EXPECT_FALSE(studio->container()->isEnabled());
  EXPECT_FALSE(studio->container()->isVisible());
}

TEST_F(StudioWindow, PreviewTabsPerEditionAndJavaMode) {
  ASSERT_EQ(start(false, true), S_OK);
  // Java mode in the standard edition gives two preview tabs; the leading space in " Java" is part
  // of the expected label.
  EXPECT_EQ(tabs(Pane::PrevTab), (QStringList{"Display", " Java"}));
  // The first studio is released before a second one is made for another program path.
  finish();

  // The .NET edition: a "dll" file beside the program.
  QTemporaryDir dir;
  // An empty file named like the program plus ".dll" selects the .NET edition. That edition has
  // four preview tabs, the qvpvn5 product id and its own help file.
  const QString program = dir.filePath("pivora-studio");
  QFile marker(program + ".dll");
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  make(program);
  ASSERT_EQ(start(false, true), S_OK);
  EXPECT_EQ(studio->edition(), ui::Edition::DotNet);
  EXPECT_EQ(tabs(Pane::PrevTab), (QStringList{"Display", "  C#", "VB.NET", "C++/CLI"}));
  EXPECT_EQ(studio->GetProductId(), "qvpvn5");
  EXPECT_TRUE(studio->helpFile().endsWith("/help/QVPivora6.NET.html"));
}

TEST_F(StudioWindow, TabWalksTheFocusRingBothWays) {
  ASSERT_EQ(start(false, true), S_OK);  // java mode shows the preview tab strip
  // The order Tab must visit. After Browser it wraps back to TreeView.
  const Pane ring[] = {Pane::TreeView, Pane::PropTab, Pane::PropList, Pane::PropEdit,
                       Pane::DescEdit, Pane::PrevTab, Pane::Browser};
  studio->paneWidget(Pane::TreeView)->setFocus();
  QCoreApplication::processEvents();
  // Starting on TreeView, press i lands on ring[i % 7], so the seventh press wraps round to
  // TreeView.
  for (std::size_t i = 1; i <= std::size(ring); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(studio->focusedPane(), ring[i % std::size(ring)]) << i;
  }
  // Shift+Tab walks the ring backwards: the first press from TreeView reaches Browser (ring[6])
  // and the last reaches TreeView (ring[0]).
  for (std::size_t i = std::size(ring); i > 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(studio->focusedPane(), ring[i - 1]) << i;
  }
  // From outside the ring: the tree forwards, the preview tabs backwards.
  pane<QWidget>(Pane::Toolbar)->setFocus();
  // The argument selects the direction, with false meaning forwards.
  studio->moveFocus(false);
  EXPECT_EQ(studio->focusedPane(), Pane::TreeView);
  pane<QWidget>(Pane::Toolbar)->setFocus();
  studio->moveFocus(true);
  EXPECT_EQ(studio->focusedPane(), Pane::PrevTab);
}

TEST_F(StudioWindow, TabPassesPanesThatAreHidden) {
  // Without java mode the preview tab strip is hidden. Tab from DescEdit therefore skips PrevTab
  // and lands on Browser, and Shift+Tab comes straight back.
  ASSERT_EQ(start(), S_OK);  // no preview tab strip in the standard edition
  pane<QWidget>(Pane::DescEdit)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(studio->focusedPane(), Pane::Browser);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(studio->focusedPane(), Pane::DescEdit);
}

TEST_F(StudioWindow, ClipboardKeysStillReachTheValueEdit) {
  ASSERT_EQ(start(), S_OK);
  auto* edit = pane<QLineEdit>(Pane::PropEdit);
  edit->setText("#336699");
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "#336699");
  // Another accelerator is consumed: F1 opens help at the selected
  // property's topic, the edit sees nothing.
  QTest::keyClick(edit, Qt::Key_F1);
  // The F1 address carries "context-" and a topic number in its fragment, and the edit's text is
  // unchanged because the key never reached it.
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_TRUE(urls[0].fragment().startsWith("context-"));
  EXPECT_EQ(edit->text(), "#336699");
}

TEST_F(StudioWindow, HelpOpensAPropertyTopicFromTheGrid) {
  ASSERT_EQ(start(), S_OK);
  auto* list = pane<QListWidget>(Pane::PropList);
  // A hand-made row whose UserRole + 1 data, 42, is the help topic number. F1 on the list opens
  // that topic from a local help file.
  auto* row = new QListWidgetItem("BackgroundColor", list);
  row->setData(Qt::UserRole + 1, 42);
  list->setCurrentItem(row);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_F1);
  pane<QTreeWidget>(Pane::TreeView)->setFocus();
  // F1 on the tree opens the contents topic, not a property topic.
  QTest::keyClick(pane<QWidget>(Pane::TreeView), Qt::Key_F1);
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0].fragment(), "context-42");
  EXPECT_TRUE(urls[0].isLocalFile());
  EXPECT_EQ(urls[1].fragment(), "contents");
}

TEST_F(StudioWindow, ToolbarButtonsFollowTheCommandStates) {
  ASSERT_EQ(start(), S_OK);
  addGroups({u"Products", u"Support"});
  auto* tree = pane<QTreeWidget>(Pane::TreeView);
  tree->setFocus();
  QCoreApplication::processEvents();
  // Checks that the toolbar and menu actions for a command agree, then returns the toolbar state.
  auto enabled = [&](int id) {
    EXPECT_EQ(studio->toolAction(id)->isEnabled(), studio->menuAction(id)->isEnabled()) << id;
    return studio->toolAction(id)->isEnabled();
  };
  // The root: only Insert.
  EXPECT_TRUE(enabled(cmd::kInsert));
  for (int id : {cmd::kCut, cmd::kCopy, cmd::kPaste, cmd::kDelete, cmd::kMoveUp, cmd::kMoveDown})
    EXPECT_FALSE(enabled(id)) << id;
  // The first root group: no Move Up, and nothing to paste.
  tree->setCurrentItem(tree->topLevelItem(0)->child(0));
  for (int id : {cmd::kCut, cmd::kCopy, cmd::kInsert, cmd::kDelete, cmd::kMoveDown}) EXPECT_TRUE(enabled(id)) << id;
  EXPECT_FALSE(enabled(cmd::kMoveUp));
  EXPECT_FALSE(enabled(cmd::kPaste));
  // An item on the clipboard makes Paste available on a group.
  auto* data = new QMimeData;
  // Eight zero bytes under the secondary format are enough to turn Paste on. UpdateCommands is
  // called so the states are recomputed after the clipboard changes.
  data->setData(studio->secondaryFormat(), QByteArray(8, '\0'));
  QGuiApplication::clipboard()->setMimeData(data);
  studio->UpdateCommands();
  EXPECT_TRUE(enabled(cmd::kPaste));
  // The last root group cannot go down past the fixed nodes; "MenuBar" has none.
  tree->setCurrentItem(tree->topLevelItem(0)->child(1));
  EXPECT_TRUE(enabled(cmd::kMoveUp));
  EXPECT_FALSE(enabled(cmd::kMoveDown));
  // child(2) is MenuBar, the first fixed node; the loop checks every command id from kCut through
  // kMoveDown.
  tree->setCurrentItem(tree->topLevelItem(0)->child(2));
  for (int id = cmd::kCut; id <= cmd::kMoveDown; ++id) EXPECT_FALSE(enabled(id)) << id;
  // Without the focus in the tree every Edit command is greyed.
  pane<QWidget>(Pane::PropList)->setFocus();
  QCoreApplication::processEvents();
  // A group is selected while the focus is in the property list, and every Edit command still
  // stays off.
  tree->setCurrentItem(tree->topLevelItem(0)->child(0));
  for (int id = cmd::kCut; id <= cmd::kMoveDown; ++id) EXPECT_FALSE(enabled(id)) << id;
}

TEST_F(StudioWindow, RenameEditsTheLabelIntoTheCaption) {
  ASSERT_EQ(start(), S_OK);
  addGroups({u"Products"});
  auto* tree = pane<QTreeWidget>(Pane::TreeView);
  tree->setFocus();
  QTreeWidgetItem* group = tree->topLevelItem(0)->child(0);
  tree->setCurrentItem(group);
  // F2 opens an inline editor that takes the focus, and Return commits it.
  QTest::keyClick(tree, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->setText("Catalogue");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the view commits the edit from its queue
  EXPECT_EQ(group->text(0), "Catalogue");
  // The committed label becomes the group's Caption in the model, not only the tree text.
  EXPECT_TRUE(studio->model()->groups()->at(0)->values().Caption.equals("Catalogue"));
  // An emptied label changes nothing.
  QTest::keyClick(tree, Qt::Key_F2);
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->clear();
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(group->text(0), "Catalogue");
  EXPECT_TRUE(studio->model()->groups()->at(0)->values().Caption.equals("Catalogue"));
  // "MenuBar" has no label to edit.
  tree->setCurrentItem(tree->topLevelItem(0)->child(1));
  QTest::keyClick(tree, Qt::Key_F2);
  // On MenuBar, F2 opens no editor, so the focus stays on the tree pane.
  EXPECT_EQ(studio->focusedPane(), Pane::TreeView);
}

TEST_F(StudioWindow, StatusBarDescribesHighlightedEntriesAndHotButtons) {
  ASSERT_EQ(start(), S_OK);
  // Hovering a menu or toolbar action puts its description in the status bar, and hovering a
  // submenu's own action clears it.
  studio->menuAction(cmd::kSaveAs)->hover();
  EXPECT_EQ(status(), "Saves the active project with a new name");
  auto* fileMenu = qobject_cast<QMenu*>(studio->menuAction(cmd::kNew)->parent());
  ASSERT_NE(fileMenu, nullptr);
  fileMenu->menuAction()->hover();
  EXPECT_EQ(status(), "");
  studio->toolAction(cmd::kMoveDown)->hover();
  EXPECT_EQ(status(), "Moves the selected object down");
  // A page address is never shown.
  const QString page = "file:///tmp/ZUDevazo6_0000002a.htm";
  // A page address is shown as an empty text, while a null text pointer returns E_INVALIDARG.
  EXPECT_EQ(studio->SetStatusText(nullptr, &page), S_OK);
  EXPECT_EQ(status(), "");
  EXPECT_EQ(studio->SetStatusText(nullptr, nullptr), E_INVALIDARG);
}

TEST_F(StudioWindow, CommandsComeOnlyFromMenusAcceleratorsAndToolbars) {
  ASSERT_EQ(start(), S_OK);
  // About sent with the property list as its source is ignored; the same command from the toolbar
  // pane shows one box.
  studio->OnCommand(cmd::kAbout, studio->pane(Pane::PropList));
  EXPECT_TRUE(messages.empty());
  studio->OnCommand(cmd::kAbout, studio->pane(Pane::Toolbar));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "Quorvel Pivora Studio");
  EXPECT_TRUE(messages[0].text.contains("6.0"));
  studio->OnCommand(cmd::kCheckUpdates, nullptr);
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0].path(), "/support/download/check_upgrade.asp");
  // Check for updates opens an address whose query carries the product id and build 100.
  EXPECT_EQ(urls[0].query(), "ID=qvpvs5&Build=100");
  // A greyed toolbar button does nothing: Delete with the root selected.
  const std::size_t before = studio->model()->groups()->count();
  // Triggering the greyed Delete action leaves the model's group count unchanged.
  studio->toolAction(cmd::kDelete)->trigger();
  EXPECT_EQ(studio->model()->groups()->count(), before);
}

TEST_F(StudioWindow, CaptionButtonsAndSplitterDragChangeTheLayout) {
  ASSERT_EQ(start(), S_OK);
  // Left on the preview caption collapses the splitter to 0 percent, keeps 46 as the value to
  // restore, and puts the splitter at x = 5.
  emit pane<ui::CaptionPane>(Pane::PrevCap)->buttonClicked(0);  // left triangle
  EXPECT_EQ(studio->settings().splitterPercent, 0);
  EXPECT_EQ(studio->settings().splitterRestore, 46);
  EXPECT_EQ(studio->layout().splitter, 5);
  emit pane<ui::CaptionPane>(Pane::TreeCap)->buttonClicked(0);  // right triangle restores
  EXPECT_EQ(studio->settings().splitterPercent, 46);
  // Down on the properties caption pushes the divider to 100 percent.
  emit pane<ui::CaptionPane>(Pane::PropCap)->buttonClicked(1);  // down
  EXPECT_EQ(studio->settings().dividerPercent, 100);

  QWidget* client = studio->container()->clientArea();
  const int x = studio->layout().splitter;
  // Dragging from the splitter's x to a quarter of the client width shows the horizontal resize
  // cursor. On release the splitter is set to about 25 percent, and the tree pane starts one pixel
  // right of it.
  QTest::mousePress(client, Qt::LeftButton, {}, QPoint(x, 200));
  QTest::mouseMove(client, QPoint(client->width() / 4, 200));
  EXPECT_EQ(client->cursor().shape(), Qt::SizeHorCursor);
  QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(client->width() / 4, 200));
  EXPECT_NEAR(studio->settings().splitterPercent, 25, 0.5);
  EXPECT_EQ(studio->layout()[Pane::TreeView].left, studio->layout().splitter + 1);
}

TEST_F(StudioWindow, StartUpFailuresAreReportedUnderStartupFailure) {
  // The factory hands out a model that reports build 99. Start returns E_FAIL with one critical
  // Startup Failure box.
  studio->setModelFactory([](IUnknown** out) {
    *out = new OtherBuildModel;
    return S_OK;
  });
  EXPECT_EQ(start(), E_FAIL);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "Startup Failure");
  EXPECT_EQ(messages[0].text, "Incorrect pivora version detected");
  EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
  finish();

  make(QCoreApplication::applicationFilePath());
  // A factory that fails outright makes start fail too. The message vector belongs to the fixture
  // and survives finish and make, so this becomes the second entry.
  studio->setModelFactory([](IUnknown**) { return E_OUTOFMEMORY; });
  EXPECT_TRUE(failed(start()));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "Could not create studio object");
}

TEST_F(StudioWindow, ProjectArgumentIsOpenedOrRefused) {
  QTemporaryDir dir;
  const QString file = dir.filePath("menu.pvs");
  {
    Ref<QVPivora> root = QVPivora::create();
    Ref<QVPivoraGroup> group;
    root->groups()->Add(Variant(), group.put());
    group->put_Caption(WideText(u"Products"));
    // The project, with one group named Products, is saved before the studio starts.
    ASSERT_EQ(root->SaveState(WideText::fromUtf8(file.toStdString())), S_OK);
  }
  // The path is passed wrapped in double quotes and still opens, and its name shows in the window
  // title.
  ASSERT_EQ(start(false, false, "\"" + file + "\""), S_OK);
  EXPECT_TRUE(studio->container()->windowTitle().contains("menu.pvs"));
  EXPECT_TRUE(studio->container()->windowTitle().endsWith(" - Quorvel Pivora Studio"));
  EXPECT_EQ(pane<QTreeWidget>(Pane::TreeView)->topLevelItem(0)->child(0)->text(0), "Products");
  finish();

  make(QCoreApplication::applicationFilePath());
  // A missing file is reported under the product caption and makes start fail.
  EXPECT_EQ(start(false, false, dir.filePath("missing.pvs")), E_FAIL);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Error reading from file");
  EXPECT_EQ(messages[0].caption, "Quorvel Pivora Studio");
  finish();

  make(QCoreApplication::applicationFilePath());
  // A bare "x" fails without a new box; the single message is still the one from the missing file.
  EXPECT_EQ(start(false, false, "x"), E_FAIL);  // silently
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(StudioWindow, SettingsRecordCarriesSwitchesAndProjectPaths) {
  ASSERT_EQ(start(), S_OK);
  ui::SettingsRecord record;
  // GetSettings fills the dialog record with all four page bits set, the title, the short name and
  // the names of the generated files.
  studio->GetSettings(record);
  EXPECT_EQ(record.pageMask, 0xFu);
  EXPECT_EQ(record.title, "Quorvel Pivora Studio");
  EXPECT_EQ(record.shortName, "Pivora");
  EXPECT_EQ(record.fileNames[0], "loader.js");
  EXPECT_EQ(record.fileNames[11], "fallback.js");

  // With the compile page bit set, paths[3] is applied as the model's compile path, stored as
  // "./Build".
  record.pageMask = ui::kPageCompile;
  record.paths[3] = ".\\Build\\";
  studio->ApplySettings(record);
  WideText compilePath;
  ASSERT_EQ(static_cast<QVPivora*>(static_cast<IDispatch*>(studio->GetModel()))->get_LocalCompilePath(&compilePath),
            S_OK);
  EXPECT_EQ(compilePath.toUtf8(), "./Build");

  // Applying the general page with the status bar switch off turns that switch off and gives the
  // status bar zero height in the layout.
  record.pageMask = ui::kPageGeneral;
  record.switches = ui::AppSettings{}.switches;
  record.switches[static_cast<std::size_t>(ui::Switch::ShowStatusBar)] = false;
  studio->ApplySettings(record);
  EXPECT_FALSE(studio->settings().on(ui::Switch::ShowStatusBar));
  EXPECT_EQ(studio->layout()[Pane::StatusBar].height(), 0);
}

TEST_F(StudioWindow, SettingsAreSavedWhenTheStudioGoes) {
  ASSERT_EQ(start(), S_OK);
  // Settings are written when the studio shuts down and read back when the next one is made, even
  // before start; 61.7 comes back as 62.
  studio->settings().dividerPercent = 61.7;
  studio->settings().set(ui::Switch::ShowTreeBar, false);
  finish();
  make(QCoreApplication::applicationFilePath());
  EXPECT_EQ(studio->settings().dividerPercent, 62);
  EXPECT_FALSE(studio->settings().on(ui::Switch::ShowTreeBar));
  ASSERT_EQ(start(), S_OK);
  // With ShowTreeBar off, the tree bar gets zero height once the studio starts.
  EXPECT_EQ(studio->layout()[Pane::TreeBar].height(), 0);
  // Put the defaults back for the tests after this one.
  studio->settings() = ui::AppSettings{};
}

}  // namespace
}  // namespace pivora::studio
