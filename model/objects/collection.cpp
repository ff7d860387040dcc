/*
 * Implements the enumerator and the collection operations shared by the groups and items
 * collections, plus each collection's own Add. ModelCollection stores its members in a MemberList.
 * Item and Remove map an index through resolveIndex, while Add uses insertPosition and then checks
 * the per-kind member limit from modelLimits. The static invoke_ functions are dispatch entry
 * points: each casts the IDispatch back to the concrete collection and wraps a returned member in
 * a Variant. MemberEnumerator holds a reference to its collection plus a position, and reads
 * memberCount and memberAt on every step, so it sees insertions and removals made while it runs.
 */
#include "model/objects/collection.h"

#include <algorithm>
#include <string>

#include "model/base/codepage.h"
#include "model/objects/group.h"
#include "model/objects/item.h"
#include "model/objects/process_settings.h"
#include "model/schema/type_library.h"

namespace pivora {

// ---- enumerator ----

Ref<MemberEnumerator> MemberEnumerator::create(EnumerableCollection* collection, std::int32_t position) {
  return makeRef(new MemberEnumerator(collection, position));
}

HRESULT MemberEnumerator::QueryInterface(const Guid& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // Only IUnknown and IEnumVARIANT are served; the enumerator exposes no dispatch interface.
  if (iid != IID_IUnknown && iid != IID_IEnumVARIANT) return E_NOINTERFACE;
  AddRef();
  *out = static_cast<IEnumVARIANT*>(this);
  return S_OK;
}

HRESULT MemberEnumerator::Next(std::uint32_t count, Variant* out, std::uint32_t* fetched) {
  // A null output array is allowed only when nothing is asked for.
  if (!out && count > 0) return E_INVALIDARG;
  std::uint32_t n = 0;
  // Fetching stops at the current end of the collection. For example, asking for 5 with 2 members
  // left fills 2 slots, sets *fetched to 2 and returns S_FALSE.
  while (n < count && position_ < collection_->memberCount()) {
    out[n++] = Variant::fromDispatch(collection_->memberAt(position_++));
  }
  if (fetched) *fetched = n;
  return n == count ? S_OK : S_FALSE;
}

HRESULT MemberEnumerator::Skip(std::uint32_t count) {
  // The target is computed in 64 bits so that position plus a large count cannot overflow. The
  // position is clamped to the size, but is never moved backwards if the collection shrank below
  // it. Example: size 3, position 1 and skip 5 give target 6, position 3 and S_FALSE.
  const std::int64_t size = collection_->memberCount();
  const std::int64_t target = position_ + static_cast<std::int64_t>(count);
  position_ = static_cast<std::int32_t>(std::min(target, std::max<std::int64_t>(size, position_)));
  return target <= size ? S_OK : S_FALSE;
}

HRESULT MemberEnumerator::Reset() {
  position_ = 0;
  return S_OK;
}

HRESULT MemberEnumerator::Clone(IEnumVARIANT** out) {
  if (!out) return E_INVALIDARG;
  *out = create(collection_.get(), position_).detach();
  return S_OK;
}

// ---- shared collection operations ----

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::resolveIndex(const Variant& index, std::int32_t& position) const {
  // Text is matched against every Caption before any ID, so a member whose caption equals another
  // member's ID wins.
  if (index.isText()) {
    // A null text is rejected outright instead of being passed on to numeric conversion.
    if (index.text().isNull()) return QV_E_INDEX_UNRESOLVED;
    // The text is converted to model bytes so it can be compared with the stored Caption and ID
    // values.
    const std::string key = encodeModelText(index.text().view());
    for (std::int32_t i = 0; i < list_.size(); ++i)
      if (list_.at(i)->values().Caption.equals(key)) return position = i, S_OK;
    for (std::int32_t i = 0; i < list_.size(); ++i)
      if (list_.at(i)->values().ID.equals(key)) return position = i, S_OK;
  }
  // A text that matches no caption or ID falls through to toInt32 like any other value. The
  // resulting position is not range-checked here; Item and Remove do that.
  if (failed(toInt32(index, position))) return QV_E_INDEX_UNRESOLVED;
  return S_OK;
}

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::insertPosition(const Variant& index, std::int32_t& position) const {
  // Defaults to appending; in a four-member list, for example, the position is 4.
  position = list_.size();
  if (index.isMissing() || index.isEmpty() || index.isNull()) return S_OK;
  std::int32_t converted = 0;
  // A value that does not convert leaves the append position in place instead of failing.
  if (succeeded(toInt32(index, converted))) position = converted;
  // Inserting at size is allowed, which is an append. In a list of 3, an index of 3 is accepted
  // and 4 is not.
  if (position < 0 || position > list_.size()) return QV_E_INDEX_OUT_OF_RANGE;
  return S_OK;
}

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::Item(const Variant& index, Member** out) const {
  clearErrorRecord();
  // A missing index is a plain argument error and publishes no error record.
  if (!out || index.isMissing()) return E_INVALIDARG;
  std::int32_t position = 0;
  const HRESULT code = resolveIndex(index, position);
  // Resolution failures publish an error record through fail.
  if (failed(code)) return fail(code);
  if (position < 0 || position >= list_.size()) return fail(QV_E_INDEX_OUT_OF_RANGE);
  // handOut adds a reference for the caller, and the collection keeps its own.
  return handOut(list_.at(position), out);
}

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::get_Count(std::int32_t* out) const {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  *out = list_.size();
  return S_OK;
}

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::get__NewEnum(IUnknown** out) {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  *out = MemberEnumerator::create(this).detach();
  return S_OK;
}

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::Remove(const Variant& index) {
  clearErrorRecord();
  if (index.isMissing()) return E_INVALIDARG;
  std::int32_t position = 0;
  const HRESULT code = resolveIndex(index, position);
  if (failed(code)) return fail(code);
  if (position < 0 || position >= list_.size()) return fail(QV_E_INDEX_OUT_OF_RANGE);
  // Erasing drops the collection's Ref, and MemberList may then shrink its storage.
  list_.erase(position);
  return S_OK;
}

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::Clear() {
  clearErrorRecord();
  // MemberList::clear swaps with an empty vector, so the storage is released as well as the
  // references.
  list_.clear();
  return S_OK;
}


// ---- dispatch of the collection operations ----

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::invoke_Item(IDispatch* self, std::span<const Variant> args,
                                                         Variant& out) {
  Ref<Member> member;
  // args[0] is read unchecked because Invoke has already made args as long as the member's
  // parameter list.
  const HRESULT code = static_cast<Collection*>(self)->Item(args[0], member.put());
  // The result is written only on success, so a failed call leaves out untouched.
  if (succeeded(code)) out = Variant::fromDispatch(member.get());
  return code;
}

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::invoke__NewEnum(IDispatch* self, std::span<const Variant>,
                                                             Variant& out) {
  Ref<IUnknown> enumerator;
  const HRESULT code = static_cast<Collection*>(self)->get__NewEnum(enumerator.put());
  if (succeeded(code)) out = Variant::fromUnknown(enumerator.get());
  return code;
}

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::invoke_Add(IDispatch* self, std::span<const Variant> args,
                                                        Variant& out) {
  Ref<Member> member;
  const HRESULT code = static_cast<Collection*>(self)->Add(args[0], member.put());
  if (succeeded(code)) out = Variant::fromDispatch(member.get());
  return code;
}

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::invoke_Remove(IDispatch* self, std::span<const Variant> args,
                                                           Variant&) {
  return static_cast<Collection*>(self)->Remove(args[0]);
}

template <class Collection, class Member>
HRESULT ModelCollection<Collection, Member>::invoke_Clear(IDispatch* self, std::span<const Variant>, Variant&) {
  return static_cast<Collection*>(self)->Clear();
}

// Explicit instantiations for the two collections, because the template's member definitions exist
// only in this file.
template class ModelCollection<QVPivoraGroups, QVPivoraGroup>;
template class ModelCollection<QVPivoraItems, QVPivoraItem>;

// ---- the groups collection ----

Ref<QVPivoraGroups> QVPivoraGroups::create() { return makeRef(new QVPivoraGroups()); }

const InterfaceInfo& QVPivoraGroups::interfaceInfo() const { return kGroupsInterface; }

HRESULT QVPivoraGroups::Add(const Variant& index, QVPivoraGroup** out) {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  std::int32_t position = 0;
  HRESULT code = insertPosition(index, position);
  if (failed(code)) return fail(code);
  // The limit is checked after the position, so a bad index reports out-of-range even when the
  // collection is full.
  if (list_.size() >= modelLimits().maxTopLevelGroups) return fail(QV_E_TOO_MANY_GROUPS);
  // Top-level groups are created at level 1, the only level at which a group's menu-bar properties
  // are not hidden.
  Ref<QVPivoraGroup> group = QVPivoraGroup::create(1);
  // IDs come from a counter that only grows. After Root_0 and Root_1, removing Root_1 and adding
  // again gives Root_2, so IDs are not reused.
  group->mutableValues().ID = Text::fromBytes("Root_" + std::to_string(counter_++));
  list_.insert(position, group);
  return handOut(group.get(), out);
}


// ---- the items collection ----

Ref<QVPivoraItems> QVPivoraItems::create(std::int32_t level) { return makeRef(new QVPivoraItems(level)); }

const InterfaceInfo& QVPivoraItems::interfaceInfo() const { return kItemsInterface; }

HRESULT QVPivoraItems::Add(const Variant& index, QVPivoraItem** out) {
  clearErrorRecord();
  if (!out) return E_INVALIDARG;
  std::int32_t position = 0;
  HRESULT code = insertPosition(index, position);
  if (failed(code)) return fail(code);
  if (list_.size() >= modelLimits().maxItemsPerGroup) return fail(QV_E_TOO_MANY_ITEMS);
  // New items take the collection's level, which is the level of the group that created the
  // collection.
  Ref<QVPivoraItem> item = QVPivoraItem::create(level_);
  list_.insert(position, item);
  return handOut(item.get(), out);
}


}  // namespace pivora
