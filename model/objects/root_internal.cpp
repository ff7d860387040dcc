// The root's internal interface for the studio, and the model factory.
#include <new>

#include "model/objects/internal.h"
#include "model/objects/process_settings.h"
#include "model/objects/root.h"
#include "model/objects/tear_off.h"

namespace pivora {
namespace {

// Tear-off that exposes IQVPivoraInternal for a QVPivora root: version queries, the three mode
// switches, and one getter and setter per project setting, each forwarding to the owner.
class RootInternal final : public TearOff<IQVPivoraInternal, QVPivora> {
 public:
  explicit RootInternal(QVPivora* owner) : TearOff(owner) {}

  // Reports the model version built into this program, whatever file was loaded.
  HRESULT GetVersion(std::int16_t* major, std::int16_t* minor, std::int16_t* build) override {
    return report(QVPivora::kModelVersion, major, minor, build);
  }
  // Reports the version recorded by the owner, which QVPivora::loadRecord sets only after a
  // successful load.
  HRESULT GetFileVersion(std::int16_t* major, std::int16_t* minor, std::int16_t* build) override {
    return report(owner_->fileVersion(), major, minor, build);
  }
  // Any non-zero value counts as on; the same holds for the design and compile switches below.
  HRESULT SetPreviewMode(std::int32_t on) override {
    setPreviewMode(on != 0);
    return S_OK;
  }
  HRESULT SetDesignMode(std::int32_t on) override {
    setDesignMode(on != 0);
    return S_OK;
  }
  HRESULT SetCompileMode(std::int32_t on) override {
    setCompileMode(on != 0);
    return S_OK;
  }
// Each QV_SETTING entry in project_settings.def yields a getter and a putter that pass straight to
// the owner's members of the same name; the Default argument is not used here.
#define QV_SETTING(Name, Default)                                                      \
  HRESULT get_##Name(WideText* out) override { return owner_->get_##Name(out); }      \
  HRESULT put_##Name(const WideText& value) override { return owner_->put_##Name(value); }
#include "model/schema/project_settings.def"
#undef QV_SETTING

 private:
  static HRESULT report(QVPivora::Version version, std::int16_t* major, std::int16_t* minor,
                        std::int16_t* build) {
    // All three out-pointers are required; on E_INVALIDARG nothing is written.
    if (!major || !minor || !build) return E_INVALIDARG;
    *major = version.major;
    *minor = version.minor;
    *build = version.build;
    return S_OK;
  }
};

}  // namespace

IUnknown* QVPivora::queryExtraInterface(const Guid& iid) {
  // A new RootInternal is made on every request for this interface; other IIDs go to
  // PropertyObject.
  if (iid == IID_IQVPivoraInternal) return new RootInternal(this);
  return PropertyObject::queryExtraInterface(iid);
}

HRESULT createModel(IUnknown** out) {
  // *out is cleared before anything can fail, so a failed create leaves the caller a null pointer.
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // The studio limits are set before the root exists.
  setModelLimits(kStudioLimits);
  QVPivora* root = nullptr;
  if (HRESULT code = QVPivora::create(&root); failed(code)) return code;
  *out = static_cast<IDispatch*>(root);
  return S_OK;
}

}  // namespace pivora
