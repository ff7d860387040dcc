#pragma once
// AppFrame: the application frame the studio derives from. It holds the
// identity, the application settings, the container and the panes, and
// declares the operations its container and controls call, in the order of
// its table of operations; each has the frame's own behaviour here.
#include <QMessageBox>
#include <QUrl>
#include <QUuid>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/base/status.h"
#include "ui/app_settings.h"
#include "ui/window_message.h"

class QKeyEvent;

namespace pivora::ui {

class Container;
class ControlSite;

struct FrameIdentity {
  QString title;        // caption of every message box
  QString shortName;    // tree root label, clipboard format prefix
  QString settingsKey;  // where the application settings live
  std::uint16_t major = 0;
  std::uint16_t minor = 0;
  QString versionText() const { return QStringLiteral("%1.%2").arg(major).arg(minor); }
};

class AppFrame {
 public:
  explicit AppFrame(FrameIdentity identity);

  // --- The table of operations, in order. ---
  // Only the frame's own identity is known here.
  virtual HRESULT QueryInterface(const QUuid& iid, void** out);
  virtual std::uint32_t AddRef();
  virtual std::uint32_t Release();
  // Shows `text` in the status bar's first part; a page address (".htm") is
  // shown as empty. No text is an invalid argument.
  virtual HRESULT SetStatusText(ControlSite* source, const QString* text);
  // The main window's handler; false for what it does not handle.
  virtual bool OnWindowMessage(WindowMessage& message);
  virtual ~AppFrame();
  virtual QWidget* GetBrowser();
  // The model's scripting interface, or null; the framework never looks in.
  virtual void* GetModel();
  virtual int GetEditorKind(const QString& name, int type, bool suggested, QStringList* valueList);
  // Refuses the new label.
  virtual bool OnLabelEdited(void* node, const QString& text);
  virtual void ReportInvalidValue(const QString& name);
  virtual QString GetProductId();
  virtual void GetSettings(SettingsRecord& record);
  virtual void ApplySettings(const SettingsRecord& record);
  // Help, web pages and the About box.
  virtual void OnCommand(int id, ControlSite* source);
  virtual void UpdateCommands();
  // Without a browser pane: the status text "Done".
  virtual void RefreshView();
  virtual HRESULT Initialise(bool compileMode, bool javaMode, const QString& fileArgument);
  // Destroys the panes, last first, then the container.
  virtual void Shutdown();

  // The key-down event of the tree, the property list and the value edit;
  // setting `key` to 0 claims it.
  virtual void OnKeyDown(ControlSite* source, int& key, Qt::KeyboardModifiers modifiers);
  // The key-press event of the same controls: the typed character, which
  // setting it to 0 claims.
  virtual void OnKeyPress(ControlSite* source, char16_t& character);

  // --- State the frame holds. ---
  const FrameIdentity& identity() const { return identity_; }
  Edition edition() const { return edition_; }
  AppSettings& settings() { return settings_; }
  const AppSettings& settings() const { return settings_; }
  Container* container() const { return container_; }
  bool compileMode() const { return compileMode_; }
  bool javaMode() const { return javaMode_; }

  // Where people see messages and pages. Tests replace both.
  using MessageSink =
      std::function<void(QMessageBox::Icon, const QString& caption, const QString& text)>;
  using UrlOpener = std::function<void(const QUrl&)>;
  void setMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }
  void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
  void showMessage(QMessageBox::Icon icon, const QString& caption, const QString& text) const;
  void openUrl(const QUrl& url) const;

  // The help page and the address of the maker's site.
  void setHelpFile(const QString& path) { helpFile_ = path; }
  const QString& helpFile() const { return helpFile_; }
  static QString webHost();

 protected:
  // The help context of the property row that has the focus, or -1.
  virtual int focusedHelpContext() const;
  void setContainer(Container* container) { container_ = container; }
  // Panes in creation order; Shutdown destroys them last first.
  std::vector<ControlSite*>& panes() { return panes_; }
  // The pane that shows pages, one of the panes; GetBrowser answers it.
  void setBrowserPane(ControlSite* site) { browser_ = site; }

  Edition edition_ = Edition::Standard;
  AppSettings settings_;
  bool compileMode_ = false;
  bool javaMode_ = false;

 private:
  FrameIdentity identity_;
  std::uint32_t refs_ = 1;
  Container* container_ = nullptr;
  std::vector<ControlSite*> panes_;
  ControlSite* browser_ = nullptr;
  QString helpFile_;
  MessageSink messageSink_;
  UrlOpener urlOpener_;
};

// Command ids the frame itself carries out.
namespace command {
inline constexpr int kHelpContents = 24;
inline constexpr int kKnowledgeBase = 25;
inline constexpr int kCheckUpdates = 26;
inline constexpr int kLiveChat = 27;
inline constexpr int kAbout = 28;
}  // namespace command

// The build number the update check reports.
inline constexpr int kBuildNumber = 100;

}  // namespace pivora::ui
