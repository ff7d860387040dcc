#pragma once
// What every generator reads once at the start of a run: the generate type
// and its browser family, the three switches, the name prefix and the image
// path prefix.
#include <cstdint>
#include <string>

#include "model/objects/process_settings.h"
#include "model/objects/root.h"

namespace pivora {

enum class Family {
  Fallback,          // type 0: plain tables and links
  Unnamed,           // types 1 to 4 and 9: only what all families share
  InternetExplorer,  // 5, 11 to 14
  Mozilla,           // 6
  Opera,             // 7, 8, 10
};

Family familyOf(std::int32_t type);

// `value + delta` wrapping around in 32 bits, as the generated numbers always
// have (z-index and padding values are unchecked, so any int may arrive).
constexpr std::int32_t wrappingAdd(std::int32_t value, std::int32_t delta) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(delta));
}

struct GenerationContext {
  GenerationContext(const QVPivora& root, std::int32_t type);

  const QVPivora& root;
  std::int32_t type;
  Family family;
  GenerationSwitches switches;
  // Final output: DesignMode off or CompileMode on. Design output (the
  // studio's preview and code view) neutralises links and uses local images.
  bool finalOutput;
  std::u16string prefix;     // GeneratedPrefix, put before every generated name
  std::u16string imagePath;  // put directly before every image file name

  bool isDynamic() const {
    return family == Family::InternetExplorer || family == Family::Mozilla || family == Family::Opera;
  }
  // Internet Explorer 8 and later have a few markup differences.
  bool isLaterInternetExplorer() const { return type >= 12 && type <= 14; }
  // XHTML 1.0 Transitional.
  bool isXhtml() const { return root.values().DocType == qvPivoraDocTypeXHTML10Transitional; }
};

}  // namespace pivora
