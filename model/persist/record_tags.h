#pragma once
// The tag of each record kind: the one written now, then those of the four
// earlier generations that readers still accept. The oldest font and item
// tags equal newer tags of other kinds; a reader only checks its own list.
#include "model/persist/record_codec.h"

namespace pivora {

inline const RecordTags kRootTags{0x12EA8C4E, {0x12EA8C4E, 0x12CC8C4C, 0x12D38C4E, 0x12DE8C4E, 0x12E48C4E}};
inline const RecordTags kFontTags{0x12EA8C48, {0x12EA8C48, 0x12CC8C47, 0x12D38C48, 0x12DE8C48, 0x12E48C48}};
inline const RecordTags kItemTags{0x12EA8C49, {0x12EA8C49, 0x12CC8C48, 0x12D38C49, 0x12DE8C49, 0x12E48C49}};
inline const RecordTags kGroupTags{0x12EA8C4B, {0x12EA8C4B, 0x12CC8C4A, 0x12D38C4B, 0x12DE8C4B, 0x12E48C4B}};
inline const RecordTags kMenuBarTags{0x12EA8C4D, {0x12EA8C4D, 0x12D38C4D, 0x12DE8C4D, 0x12E48C4D}};

}  // namespace pivora
