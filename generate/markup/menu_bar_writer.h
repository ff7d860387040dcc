#pragma once
// The writer behind the menu bar markup, shared by the dynamic families'
// bars (menu_bar_markup.cpp) and the fall-back bar (fallback_bar_markup.cpp).
#include <string>
#include <string_view>

#include "generate/generation_context.h"
#include "generate/text_builder.h"

namespace pivora {

class MenuBarWriter {
 public:
  MenuBarWriter(const GenerationContext& context, TextBuilder& out)
      : cx_(context), out_(out), bar_(context.root.menuBar()->values()) {}

  void horizontalInternetExplorer();
  void horizontalOpera();
  void horizontalMozilla();
  void vertical();
  // Plain links in a table frame, for either display mode.
  void fallback();

 private:
  const QVPivora::Values& root() const { return cx_.root.values(); }
  bool docking() const { return bar_.AbsoluteDockEnabled != 0; }
  bool dragging() const { return bar_.AbsoluteDragEnabled != 0; }
  void image(const Text& file) { out_.append(cx_.imagePath).append(file); }
  void clearPixel() { image(root().ClearPixelImage); }

  // Calls `button` for each top-level group shown on the bar.
  template <class F>
  void forEachButton(F&& button) {
    for (const auto& group : cx_.root.groups()->members()) {
      if (group->values().ShowMenuBarItem) button(*group, group->values().ID.toWide().str());
    }
  }
  void handlers(const QVPivoraGroup& group, std::u16string_view key);
  void paddingStyle();
  // The icon (with its padding image) and the caption of a button; the
  // fall-back bar writes HTML 3 tags without the tooltip.
  void content(const QVPivoraGroup& group, bool fallback = false);
  void mozillaContent(const QVPivoraGroup& group);
  void caption(const QVPivoraGroup& group);
  void iconAttributes(const QVPivoraGroup& group, bool withTitle);
  void dockPlaceholder();
  void rowButtons();
  // The frame colours of the fall-back bar.
  struct Frame {
    const Text& outerHighlight;
    const Text& outerShadow;
    const Text& innerHighlight;
    const Text& innerShadow;
    std::int32_t size;
  };
  void frameCell(const Text& colour, std::u16string_view width);
  void frameTop(const Frame& frame);
  void frameBottom(const Frame& frame);
  void fallbackLink(const QVPivoraGroup& group);

  const GenerationContext& cx_;
  TextBuilder& out_;
  const QVPivoraMenuBar::Values& bar_;
};

}  // namespace pivora
