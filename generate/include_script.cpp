/*
 * Assembles the include script by asking the root for the style sheet, the JavaScript and the
 * markup, in that order. It appends each non-empty part, wrapping the style sheet and the markup
 * in document.write calls.
 */
#include "generate/include_script.h"

#include "generate/text_builder.h"
#include "model/objects/process_settings.h"

namespace pivora {

HRESULT composeIncludeScript(QVPivora& root, std::int32_t type, WideText& out) {
  TextBuilder builder;
  // Compiled pages get the style sheet from the loader instead.
  if (!generationSwitches().compileMode) {
    WideText styleSheet;
    if (succeeded(root.GenerateStyleSheet(&styleSheet)) && !styleSheet.empty()) {
      // The style sheet is escaped so it can sit inside a double-quoted script string. The \\\" in
      // the source becomes \" in the output.
      builder.append(u"document.write(\"<style type=\\\"text/css\\\">")
          .appendEscaped(styleSheet.view())
          .append(u"</style>\");\r\n");
    }
  }
  WideText script;
  if (succeeded(root.GenerateJavaScript(type, &script)) && !script.empty()) {
    // The script is appended as-is, not escaped, because it runs directly rather than being
    // written into the page.
    builder.append(script).append(u"\r\n");
  }
  WideText markup;
  if (succeeded(root.GeneratePivora(type, &markup)) && !markup.empty()) {
    builder.append(u"document.write(\"").appendEscaped(markup.view()).append(u"\");\r\n");
  }
  // Only the builder's status is returned; a part that failed earlier has simply been left out.
  return builder.take(out);
}

}  // namespace pivora
