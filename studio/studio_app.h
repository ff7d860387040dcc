#pragma once
// StudioApp: the studio object, the one long-lived object of the process. It
// derives from the application frame, builds the main window and its panes,
// hosts the menu model, routes the keyboard and carries out the commands.
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "model/objects/internal.h"
#include "model/objects/root.h"
#include "studio/command_states.h"
#include "studio/commands.h"
#include "studio/main_layout.h"
#include "studio/panes.h"
#include "ui/app_frame.h"

class QAction;
class QMenu;
class QMenuBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace pivora::ui {
class ControlSite;
}

namespace pivora::studio::grid {
class GridView;
}

namespace pivora::studio {

class KeyRouter;
class StudioDocuments;
class TreeEditCommands;
class QtSettingsStore;

inline constexpr const char* kModelIdentifier = "Quorvel.QVPivora.6";
inline constexpr const char* kPageViewIdentifier = "Shell.Explorer";

class StudioApp final : public ui::AppFrame {
 public:
  using ModelFactory = std::function<HRESULT(IUnknown**)>;

  // Construction: identity and defaults, the edition from the marker file
  // beside `executablePath`, the two clipboard formats, the settings.
  explicit StudioApp(const QString& executablePath);

  HRESULT Initialise(bool compileMode, bool javaMode, const QString& fileArgument) override;
  void Shutdown() override;
  bool OnWindowMessage(ui::WindowMessage& message) override;
  void* GetModel() override;
  bool OnLabelEdited(void* node, const QString& text) override;
  void ReportInvalidValue(const QString& name) override;
  QString GetProductId() override;
  void GetSettings(ui::SettingsRecord& record) override;
  void ApplySettings(const ui::SettingsRecord& record) override;
  void OnCommand(int id, ui::ControlSite* source) override;
  void UpdateCommands() override;
  void RefreshView() override;
  void OnKeyDown(ui::ControlSite* source, int& key, Qt::KeyboardModifiers modifiers) override;

  // --- What tests and the process entry look at. ---
  void setModelFactory(ModelFactory factory) { modelFactory_ = std::move(factory); }
  ui::ControlSite* pane(Pane pane) const { return sites_[index(pane)]; }
  QWidget* paneWidget(Pane pane) const;
  // The pane that holds the keyboard focus, if any.
  std::optional<Pane> focusedPane() const;
  QVPivora* model() const { return pivora_.get(); }
  const QString& primaryFormat() const { return primaryFormat_; }
  const QString& secondaryFormat() const { return secondaryFormat_; }
  const MainLayout& layout() const { return layout_; }
  int rowHeight() const { return rowHeight_; }
  QAction* menuAction(int id) const;
  QAction* toolAction(int id) const;
  CommandStates commandStates() const { return states_; }
  // The installed browser's version text; this platform has no registry of
  // it, so the preview always sees "0.0.0.0" and picks its own family.
  const QString& browserVersion() const { return browserVersion_; }
  // The number a hosting program put into the file argument, if any; the
  // host link checks it against a running host.
  std::optional<std::uint32_t> hostNumber() const { return hostNumber_; }
  // The project document, its preview and the Compile command.
  StudioDocuments* documents() const { return documents_.get(); }
  // The Properties pane.
  grid::GridView* propertyGrid() const { return grid_.get(); }
  // A new or opened project's model takes the place of the current one.
  void replaceModel(Ref<IUnknown> hosted, Ref<QVPivora> root, Ref<IQVPivoraInternal> internal);
  // The Tab key: moves the focus along the ring; false when nothing moved.
  bool moveFocus(bool backward);
  // Rebuilds the Objects tree from the model.
  void fillTree();
  void relayout();

 protected:
  ~StudioApp() override;
  int focusedHelpContext() const override;

 private:
  HRESULT fail(const char* text, HRESULT code = E_FAIL);
  HRESULT createPanes();
  HRESULT createModel();
  QMenuBar* buildMenus();
  void fillToolbar(Pane pane, std::span<const ToolButton> buttons);
  void fillTabs();
  void fillRecentFiles();
  void setupPanes();
  void releaseModel();
  Pane paneOf(const ui::ControlSite* site) const;
  EditContext editContext() const;
  void showCommandDescription(int id);
  void onNotify(ui::WindowMessage& message);
  void onMouse(ui::WindowMessage& message);

  QString executablePath_;
  QString primaryFormat_;
  QString secondaryFormat_;
  QString browserVersion_ = QStringLiteral("0.0.0.0");
  std::optional<std::uint32_t> hostNumber_;
  std::unique_ptr<QtSettingsStore> store_;
  ModelFactory modelFactory_;
  Ref<IUnknown> hosted_;
  Ref<QVPivora> pivora_;
  Ref<IQVPivoraInternal> internal_;
  std::array<ui::ControlSite*, kPaneCount> sites_{};
  std::unique_ptr<KeyRouter> keyRouter_;
  std::unique_ptr<StudioDocuments> documents_;
  std::unique_ptr<grid::GridView> grid_;
  std::unique_ptr<TreeEditCommands> treeEdit_;
  std::map<int, QPointer<QAction>> menuActions_;
  std::map<int, QPointer<QAction>> toolActions_;
  QPointer<QMenu> editMenu_;
  QPointer<QMenu> fileMenu_;
  MainLayout layout_;
  int rowHeight_ = 13;
  QFont boldFont_;
  CommandStates states_;
  enum class Drag { None, Splitter, Divider } drag_ = Drag::None;
};

}  // namespace pivora::studio
