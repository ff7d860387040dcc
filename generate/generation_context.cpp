/*
 * Maps a numeric generate type to a browser family and builds the per-run GenerationContext that
 * generators read. The context decides final versus design output from the process switches, and
 * picks the server or the local image path accordingly.
 */
#include "generate/generation_context.h"

namespace pivora {

// Type 0 (None) gives Fallback and the listed constants give their families. Any other number,
// listed or not, becomes Unnamed.
Family familyOf(std::int32_t type) {
  switch (type) {
    case qvPivoraGenerateNone: return Family::Fallback;
    case qvPivoraGenerateIE6DHTML:
    case qvPivoraGenerateIE7DHTML:
    case qvPivoraGenerateIE8DHTML:
    case qvPivoraGenerateIE9DHTML:
    case qvPivoraGenerateIE10DHTML: return Family::InternetExplorer;
    case qvPivoraGenerateMoz1DHTML: return Family::Mozilla;
    case qvPivoraGenerateOp7DHTML:
    case qvPivoraGenerateOp8DHTML:
    case qvPivoraGenerateOp9DHTML: return Family::Opera;
    default: return Family::Unnamed;
  }
}

GenerationContext::GenerationContext(const QVPivora& model, std::int32_t generateType)
    : root(model),
      type(generateType),
      family(familyOf(generateType)),
      switches(generationSwitches()),
      finalOutput(!switches.designMode || switches.compileMode),
      prefix(model.values().GeneratedPrefix.toWide().str()) {
  const auto& settings = model.projectSettings();
  // Final output uses the server image path; design output (DesignMode on, CompileMode off) uses
  // the local path.
  imagePath = (finalOutput ? settings.ServerImagePath : settings.LocalImagePath).toWide().str();
}

}  // namespace pivora
