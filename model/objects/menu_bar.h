#pragma once
// QVPivoraMenuBar: the bar that shows one entry per top-level group.
#include "model/objects/property_object.h"
#include "model/schema/identities.h"

namespace pivora {

class QVPivoraMenuBar final : public PropertyObject {
 public:
  struct Values {
#define QV_PROPERTY QV_DECLARE_STORED_VALUE
#include "model/schema/def_begin.h"
#include "model/schema/menubar.def"
#include "model/schema/def_end.h"
  };

  static Ref<QVPivoraMenuBar> create();
  static const Values& defaults();

  const Values& values() const { return values_; }
  // The values a new object of this kind starts with.
  const Values& defaultValues() const { return defaults(); }
  Values& mutableValues() { return values_; }

#define QV_PROPERTY QV_DECLARE_TYPED_PROPERTY
#include "model/schema/def_begin.h"
#include "model/schema/menubar.def"
#include "model/schema/def_end.h"

  const InterfaceInfo& interfaceInfo() const override;
  bool isPropertyDisabled(std::int32_t dispid, const QVPivora* root) const override;
  HRESULT loadRecord(IStream* stream) override;
  HRESULT saveRecord(IStream* stream, bool clearDirty) override;

 private:
  QVPivoraMenuBar() : values_(defaults()) {}

  Values values_;
};

}  // namespace pivora
