#pragma once
// The type library QVPivoraLib: the seven dispatch interfaces with their
// members in interface order, and the enumerations.
#include <span>

#include "model/schema/identities.h"
#include "model/schema/type_info.h"

namespace pivora {

extern const InterfaceInfo kFontInterface;
extern const InterfaceInfo kItemInterface;
extern const InterfaceInfo kItemsInterface;
extern const InterfaceInfo kGroupInterface;
extern const InterfaceInfo kGroupsInterface;
extern const InterfaceInfo kMenuBarInterface;
extern const InterfaceInfo kRootInterface;

struct TypeLibrary {
  const char* name;
  Guid libid;
  std::span<const InterfaceInfo* const> interfaces;
  std::span<const EnumInfo* const> enums;
};

const TypeLibrary& typeLibrary();
// The interface with this identity, or null.
const InterfaceInfo* findInterface(const Guid& iid);
const InterfaceInfo* findInterfaceByName(std::string_view name);

}  // namespace pivora
