#pragma once
// QVPivoraGroup: one popup menu, a framed box of items. A top-level group
// (level 1) is also an entry of the menu bar.
#include "model/objects/property_object.h"
#include "model/schema/identities.h"

namespace pivora {

class QVPivoraItems;

class QVPivoraGroup final : public PropertyObject {
 public:
  struct Values {
#define QV_PROPERTY QV_DECLARE_STORED_VALUE
#include "model/schema/def_begin.h"
#include "model/schema/group.def"
#include "model/schema/def_end.h"
  };

  static Ref<QVPivoraGroup> create(std::int32_t level);
  static const Values& defaults();

  std::int32_t level() const { return level_; }
  const Values& values() const { return values_; }
  // The values a new object of this kind starts with.
  const Values& defaultValues() const { return defaults(); }
  Values& mutableValues() { return values_; }
  // The items collection, without a new reference.
  QVPivoraItems* items() const { return items_.get(); }

#define QV_PROPERTY QV_DECLARE_TYPED_PROPERTY
#include "model/schema/def_begin.h"
#include "model/schema/group.def"
#include "model/schema/def_end.h"

  HRESULT get_Items(QVPivoraItems** out) const;

  const InterfaceInfo& interfaceInfo() const override;
  bool isPropertyHidden(std::int32_t dispid) const override;
  bool isPropertyDisabled(std::int32_t dispid, const QVPivora* root) const override;
  HRESULT loadRecord(IStream* stream) override;
  HRESULT saveRecord(IStream* stream, bool clearDirty) override;

 private:
  explicit QVPivoraGroup(std::int32_t level);
  ~QVPivoraGroup() override;

  std::int32_t level_;
  Ref<QVPivoraItems> items_;
  Values values_;
};

}  // namespace pivora
