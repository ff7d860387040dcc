#pragma once
// The texts of the two fixed compiled files: the loader, which picks the
// per-browser include script in the page, and the snippets file for the page
// author.
#include "generate/text_builder.h"
#include "model/objects/root.h"

namespace pivora {

// `escapedStyleSheet` is already escaped for a JavaScript string.
void writeLoaderFile(const QVPivora::ProjectSettings& settings, std::u16string_view escapedStyleSheet,
                     TextBuilder& out);

struct SnippetValues {
  const WideText& prefix;
  const WideText& onLoad;    // the on-load event snippet
  const WideText& onResize;  // the on-resize event snippet
  const Text& includePath;   // the server include path
  const Text& loaderFile;
};

void writeSnippetsFile(const SnippetValues& values, TextBuilder& out);

}  // namespace pivora
