/*
 * Writes the page's client script inside an HTML comment: a banner unless in preview mode, then
 * either the runtime of the IE, Mozilla or Opera family or a stub, then the closing line. The stub
 * sets DetectedBrowser to 'None' and defines each public function as an empty function, so a
 * page's calls do nothing when no runtime is written.
 */
#include "generate/script/client_script.h"

namespace pivora {
namespace {

// The family text of the first banner line.
std::u16string_view bannerFamily(Family family) {
  // Any family other than the three named ones, such as Fallback, is labelled Drop Through.
  switch (family) {
    case Family::InternetExplorer: return u"IE6 thru 10 DHTML";
    case Family::Mozilla: return u"Moz1 DHTML";
    case Family::Opera: return u"Op7/8/9 DHTML";
    default: return u"Drop Through";
  }
}

// The public functions a page may call whatever browser was detected.
constexpr std::u16string_view kPublicFunctions[] = {u"Show",          u"ShowInFrame", u"Hide",       u"HideNow",
                                                    u"HideSelectBox", u"Refresh",     u"MenuBarInit"};

void writeStub(const GenerationContext& context, TextBuilder& out) {
  out.append(u"var ").append(context.prefix).append(u"DetectedBrowser='None';");
  // For a prefix P this writes function PShow(){} and so on, one empty function for each public
  // name.
  for (const std::u16string_view name : kPublicFunctions) {
    out.append(u"function ").append(context.prefix).append(name).append(u"(){}");
  }
}

}  // namespace

// Any type not listed here maps to the empty string.
std::u16string_view detectedBrowserName(std::int32_t type) {
  switch (type) {
    case qvPivoraGenerateNone: return u"None";
    case qvPivoraGenerateIE6DHTML: return u"IE6DHTML";
    case qvPivoraGenerateIE7DHTML: return u"IE7DHTML";
    case qvPivoraGenerateIE8DHTML: return u"IE8DHTML";
    case qvPivoraGenerateIE9DHTML: return u"IE9DHTML";
    case qvPivoraGenerateIE10DHTML: return u"IE10DHTML";
    case qvPivoraGenerateMoz1DHTML: return u"Moz1DHTML";
    case qvPivoraGenerateOp7DHTML: return u"Op7DHTML";
    case qvPivoraGenerateOp8DHTML: return u"Op8DHTML";
    case qvPivoraGenerateOp9DHTML: return u"Op9DHTML";
    default: return u"";
  }
}

void writeClientScript(const GenerationContext& context, TextBuilder& out) {
  // The unnamed family gets no script text at all, not even the comment lines.
  if (context.family == Family::Unnamed) return;
  out.append(u"\r\n<!--\r\n");
  if (!context.switches.previewMode) {
    out.append(context.switches.compileMode ? u"// Quorvel Pivora Studio - " : u"// Quorvel Pivora for ASP - ")
        .append(bannerFamily(context.family))
        .append(u" Script\r\n// Build 100 - Copyright Quorvel. All rights reserved.\r\n");
  }
  // The Fallback family, and any family without a runtime, gets the stub.
  switch (context.family) {
    case Family::InternetExplorer: writeInternetExplorerRuntime(context, out); break;
    case Family::Mozilla: writeMozillaRuntime(context, out); break;
    case Family::Opera: writeOperaRuntime(context, out); break;
    default: writeStub(context, out); break;
  }
  // The stub alone ends without a line break.
  out.append(context.family == Family::Fallback ? u"\r\n//-->" : u"\r\n//-->\r\n");
}

}  // namespace pivora
