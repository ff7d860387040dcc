#pragma once
// RuntimeWriter: writes the client runtime of one browser family. It reads
// the model once, keeps the settings that choose which functions exist and
// a table of the values baked into the script, and appends JavaScript
// templates as one line.
//
// Templates are written over several indented lines for readability; the
// writer drops each line break with the indentation after it (a space is
// kept only where two words would otherwise run together). In a template
// "$P" is the generated prefix and "${Name}" a value of the table. Every
// statement in a template ends with ";" or "}", so the joined line needs no
// automatic semicolons.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "generate/generation_context.h"
#include "generate/text_builder.h"

namespace pivora {

// What the model decides about the shape of the runtime.
struct RuntimeSettings {
  Family family = Family::InternetExplorer;
  std::int32_t effect = 0;  // 0 none, 1 fade, 2 pixelate, 3 scroll, 4 diagonal wipe
  bool shadows = false;
  bool overlayFrames = false;
  bool hideSelectBoxes = false;
  bool scrolling = false;
  bool horizontal = false;     // PopupMode 0: items in a row
  bool delayedShow = false;    // ShowTimer above 50
  bool menuBar = false;        // DisplayMode not None
  bool insertHandlers = false;
  bool hideOnMouseOut = false;
  bool opacityStyle = false;   // IE10 writes `opacity` where older IE writes `filter`
  bool laterXhtml = false;     // IE8 to IE10 with XHTML 1.0 Transitional
  bool selectedBorder = false; // SelectedHighlightColor or SelectedShadowColor set

  // The menu bar.
  bool verticalBar = false;      // DisplayMode 2; otherwise a bar is horizontal
  bool tabStrip = false;         // DisplayStyle 1: the pressed button stays current
  bool dragging = false;         // a horizontal bar the visitor may drag
  bool docking = false;          // a horizontal bar that docks to the window's top or bottom
  bool dockPaddingAdjust = false;
  std::int32_t dockState = 0;    // AbsoluteDockState at start-up: 0 floating, 1 top, 2 bottom
  bool buttonBorders = false;    // bar background not "transparent": buttons draw 1-pixel edges
  bool pressedShiftsDown = false;   // ButtonFont PaddingTop and PaddingBottom both above 0
  bool pressedShiftsRight = false;  // ButtonFont PaddingLeft and PaddingRight both above 0
  bool selectsGroup = false;     // a tab strip with a GroupSelected to press at start-up

  // Keyboard navigation: an accessor key (AccessorKeyCode above 0) on a bar.
  bool keyboard = false;
  std::int32_t accessorModifier = 0;  // AccessorModifier
};

class RuntimeWriter {
 public:
  RuntimeWriter(const GenerationContext& context, TextBuilder& out);
  RuntimeWriter(const RuntimeWriter&) = delete;
  RuntimeWriter& operator=(const RuntimeWriter&) = delete;

  const RuntimeSettings& settings() const { return settings_; }
  const GenerationContext& context() const { return context_; }
  bool isIE() const { return settings_.family == Family::InternetExplorer; }
  bool isMozilla() const { return settings_.family == Family::Mozilla; }
  bool isOpera() const { return settings_.family == Family::Opera; }

  // Appends a template (see above).
  RuntimeWriter& operator()(std::u16string_view code);
  // Whether the table holds a non-empty value under `name`.
  bool has(std::u16string_view name) const;
  // "var P<variable>=new Image();", preloading the image named by the value
  // `image` when there is one (an empty source would fetch the page itself).
  void preloadImage(std::u16string_view variable, std::u16string_view image);

 private:
  struct Value {
    std::u16string text;
    bool quoted;  // escaped for the inside of a string literal
  };
  void bake(std::u16string_view name, std::u16string text, bool quoted);
  void bakeNumber(std::u16string_view name, std::int64_t value);
  void readModel();
  void readMenuBar(const QVPivoraMenuBar& bar);
  void appendValue(std::u16string_view name);

  const GenerationContext& context_;
  TextBuilder& out_;
  RuntimeSettings settings_;
  std::map<std::u16string, Value, std::less<>> values_;
  char16_t last_ = u'\0';  // last character appended, to keep words apart
};

}  // namespace pivora
