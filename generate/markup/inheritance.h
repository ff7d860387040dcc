#pragma once
// Resolution of "Inherited" colours and images: an item or group value of
// "Inherited" (any letter case) takes the value of the level above.
#include "model/base/text.h"
#include "model/objects/group.h"
#include "model/objects/item.h"
#include "model/objects/root.h"

namespace pivora {

bool isInherited(const Text& value);
// Neither empty nor "Inherited".
inline bool isOwnValue(const Text& value) { return !value.empty() && !isInherited(value); }

// The value of one item as the markup shows it, resolved against its group
// and the root.
struct ItemLook {
  Text backgroundColor;
  Text selectedColor;
  Text backgroundImage;
  Text selectedBackgroundImage;
  Text selectedHighlightColor;
  Text selectedShadowColor;
};

struct GroupLook {
  Text outerHighlightColor;
  Text outerShadowColor;
  Text innerHighlightColor;
  Text innerShadowColor;
  Text backgroundImage;  // of the popup box
};

GroupLook resolveGroupLook(const QVPivora& root, const QVPivoraGroup& group);
ItemLook resolveItemLook(const QVPivora& root, const QVPivoraGroup& group, const GroupLook& groupLook,
                         const QVPivoraItem& item);

}  // namespace pivora
