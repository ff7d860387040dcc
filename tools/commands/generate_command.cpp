// pivora generate FILE KIND [TYPE] [OPTIONS]: prints one generated text of
// the project exactly as the model produces it (UTF-8, its own line ends).
// The file is not written.
#include <algorithm>
#include <charconv>
#include <ostream>
#include <string_view>

#include "generate/generators.h"
#include "model/objects/process_settings.h"
#include "tools/commands/open_menu.h"

namespace pivora::cli {
namespace {

// type keeps qvPivoraGenerateNone when no TYPE is given. hasUserAgent records that --user-agent
// was given, even with an empty text.
struct GenerateRequest {
  std::string kind;
  std::int32_t type = qvPivoraGenerateNone;
  GenerationSwitches switches;
  std::string userAgent;
  bool hasUserAgent = false;
};

// generateText maps each of these words to a model call, with detect handled last as its
// fallthrough.
constexpr std::string_view kKinds[] = {"markup", "stylesheet", "script", "include", "onload", "onresize", "detect"};

// Reads KIND, the optional TYPE and the options; false with `problem` set
// when the command line is wrong.
bool parseRequest(std::span<const std::string> args, GenerateRequest& request, std::string& problem) {
  // args starts at KIND because runGenerate passed the span past FILE.
  request.kind = args[0];
  if (std::find(std::begin(kKinds), std::end(kKinds), request.kind) == std::end(kKinds)) {
    problem = "Unknown KIND '" + request.kind + "'.";
    return false;
  }
  bool typeSeen = false;
  // Options and TYPE may come in any order. A second bare word is an unexpected argument. So is a
  // final --user-agent with no text, because it starts with "--".
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--preview") {
      request.switches.previewMode = true;
    } else if (arg == "--design") {
      request.switches.designMode = true;
    } else if (arg == "--compile-mode") {
      request.switches.compileMode = true;
    } else if (arg == "--user-agent" && i + 1 < args.size()) {
      request.userAgent = args[++i];
      request.hasUserAgent = true;
    } else if (!typeSeen && !arg.starts_with("--")) {
      // The whole word must be consumed: "3x" stops at 'x' and fails the end check, and a number
      // too large for 32 bits fails with result_out_of_range. The 0 to 14 range is not checked
      // here.
      const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), request.type);
      if (error != std::errc() || end != arg.data() + arg.size()) {
        problem = "TYPE must be a number, not '" + arg + "'.";
        return false;
      }
      typeSeen = true;
    } else {
      problem = "Unexpected argument '" + arg + "'.";
      return false;
    }
  }
  return true;
}

// Only markup, script and include pass TYPE to the model.
HRESULT generateText(QVPivora& root, const GenerateRequest& request, WideText& text) {
  const std::string_view kind = request.kind;
  if (kind == "markup") return root.GeneratePivora(request.type, &text);
  if (kind == "stylesheet") return root.GenerateStyleSheet(&text);
  if (kind == "script") return root.GenerateJavaScript(request.type, &text);
  if (kind == "include") return root.GenerateIncludeScript(request.type, &text);
  if (kind == "onload") return root.GenerateOnLoadEvent(&text);
  if (kind == "onresize") return root.GenerateOnResizeEvent(&text);
  // Only "detect" gets here. It prints the detected number with a newline and returns the getter's
  // code.
  QVPivoraGenerateConstants detected{};
  const HRESULT code = root.get_DetectedBrowser(&detected);
  text = WideText::fromUtf8(std::to_string(detected) + "\n");
  return code;
}

}  // namespace

int runGenerate(const CommandContext& context) {
  GenerateRequest request;
  std::string problem;
  // Fewer than two arguments means FILE without KIND. problem is then empty, so only the usage
  // text is printed. Exits with kExitUsage, unlike failures reported by the model.
  if (context.args.size() < 2 || !parseRequest(context.args.subspan(1), request, problem)) {
    context.err << formatFailureLine(failureFrom(E_INVALIDARG, kClientSource,
                                                 (problem.empty() ? "" : problem + " ") +
                                                     "Usage: pivora generate FILE KIND [TYPE] [OPTIONS]."))
                << '\n';
    return kExitUsage;
  }
  const Ref<QVPivora> root = openMenu(context, context.args[0]);
  if (!root) return kExitFailure;
  // Set before generating, so that the browser selection sees the given user agent.
  if (request.hasUserAgent) root->put_UserAgent(WideText::fromUtf8(request.userAgent));

  // All three switches are written on every run, so an absent option explicitly turns its switch
  // off before generateText.
  installGenerators();
  setPreviewMode(request.switches.previewMode);
  setDesignMode(request.switches.designMode);
  setCompileMode(request.switches.compileMode);
  WideText text;
  const HRESULT code = generateText(*root, request, text);
  if (failed(code)) {
    Failure failure = failureFrom(code, "QVPivora");
    failure.where = request.kind;
    return report(context, failure);
  }
  // No newline is added, since the generated text carries its own line ends.
  context.out << text.toUtf8();
  return kExitSuccess;
}

}  // namespace pivora::cli
