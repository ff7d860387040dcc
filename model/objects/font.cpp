/*
 * Builds the default property values of both font kinds from the font schema file, and supplies
 * the font's interface and its property-disabling rule.
 */
#include "model/objects/font.h"

#include "model/schema/type_library.h"

namespace pivora {

const QVPivoraFont::Values& QVPivoraFont::defaults(int kind) {
  auto make = [](int kind) {
    Values values;
#define QV_PROPERTY QV_ASSIGN_DEFAULT
#include "model/schema/def_begin.h"
#include "model/schema/font.def"
#include "model/schema/def_end.h"
    return values;
  };
  // Both default sets are built once, on first use. Any kind other than the item font gets the
  // button-font defaults.
  static const Values kItemFontDefaults = make(kItemFont);
  static const Values kButtonFontDefaults = make(kButtonFont);
  return kind == kItemFont ? kItemFontDefaults : kButtonFontDefaults;
}

Ref<QVPivoraFont> QVPivoraFont::create(int kind) { return makeRef(new QVPivoraFont(kind)); }

const InterfaceInfo& QVPivoraFont::interfaceInfo() const { return kFontInterface; }

bool QVPivoraFont::isPropertyDisabled(std::int32_t, const QVPivora*) const { return false; }

}  // namespace pivora
