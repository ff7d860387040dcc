#pragma once
// QVPivoraItem: one entry of a popup group, or a divider; may open a nested
// group one level deeper.
#include "model/objects/property_object.h"
#include "model/schema/identities.h"

namespace pivora {

class QVPivoraGroup;

class QVPivoraItem final : public PropertyObject {
 public:
  struct Values {
#define QV_PROPERTY QV_DECLARE_STORED_VALUE
#include "model/schema/def_begin.h"
#include "model/schema/item.def"
#include "model/schema/def_end.h"
  };

  static Ref<QVPivoraItem> create(std::int32_t level);
  static const Values& defaults();

  std::int32_t level() const { return level_; }
  const Values& values() const { return values_; }
  // The values a new object of this kind starts with.
  const Values& defaultValues() const { return defaults(); }
  Values& mutableValues() { return values_; }
  // The nested group, without a new reference.
  QVPivoraGroup* group() const { return group_.get(); }

#define QV_PROPERTY QV_DECLARE_TYPED_PROPERTY
#include "model/schema/def_begin.h"
#include "model/schema/item.def"
#include "model/schema/def_end.h"

  HRESULT get_Group(QVPivoraGroup** out) const;
  // Creates the nested group at level+1 unless there is one; fails at the
  // maximum nesting level.
  HRESULT AddGroup(QVPivoraGroup** out);
  HRESULT RemoveGroup();

  static HRESULT invoke_AddGroup(IDispatch* self, std::span<const Variant> args, Variant& out);
  static HRESULT invoke_RemoveGroup(IDispatch* self, std::span<const Variant> args, Variant& out);

  const InterfaceInfo& interfaceInfo() const override;
  bool isPropertyDisabled(std::int32_t dispid, const QVPivora* root) const override;
  HRESULT loadRecord(IStream* stream) override;
  HRESULT saveRecord(IStream* stream, bool clearDirty) override;

 private:
  explicit QVPivoraItem(std::int32_t level);
  ~QVPivoraItem() override;

  std::int32_t level_;
  Ref<QVPivoraGroup> group_;
  Values values_;
};

}  // namespace pivora
