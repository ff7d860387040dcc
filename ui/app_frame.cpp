/*
 * Gives the frame's default behaviour for each operation its container and controls call. Most
 * operations are no-ops or fixed answers. The working ones send status text to every status pane,
 * and turn help and support commands into pages opened through openUrl. ApplySettings copies the
 * general switches from a SettingsRecord and GetSettings copies them back; Shutdown tears down the
 * panes and the container. Messages and pages go through replaceable hooks, which fall back to a
 * modal box and the desktop's URL handler.
 */
#include "ui/app_frame.h"

#include <QDesktopServices>

#include "ui/container.h"
#include "ui/control_site.h"
#include "ui/status_pane.h"

namespace pivora::ui {

AppFrame::AppFrame(FrameIdentity identity) : identity_(std::move(identity)) {}

AppFrame::~AppFrame() = default;

HRESULT AppFrame::QueryInterface(const QUuid& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Any non-null identity is refused, so callers get only the IUnknown view of the frame.
  if (!iid.isNull()) return E_NOINTERFACE;  // the null identity stands for IUnknown
  AddRef();
  *out = this;
  return S_OK;
}

// refs_ starts at 1, so the creator holds the first reference.
std::uint32_t AppFrame::AddRef() { return ++refs_; }

std::uint32_t AppFrame::Release() {
  const std::uint32_t left = --refs_;
  // The count is returned from a local because the frame may already be deleted.
  if (left == 0) delete this;
  return left;
}

HRESULT AppFrame::SetStatusText(ControlSite*, const QString* text) {
  if (!text) return E_INVALIDARG;
  // Each status pane gets the text in part 0; null sites and panes of other kinds are skipped.
  for (ControlSite* site : panes_)
    if (auto* status = site ? site->as<StatusPane>() : nullptr)
      status->setText(0, text->contains(QLatin1String(".htm")) ? QString() : *text);
  return S_OK;
}

bool AppFrame::OnWindowMessage(WindowMessage&) { return false; }

QWidget* AppFrame::GetBrowser() { return browser_ ? browser_->widget() : nullptr; }

void* AppFrame::GetModel() { return nullptr; }

int AppFrame::GetEditorKind(const QString&, int, bool, QStringList*) { return 0; }

bool AppFrame::OnLabelEdited(void*, const QString&) { return false; }

void AppFrame::ReportInvalidValue(const QString&) {
  showMessage(QMessageBox::Critical, identity_.title, QStringLiteral("Invalid property value"));
}

QString AppFrame::GetProductId() { return {}; }

void AppFrame::GetSettings(SettingsRecord& record) {
  // No page bits are set in the record; the switches come from the current settings.
  record.pageMask = 0;
  record.title = identity_.title.toStdString();
  record.shortName = identity_.shortName.toStdString();
  record.edition = edition_;
  record.switches = settings_.switches;
}

void AppFrame::ApplySettings(const SettingsRecord& record) {
  // The switches are taken only when the record carries the general page bit; the view is
  // refreshed either way.
  if (record.pageMask & kPageGeneral) settings_.switches = record.switches;
  RefreshView();
}

void AppFrame::OnCommand(int id, ControlSite*) {
  switch (id) {
    case command::kHelpContents: {
      QUrl url = QUrl::fromLocalFile(helpFile_);
      const int context = focusedHelpContext();
      // The base focusedHelpContext returns -1, which gives the fragment contents; a derived frame
      // that returns 5 gets context-5.
      url.setFragment(context >= 0 ? QStringLiteral("context-%1").arg(context)
                                   : QStringLiteral("contents"));
      openUrl(url);
      break;
    }
    case command::kKnowledgeBase: openUrl(QUrl(webHost() + "/support/kb/latest.asp")); break;
    case command::kCheckUpdates: {
      QUrl url(webHost() + "/support/download/check_upgrade.asp");
      // The query carries the product id, which this base frame leaves empty, and kBuildNumber.
      url.setQuery(QStringLiteral("ID=%1&Build=%2").arg(GetProductId()).arg(kBuildNumber));
      openUrl(url);
      break;
    }
    case command::kLiveChat: openUrl(QUrl(webHost() + "/support/chat/default.asp")); break;
    case command::kAbout:
      showMessage(QMessageBox::Information, identity_.title,
                  QStringLiteral("%1\nVersion %2").arg(identity_.title, identity_.versionText()));
      break;
    default: break;
  }
}

void AppFrame::UpdateCommands() {}

void AppFrame::RefreshView() {
  if (!GetBrowser()) {
    const QString done = QStringLiteral("Done");
    // The call goes through the virtual SetStatusText, so a derived frame's status handling
    // applies.
    SetStatusText(nullptr, &done);
  }
}

HRESULT AppFrame::Initialise(bool compileMode, bool javaMode, const QString&) {
  compileMode_ = compileMode;
  javaMode_ = javaMode;
  return S_OK;
}

void AppFrame::Shutdown() {
  // browser_ is cleared first because it points at one of the panes about to be destroyed.
  browser_ = nullptr;
  while (!panes_.empty()) {
    ControlSite* site = panes_.back();
    panes_.pop_back();
    // Without a container the pane pointers are only dropped, not destroyed.
    if (site && container_) container_->DestroyControl(site);
  }
  // The frame deletes the container after all its panes are gone.
  delete container_;
  container_ = nullptr;
}

void AppFrame::OnKeyDown(ControlSite*, int&, Qt::KeyboardModifiers) {}

void AppFrame::OnKeyPress(ControlSite*, char16_t&) {}

int AppFrame::focusedHelpContext() const { return -1; }

void AppFrame::showMessage(QMessageBox::Icon icon, const QString& caption, const QString& text) const {
  // A sink, once set, replaces the modal box entirely, so tests can run without a dialog.
  if (messageSink_) return messageSink_(icon, caption, text);
  QMessageBox box(icon, caption, text, QMessageBox::Ok);
  box.exec();
}

void AppFrame::openUrl(const QUrl& url) const {
  // A set opener likewise takes the place of the desktop's URL handler.
  if (urlOpener_) return urlOpener_(url);
  QDesktopServices::openUrl(url);
}

QString AppFrame::webHost() { return QStringLiteral("https://www.quorvel.example"); }

}  // namespace pivora::ui
