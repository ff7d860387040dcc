#pragma once
// The two collections (top-level groups, and the items of one group) share
// their list storage, index resolution and enumeration.
#include <cstdint>
#include <vector>

#include "model/objects/automation_object.h"

namespace pivora {

class QVPivoraGroup;
class QVPivoraItem;

// An ordered array of references. It grows by 256 slots whenever it is full
// and shrinks to its exact size once a removal leaves 255 or more free.
template <class Member>
class MemberList {
 public:
  std::int32_t size() const { return static_cast<std::int32_t>(members_.size()); }
  Member* at(std::int32_t index) const { return members_[static_cast<std::size_t>(index)].get(); }
  void insert(std::int32_t position, Ref<Member> member) {
    if (members_.size() == members_.capacity()) members_.reserve(members_.size() + 256);
    members_.insert(members_.begin() + position, std::move(member));
  }
  void erase(std::int32_t position) {
    members_.erase(members_.begin() + position);
    if (members_.capacity() - members_.size() >= 255) members_.shrink_to_fit();
  }
  void clear() { std::vector<Ref<Member>>().swap(members_); }
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

 private:
  std::vector<Ref<Member>> members_;
};

// What the enumerator needs of a collection.
class EnumerableCollection : public AutomationObject {
 public:
  virtual std::int32_t memberCount() const = 0;
  virtual IDispatch* memberAt(std::int32_t index) const = 0;
};

// Walks a live collection by position; holds the collection alive.
class MemberEnumerator final : public RefCounted<IEnumVARIANT> {
 public:
  static Ref<MemberEnumerator> create(EnumerableCollection* collection, std::int32_t position = 0);

  HRESULT QueryInterface(const Guid& iid, void** out) override;
  HRESULT Next(std::uint32_t count, Variant* out, std::uint32_t* fetched) override;
  HRESULT Skip(std::uint32_t count) override;
  HRESULT Reset() override;
  HRESULT Clone(IEnumVARIANT** out) override;

  std::int32_t position() const { return position_; }

 private:
  MemberEnumerator(EnumerableCollection* collection, std::int32_t position)
      : collection_(collection), position_(position) {}
  Ref<EnumerableCollection> collection_;
  std::int32_t position_;
};

// The operations both collections share, over members of type `Member`;
// `Collection` is the collection itself, which adds members its own way.
template <class Collection, class Member>
class ModelCollection : public EnumerableCollection {
 public:
  std::int32_t count() const { return list_.size(); }
  Member* at(std::int32_t index) const { return list_.at(index); }
  const MemberList<Member>& members() const { return list_; }

  std::int32_t memberCount() const override { return list_.size(); }
  IDispatch* memberAt(std::int32_t index) const override { return list_.at(index); }

  // `index`: a caption, else an ID, else a number; see resolveIndex.
  HRESULT Item(const Variant& index, Member** out) const;
  HRESULT get_Count(std::int32_t* out) const;
  HRESULT get__NewEnum(IUnknown** out);
  HRESULT Remove(const Variant& index);
  HRESULT Clear();

  // Dispatch of the collection operations.
  static HRESULT invoke_Item(IDispatch* self, std::span<const Variant> args, Variant& out);
  static HRESULT invoke__NewEnum(IDispatch* self, std::span<const Variant> args, Variant& out);
  static HRESULT invoke_Add(IDispatch* self, std::span<const Variant> args, Variant& out);
  static HRESULT invoke_Remove(IDispatch* self, std::span<const Variant> args, Variant& out);
  static HRESULT invoke_Clear(IDispatch* self, std::span<const Variant> args, Variant& out);

 protected:
  // Resolves an index: a text matches the first member whose Caption, then
  // whose ID, equals it; otherwise the value converts to a position.
  HRESULT resolveIndex(const Variant& index, std::int32_t& position) const;
  // The insertion position of Add: append unless a convertible index is given.
  HRESULT insertPosition(const Variant& index, std::int32_t& position) const;

  MemberList<Member> list_;
};

class QVPivoraGroups final : public ModelCollection<QVPivoraGroups, QVPivoraGroup> {
 public:
  static Ref<QVPivoraGroups> create();

  HRESULT Add(const Variant& index, QVPivoraGroup** out);
  // The counter behind "Root_%lu"; Clear and Remove never reset it.
  std::uint32_t idCounter() const { return counter_; }
  void setIdCounter(std::uint32_t counter) { counter_ = counter; }

  const InterfaceInfo& interfaceInfo() const override;

 private:
  QVPivoraGroups() = default;
  std::uint32_t counter_ = 0;
};

class QVPivoraItems final : public ModelCollection<QVPivoraItems, QVPivoraItem> {
 public:
  static Ref<QVPivoraItems> create(std::int32_t level);

  HRESULT Add(const Variant& index, QVPivoraItem** out);
  std::int32_t level() const { return level_; }

  const InterfaceInfo& interfaceInfo() const override;

 private:
  explicit QVPivoraItems(std::int32_t level) : level_(level) {}
  std::int32_t level_;
};

}  // namespace pivora
