/*
 * Gives every property object three tear-off interfaces: property categories, editor presentation
 * and stream persistence. Each tear-off checks its out pointer and forwards the call to its owner.
 * The owner answers category, hidden state, mark, default text and value list from the member
 * table of its interfaceInfo(). The disabled rules and the stream record come from the concrete
 * class's overrides.
 */
#include "model/objects/property_object.h"

#include <new>

#include "model/objects/property_info.h"
#include "model/objects/root.h"
#include "model/objects/tear_off.h"
#include "model/schema/identities.h"

namespace pivora {
namespace {

// Any category other than browser or layout is named "Unknown", including the misc category that
// propertyCategory gives.
class Categorizer final : public TearOff<ICategorizeProperties, PropertyObject> {
 public:
  explicit Categorizer(PropertyObject* owner) : TearOff(owner) {}
  HRESULT MapPropertyToCategory(std::int32_t dispid, std::int32_t* category) override {
    if (!category) return E_INVALIDARG;
    *category = owner_->propertyCategory(dispid);
    return S_OK;
  }
  HRESULT GetCategoryName(std::int32_t category, std::uint32_t, WideText* name) override {
    if (!name) return E_INVALIDARG;
    *name = WideText(category == kCategoryBrowser  ? u"Browser"
                     : category == kCategoryLayout ? u"Layout"
                                                   : u"Unknown");
    return S_OK;
  }
};

class PropertyInfo final : public TearOff<IQVPivoraPropertyInfo, PropertyObject> {
 public:
  explicit PropertyInfo(PropertyObject* owner) : TearOff(owner) {}
  HRESULT IsPropertyHidden(std::int32_t dispid, std::int32_t* hidden) override {
    if (!hidden) return E_INVALIDARG;
    *hidden = owner_->isPropertyHidden(dispid) ? 1 : 0;
    return S_OK;
  }
  HRESULT IsPropertyDisabled(std::int32_t dispid, IUnknown* root, std::int32_t* disabled) override {
    if (!disabled) return E_INVALIDARG;
    // The root argument is queried for the root interface, and the owner receives the result. When
    // that query yields nothing, the owner gets null and its root-based rules do not apply.
    Ref<IDispatch> rootDispatch = queryInterface<IDispatch>(root, IID_IQVPivora);
    const QVPivora* rootObject = static_cast<const QVPivora*>(rootDispatch.get());
    *disabled = owner_->isPropertyDisabled(dispid, rootObject) ? 1 : 0;
    return S_OK;
  }
  HRESULT GetPropertyMark(std::int32_t dispid, std::int32_t* mark) override {
    if (!mark) return E_INVALIDARG;
    *mark = owner_->propertyMark(dispid);
    return S_OK;
  }
  HRESULT GetDefaultText(std::int32_t dispid, WideText* text) override {
    if (!text) return E_INVALIDARG;
    *text = WideText::fromBytes(owner_->defaultText(dispid));
    return S_OK;
  }
  HRESULT GetValueList(std::int32_t dispid, WideText* text) override {
    if (!text) return E_INVALIDARG;
    *text = WideText::fromBytes(owner_->valueList(dispid));
    return S_OK;
  }
};

class PersistStream final : public TearOff<IPersistStream, PropertyObject> {
 public:
  explicit PersistStream(PropertyObject* owner) : TearOff(owner) {}
  HRESULT GetClassID(Guid* clsid) override {
    if (!clsid) return E_INVALIDARG;
    *clsid = owner_->interfaceInfo().clsid;
    return S_OK;
  }
  // S_OK means dirty and S_FALSE means clean, as IPersistStream expects.
  HRESULT IsDirty() override { return owner_->isDirty() ? S_OK : S_FALSE; }
  // Load and Save reach the owner's record hooks; on a class that does not override them, both
  // return E_NOTIMPL. GetSizeMax always does.
  HRESULT Load(IStream* stream) override {
    if (!stream) return E_INVALIDARG;
    return owner_->loadRecord(stream);
  }
  HRESULT Save(IStream* stream, bool clearDirty) override {
    if (!stream) return E_INVALIDARG;
    return owner_->saveRecord(stream, clearDirty);
  }
  HRESULT GetSizeMax(std::uint64_t*) override { return E_NOTIMPL; }
};

}  // namespace

// Each call builds a new tear-off on the heap. IPersist is served by the same stream tear-off, and
// any other interface gives null here.
IUnknown* PropertyObject::queryExtraInterface(const Guid& iid) {
  if (iid == IID_ICategorizeProperties) return new Categorizer(this);
  if (iid == IID_IQVPivoraPropertyInfo) return new PropertyInfo(this);
  if (iid == IID_IPersistStream || iid == IID_IPersist) return new PersistStream(this);
  return nullptr;
}

std::int32_t PropertyObject::propertyCategory(std::int32_t dispid) const {
  const MemberInfo* member = interfaceInfo().findDispid(dispid);
  // Methods and unknown dispids both fall into the misc category.
  return member && member->isProperty() ? member->category : kCategoryMisc;
}

bool PropertyObject::isPropertyHidden(std::int32_t dispid) const {
  const MemberInfo* member = interfaceInfo().findDispid(dispid);
  return member && member->has(kHidden);
}

std::int32_t PropertyObject::propertyMark(std::int32_t dispid) const {
  const MemberInfo* member = interfaceInfo().findDispid(dispid);
  // The answer is inverted: a member flagged kMarked gives 0, and everything else gives 1,
  // including unknown dispids.
  return member && member->has(kMarked) ? 0 : 1;
}

std::string PropertyObject::defaultText(std::int32_t dispid) const {
  const MemberInfo* member = interfaceInfo().findDispid(dispid);
  // The empty string is returned for an unknown dispid, a member without a default-text function,
  // or one flagged kNoDefaultText. Otherwise the member's function computes the text from this
  // object.
  if (!member || !member->defaultText || member->has(kNoDefaultText)) return {};
  return member->defaultText(this);
}

std::string PropertyObject::valueList(std::int32_t dispid) const {
  const MemberInfo* member = interfaceInfo().findDispid(dispid);
  // A member whose value-list pointer is null gives the empty string.
  return member && member->valueList ? member->valueList : "";
}

// These base hooks report "not implemented"; the concrete classes declare overrides.
HRESULT PropertyObject::loadRecord(IStream*) { return E_NOTIMPL; }
HRESULT PropertyObject::saveRecord(IStream*, bool) { return E_NOTIMPL; }

}  // namespace pivora
