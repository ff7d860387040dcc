#pragma once
// The text of the preview page: the built-in page that imitates the menu
// bar's layout, and the copy of a user's ".pvt" template with the generated
// pieces put in place of its markers. Pure text work; the writer gathers the
// inputs from the model.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pivora::studio {

// The generated pieces of one preview, as UTF-8.
struct PreviewPieces {
  std::string prefix;
  std::string styleSheet;
  std::string script;
  std::string onLoad;
  std::string onResize;
  std::string markup;
};

// What the built-in page reads besides the pieces.
struct PreviewPageInputs {
  std::string appTitle;
  std::int32_t docType = 0;
  std::string bodyColor;  // the preview background
  std::string backgroundColor = "#d4d0c8";
  std::string mouseCursor = "default";
  std::string innerHighlightColor = "#ffffff";
  std::string innerShadowColor = "#808080";
  std::int32_t displayMode = 1;
  bool dragEnabled = false;
  bool dockEnabled = false;
  std::vector<std::string> groupIds;  // top-level groups that have an ID
  bool showDescription = true;
};

// The six layouts of the built-in page.
enum class PreviewLayout { NoMenuBar, DragAndDock, Drag, Dock, HorizontalRelative, VerticalRelative };
PreviewLayout previewLayout(std::int32_t displayMode, bool dragEnabled, bool dockEnabled);
// The layout description shown under the menu; `prefix` fills the function
// names of the no-menu-bar text.
std::string layoutDescription(PreviewLayout layout, std::string_view prefix);

std::string builtInPreviewPage(const PreviewPieces& pieces, const PreviewPageInputs& inputs);

// Copies `templ`, replacing "<" followed by one of the five markers (any
// letter case) with its piece; any other "<" is copied as it stands.
std::string substituteTemplate(std::string_view templ, const PreviewPieces& pieces);

// The generate type for an Internet Explorer version text: "7" 11, "8" 12,
// "9" 13, "10" 14, anything else 5.
std::int32_t generateTypeForIeVersion(std::string_view version);

}  // namespace pivora::studio
