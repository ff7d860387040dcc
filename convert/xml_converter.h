#pragma once
// The XML converter component: converts between the XML form of a project
// (.pvx) and the state file (.pvs). Clients create it by its class identity
// through the class registry and drive it only by late-bound calls by name,
// each with one file path: "LoadXml", "SaveState", "LoadState", "SaveXml".
#include "model/base/guid.h"

namespace pivora {

inline constexpr Guid CLSID_XmlConverter{0x12EC8C40, 0x6A6B, 0x11D0,
                                         {0xA7, 0x4C, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// Makes the converter creatable through createInstance(CLSID_XmlConverter).
void registerXmlConverter();

}  // namespace pivora
