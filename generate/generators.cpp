/*
 * Binds this library's markup, style sheet, script and include-script writers to the
 * GenerationBackend interface and registers one instance of it. Each of the first three operations
 * resets `out`, builds a fresh context and TextBuilder, runs its writer, and lets the builder hand
 * over both the text and the status. The include script instead goes through the root's public
 * operations.
 */
#include "generate/generators.h"

#include "generate/generation_context.h"
#include "generate/include_script.h"
#include "generate/markup/page_markup.h"
#include "generate/script/client_script.h"
#include "generate/style/style_sheet.h"
#include "model/objects/generation_backend.h"

namespace pivora {
namespace {

// Runs one generator over a fresh context and builder.
template <class Write>
HRESULT generate(const QVPivora& root, std::int32_t type, WideText& out, Write write) {
  // Resets out before any work, so earlier content never survives into this call's result.
  out = WideText();
  const GenerationContext context(root, type);
  TextBuilder builder;
  write(context, builder);
  // builder.take decides both the text placed in out and the HRESULT returned to the caller.
  return builder.take(out);
}

class Generators final : public GenerationBackend {
 public:
  HRESULT markup(QVPivora& root, std::int32_t type, WideText& out) override {
    return generate(root, type, out, writeMenuMarkup);
  }
  HRESULT styleSheet(QVPivora& root, WideText& out) override {
    // The style sheet always runs with qvPivoraGenerateNone, so its context has Family::Fallback
    // whatever type the caller had in mind.
    return generate(root, qvPivoraGenerateNone, out, writeStyleSheet);
  }
  HRESULT script(QVPivora& root, std::int32_t type, WideText& out) override {
    return generate(root, type, out, writeClientScript);
  }
  HRESULT includeScript(QVPivora& root, std::int32_t type, WideText& out) override {
    out = WideText();
    // Does not use generate(). composeIncludeScript calls the root's own operations, and each of
    // those builds its own context.
    return composeIncludeScript(root, type, out);
  }
};

}  // namespace

void installGenerators() {
  // A function-local static, so one instance lives for the rest of the program and the registered
  // pointer stays valid. Calling this again registers the same object.
  static Generators generators;
  setGenerationBackend(&generators);
}

}  // namespace pivora
