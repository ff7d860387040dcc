#pragma once
// QVPivora: the menu as a whole. Owns the groups collection, both fonts and
// the menu bar; carries the settings every group and item inherits, browser
// detection, the generation entry points and the state file operations.
#include "model/objects/collection.h"
#include "model/objects/font.h"
#include "model/objects/group.h"
#include "model/objects/item.h"
#include "model/objects/menu_bar.h"
#include "model/objects/property_object.h"
#include "model/schema/identities.h"

namespace pivora {

class QVPivora final : public PropertyObject {
 public:
  struct Values {
#define QV_PROPERTY QV_DECLARE_STORED_VALUE
#include "model/schema/def_begin.h"
#include "model/schema/root.def"
#include "model/schema/def_end.h"
  };

  // Settings reached only through the internal interface.
  struct ProjectSettings {
#define QV_SETTING(Name, Default) Text Name;
#include "model/schema/project_settings.def"
#undef QV_SETTING
  };

  // Values that only persistence touches; written back as they were read.
  struct Reserved {
    std::int16_t reservedShort = 0;
    std::int32_t reservedInteger = 0;
    Text reservedText = Text::permanent("");
  };

  struct Version {
    std::int16_t major = 0;
    std::int16_t minor = 0;
    std::int16_t build = 0;
    friend bool operator==(const Version&, const Version&) = default;
  };
  static constexpr Version kModelVersion{6, 0, 100};

  // Creates a root with its collection, fonts and menu bar; E_OUTOFMEMORY
  // when it cannot be built.
  static HRESULT create(QVPivora** out);
  static Ref<QVPivora> create();
  static const Values& defaults();
  static const ProjectSettings& defaultProjectSettings();

  const Values& values() const { return values_; }
  // The values a new object of this kind starts with.
  const Values& defaultValues() const { return defaults(); }
  Values& mutableValues() { return values_; }
  const ProjectSettings& projectSettings() const { return settings_; }
  ProjectSettings& mutableProjectSettings() { return settings_; }
  Reserved& reserved() { return reserved_; }
  const Reserved& reserved() const { return reserved_; }
  Version fileVersion() const { return fileVersion_; }
  void setFileVersion(Version version) { fileVersion_ = version; }

  // Children without a new reference.
  QVPivoraGroups* groups() const { return groups_.get(); }
  QVPivoraFont* itemFont() const { return itemFont_.get(); }
  QVPivoraFont* buttonFont() const { return buttonFont_.get(); }
  QVPivoraMenuBar* menuBar() const { return menuBar_.get(); }
  // Loading an old state file gives the root a new button font and menu bar.
  void replaceButtonFont(Ref<QVPivoraFont> font) { buttonFont_ = std::move(font); }
  void replaceMenuBar(Ref<QVPivoraMenuBar> menuBar) { menuBar_ = std::move(menuBar); }

#define QV_PROPERTY QV_DECLARE_TYPED_PROPERTY
#include "model/schema/def_begin.h"
#include "model/schema/root.def"
#include "model/schema/def_end.h"

  HRESULT get_Groups(QVPivoraGroups** out) const;
  HRESULT get_ItemFont(QVPivoraFont** out) const;
  HRESULT get_ButtonFont(QVPivoraFont** out) const;
  HRESULT get_MenuBar(QVPivoraMenuBar** out) const;

  // Browser detection from UserAgent: the family, or -1 when none is found.
  std::int32_t detectBrowser() const;
  HRESULT get_DetectedBrowser(QVPivoraGenerateConstants* out) const;
  // The type a generation operation runs with: a detected browser replaces
  // the requested type. Fails for a type outside 0 to 14.
  HRESULT effectiveGenerateType(std::int32_t requested, std::int32_t& effective) const;

  HRESULT GeneratePivora(std::int32_t type, WideText* out);
  HRESULT GenerateStyleSheet(WideText* out);
  HRESULT GenerateJavaScript(std::int32_t type, WideText* out);
  HRESULT GenerateIncludeScript(std::int32_t type, WideText* out);
  HRESULT GenerateOnLoadEvent(WideText* out) const;
  HRESULT GenerateOnResizeEvent(WideText* out) const;

  HRESULT LoadState(const WideText& file);
  HRESULT SaveState(const WideText& file);

  // Depth-first searches in list order; finding nothing succeeds with null.
  HRESULT FindGroup(const WideText& id, QVPivoraGroup** out) const;
  HRESULT FindItem(const WideText& id, QVPivoraItem** out) const;
  HRESULT FindParentGroup(const QVPivoraItem* item, QVPivoraGroup** out) const;
  HRESULT FindParentItem(const QVPivoraGroup* group, QVPivoraItem** out) const;

  // Project settings: get gives the empty text for an absent one; put stores
  // a different value and marks the root dirty. Neither checks anything.
#define QV_SETTING(Name, Default)                                           \
  HRESULT get_##Name(WideText* out) const {                                 \
    if (!out) return E_INVALIDARG;                                          \
    *out = settings_.Name.toWide();                                         \
    return S_OK;                                                            \
  }                                                                         \
  HRESULT put_##Name(const WideText& value) { return putSetting(settings_.Name, value); }
#include "model/schema/project_settings.def"
#undef QV_SETTING

#define QV_DECLARE_INVOKE(Name) \
  static HRESULT invoke_##Name(IDispatch* self, std::span<const Variant> args, Variant& out);
  QV_DECLARE_INVOKE(GeneratePivora)
  QV_DECLARE_INVOKE(GenerateStyleSheet)
  QV_DECLARE_INVOKE(GenerateJavaScript)
  QV_DECLARE_INVOKE(GenerateOnResizeEvent)
  QV_DECLARE_INVOKE(LoadState)
  QV_DECLARE_INVOKE(SaveState)
  QV_DECLARE_INVOKE(GenerateIncludeScript)
  QV_DECLARE_INVOKE(GenerateOnLoadEvent)
  QV_DECLARE_INVOKE(FindGroup)
  QV_DECLARE_INVOKE(FindItem)
  QV_DECLARE_INVOKE(FindParentGroup)
  QV_DECLARE_INVOKE(FindParentItem)
#undef QV_DECLARE_INVOKE

  const InterfaceInfo& interfaceInfo() const override;
  bool isPropertyDisabled(std::int32_t dispid, const QVPivora* root) const override;
  HRESULT loadRecord(IStream* stream) override;
  HRESULT saveRecord(IStream* stream, bool clearDirty) override;

 protected:
  IUnknown* queryExtraInterface(const Guid& iid) override;

 private:
  QVPivora();
  HRESULT putSetting(Text& field, const WideText& value);

  Values values_;
  ProjectSettings settings_;
  Reserved reserved_;
  Version fileVersion_;
  Ref<QVPivoraGroups> groups_;
  Ref<QVPivoraFont> itemFont_;
  Ref<QVPivoraFont> buttonFont_;
  Ref<QVPivoraMenuBar> menuBar_;
};

}  // namespace pivora
