#pragma once
// QVPivoraFont: the text style and padding of one kind of menu entry. The
// root owns two: the item font (kind 1) and the button font (kind 2).
#include "model/objects/property_object.h"
#include "model/schema/identities.h"

namespace pivora {

class QVPivoraFont final : public PropertyObject {
 public:
  enum Kind : int { kItemFont = 1, kButtonFont = 2 };

  struct Values {
#define QV_PROPERTY QV_DECLARE_STORED_VALUE
#include "model/schema/def_begin.h"
#include "model/schema/font.def"
#include "model/schema/def_end.h"
  };

  static Ref<QVPivoraFont> create(int kind);
  static const Values& defaults(int kind);

  int kind() const { return kind_; }
  const Values& values() const { return values_; }
  // The values a new object of this kind starts with.
  const Values& defaultValues() const { return defaults(kind_); }
  Values& mutableValues() { return values_; }

#define QV_PROPERTY QV_DECLARE_TYPED_PROPERTY
#include "model/schema/def_begin.h"
#include "model/schema/font.def"
#include "model/schema/def_end.h"

  const InterfaceInfo& interfaceInfo() const override;
  bool isPropertyDisabled(std::int32_t dispid, const QVPivora* root) const override;
  HRESULT loadRecord(IStream* stream) override;
  HRESULT saveRecord(IStream* stream, bool clearDirty) override;

 private:
  explicit QVPivoraFont(int kind) : kind_(kind), values_(defaults(kind)) {}

  int kind_;
  Values values_;
};

}  // namespace pivora
