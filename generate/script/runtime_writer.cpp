#include "generate/script/runtime_writer.h"

#include <cstdlib>

#include "generate/markup/ascii_case.h"
#include "generate/script/client_script.h"

namespace pivora {
namespace {

bool isWordCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
         c == u'$';
}

std::u16string wide(const Text& text) { return text.toWide().str(); }

std::u16string decimal(std::int64_t value) {
  std::u16string digits;
  const bool negative = value < 0;
  std::int64_t magnitude = value;  // from 32-bit values only, so negating cannot overflow
  if (negative) magnitude = -magnitude;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude > 0);
  if (negative) digits.insert(digits.begin(), u'-');
  return digits;
}

// Author's event code becomes a statement of its own.
std::u16string statement(const Text& code) { return code.empty() ? std::u16string() : wide(code) + u";"; }

}  // namespace

RuntimeWriter::RuntimeWriter(const GenerationContext& context, TextBuilder& out) : context_(context), out_(out) {
  readModel();
}

void RuntimeWriter::bake(std::u16string_view name, std::u16string text, bool quoted) {
  values_.insert_or_assign(std::u16string(name), Value{std::move(text), quoted});
}

void RuntimeWriter::bakeNumber(std::u16string_view name, std::int64_t value) { bake(name, decimal(value), false); }

// Every model value the runtime uses is read here, once.
void RuntimeWriter::readModel() {
  const QVPivora::Values& root = context_.root.values();
  const QVPivoraMenuBar* bar = context_.root.menuBar();
  const QVPivoraFont* itemFont = context_.root.itemFont();

  RuntimeSettings& s = settings_;
  s.family = context_.family;
  const bool ie = s.family == Family::InternetExplorer;
  s.effect = ie ? root.Effect : 0;
  s.shadows = ie && root.ShadowEnabled;
  s.overlayFrames = ie && root.OverlayIEObjects;
  s.hideSelectBoxes = ie && root.HideSelectBoxes;
  s.scrolling = root.ScrollEnabled;
  s.horizontal = root.PopupMode == qvPivoraPopupModeHorizontal;
  s.delayedShow = root.ShowTimer > 50;
  s.menuBar = bar && bar->values().DisplayMode != qvPivoraDisplayModeNone;
  s.insertHandlers = root.InsertHandlers;
  s.opacityStyle = context_.type == qvPivoraGenerateIE10DHTML;
  s.hideOnMouseOut = root.HideOnMouseOut;
  s.laterXhtml = ie && context_.isLaterInternetExplorer() && context_.isXhtml();
  s.selectedBorder = !root.SelectedHighlightColor.empty() || !root.SelectedShadowColor.empty();

  // Opera's pages always take their images from the server path.
  const std::u16string images =
      s.family == Family::Opera ? wide(context_.root.projectSettings().ServerImagePath) : context_.imagePath;
  const auto image = [&](const Text& file) { return file.empty() ? std::u16string() : images + wide(file); };

  bake(u"DetectedBrowser", std::u16string(detectedBrowserName(context_.type)), true);
  const std::int64_t zIndex = root.ZIndex;  // any value; the sums must not overflow
  bakeNumber(u"PopupZIndex", zIndex + 1000);  // the popups' own stacking level
  bakeNumber(u"FrameZIndex", zIndex - 1);     // overlay frames stay behind
  bakeNumber(u"HideTimer", root.HideTimer);
  bakeNumber(u"ShowTimer", root.ShowTimer);
  bakeNumber(u"BorderSize", root.BorderSize);
  bakeNumber(u"ShadowXOffset", root.ShadowXOffset);
  bakeNumber(u"ShadowStrength", root.ShadowStrength);
  // IE10's opacity: 25 becomes 0.25.
  const std::int32_t strength = root.ShadowStrength;
  bake(u"ShadowOpacity",
       decimal(strength / 100) + u"." + decimal(std::abs(strength % 100) / 10) + decimal(std::abs(strength % 10)),
       true);
  bakeNumber(u"ShadowYOffset", root.ShadowYOffset);
  bake(u"HideOnMouseOutOff", root.HideOnMouseOut ? u"false" : u"true", false);
  bake(u"SelectedBorder", s.selectedBorder ? u"1" : u"0", false);

  bake(u"BackgroundColor", wide(root.BackgroundColor), true);
  bake(u"SelectedColor", wide(root.SelectedColor), true);
  bake(u"SelectedTextColor", wide(root.SelectedTextColor), true);
  bake(u"ItemColor", itemFont ? wide(itemFont->values().Color) : std::u16string(), true);
  bake(u"ShadowColor", wide(root.ShadowColor), true);

  bake(u"PopupIcon", image(root.PopupIcon), true);
  bake(u"SelectedPopupIcon", image(root.SelectedPopupIcon), true);
  bake(u"SelectedBackgroundImage", image(root.SelectedBackgroundImage), true);
  bake(u"ClearPixelImage", image(root.ClearPixelImage), true);
  bake(u"ScrollUpEnabledImage", image(root.ScrollUpEnabledImage), true);
  bake(u"ScrollUpActiveImage", image(root.ScrollUpActiveImage), true);
  bake(u"ScrollDownEnabledImage", image(root.ScrollDownEnabledImage), true);
  bake(u"ScrollDownActiveImage", image(root.ScrollDownActiveImage), true);

  // Design output leaves the author's show and hide code out of IE scripts
  // only; the other families always carry it.
  const bool authorCode = !ie || context_.finalOutput;
  bake(u"OnShow", authorCode ? statement(root.OnShow) : std::u16string(), false);
  bake(u"OnHide", authorCode ? statement(root.OnHide) : std::u16string(), false);

  // The statements a timed hide runs.
  const std::u16string& p = context_.prefix;
  std::u16string hide;
  switch (s.effect) {
    case qvPivoraEffectFade: hide = p + u"FO(90);"; break;
    case qvPivoraEffectPixelate: hide = p + u"PixO(1);"; break;
    case qvPivoraEffectScroll:
    case qvPivoraEffectDiagonalWipe: hide = p + u"HP(0);" + p + u"TS=0;"; break;
    default: hide = p + u"HP(0);"; break;
  }
  bake(u"HideAction", hide, true);

  // Space kept free right of a popup for its shadow.
  std::int32_t shadowMargin = 0;
  if (s.shadows) shadowMargin = root.ShadowXOffset > 0 ? root.ShadowXOffset : (root.ShadowXOffset == 0 ? 4 : 0);
  bakeNumber(u"ShadowMargin", shadowMargin);

  bake(u"ClipReset", s.laterXhtml ? u"rect(auto,auto,auto,auto)" : u"rect(auto)", true);
  // Mozilla keeps the popup positions under other names.
  bake(u"Px", p + (s.family == Family::Mozilla ? u"PL" : u"Px"), false);
  bake(u"Py", p + (s.family == Family::Mozilla ? u"PT" : u"Py"), false);
  // The background image a restored highlight element gets when it has none.
  bake(u"NoImage", s.family == Family::Opera ? u"none" : u"", true);

  if (bar && s.menuBar) readMenuBar(*bar);
}

// The menu bar's settings and looks, and the accessor key.
void RuntimeWriter::readMenuBar(const QVPivoraMenuBar& menuBar) {
  const QVPivora::Values& root = context_.root.values();
  const QVPivoraMenuBar::Values& bar = menuBar.values();
  const QVPivoraFont* buttonFont = context_.root.buttonFont();
  const QVPivoraFont::Values& font =
      buttonFont ? buttonFont->values() : QVPivoraFont::defaults(QVPivoraFont::kButtonFont);

  RuntimeSettings& s = settings_;
  s.verticalBar = bar.DisplayMode == qvPivoraDisplayModeVertical;
  s.tabStrip = bar.DisplayStyle == qvPivoraDisplayStyleTabStrip;
  // Only a horizontal bar is ever taken out of the page flow.
  s.dragging = !s.verticalBar && bar.AbsoluteDragEnabled;
  s.docking = !s.verticalBar && bar.AbsoluteDockEnabled;
  s.dockPaddingAdjust = bar.AbsoluteDockPaddingAdjust;
  s.dockState = bar.AbsoluteDockState;
  s.buttonBorders = !equalsIgnoringCase(bar.BackgroundColor.bytes(), "transparent");
  s.pressedShiftsDown = font.PaddingTop > 0 && font.PaddingBottom > 0;
  s.pressedShiftsRight = font.PaddingLeft > 0 && font.PaddingRight > 0;
  s.selectsGroup = s.tabStrip && !root.GroupSelected.empty();
  s.keyboard = root.AccessorKeyCode > 0;
  s.accessorModifier = root.AccessorModifier;

  bakeNumber(u"ZIndex", root.ZIndex);
  bakeNumber(u"AccessorKeyCode", root.AccessorKeyCode);
  bake(u"GroupSelected", wide(root.GroupSelected), true);
  bakeNumber(u"AbsoluteLeft", bar.AbsoluteLeft);
  bakeNumber(u"AbsoluteTop", bar.AbsoluteTop);
  bakeNumber(u"BarBorderSize", bar.BorderSize);
  bakeNumber(u"BarBorderSizeLess2", wrappingAdd(bar.BorderSize, -2));
  bake(u"BarBackgroundColor", wide(bar.BackgroundColor), true);
  bake(u"BarEdgeColor", bar.BackgroundColor.empty() ? u"transparent" : wide(bar.BackgroundColor), true);
  bake(u"HoverColor", wide(bar.HoverColor), true);
  bake(u"HoverTextColor", wide(bar.HoverTextColor), true);
  bake(u"HoverHighlightColor", wide(bar.HoverHighlightColor), true);
  bake(u"HoverShadowColor", wide(bar.HoverShadowColor), true);
  bake(u"PressedColor", wide(bar.SelectedColor), true);
  bake(u"PressedTextColor", wide(bar.SelectedTextColor), true);
  bake(u"PressedHighlightColor", wide(bar.SelectedHighlightColor), true);
  bake(u"PressedShadowColor", wide(bar.SelectedShadowColor), true);
  bake(u"ButtonColor", wide(font.Color), true);

  // Paddings of a hovered button, of a pressed one (its content one pixel
  // down and right) and of a button at rest, which makes up for the border
  // it does not draw.
  const std::int32_t rest = s.buttonBorders && s.family != Family::Mozilla ? 1 : 0;
  bakeNumber(u"PaddingTop", font.PaddingTop);
  bakeNumber(u"PaddingBottom", font.PaddingBottom);
  bakeNumber(u"PaddingLeft", font.PaddingLeft);
  bakeNumber(u"PaddingRight", font.PaddingRight);
  bakeNumber(u"PressedPaddingTop", wrappingAdd(font.PaddingTop, 1));
  bakeNumber(u"PressedPaddingBottom", wrappingAdd(font.PaddingBottom, -1));
  bakeNumber(u"PressedPaddingLeft", wrappingAdd(font.PaddingLeft, 1));
  bakeNumber(u"PressedPaddingRight", wrappingAdd(font.PaddingRight, -1));
  bakeNumber(u"RestPaddingTop", wrappingAdd(font.PaddingTop, rest));
  bakeNumber(u"RestPaddingBottom", wrappingAdd(font.PaddingBottom, rest));
  bakeNumber(u"RestPaddingLeft", wrappingAdd(font.PaddingLeft, rest));
  bakeNumber(u"RestPaddingRight", wrappingAdd(font.PaddingRight, rest));

  // Drag and dock code of the author: design output leaves it out except
  // in Opera.
  const bool authorCode = s.family == Family::Opera || context_.finalOutput;
  bake(u"OnDragEnd", authorCode ? statement(bar.OnDragEnd) : std::u16string(), false);
  bake(u"OnDock", authorCode ? statement(bar.OnDock) : std::u16string(), false);
  bake(u"OnUnDock", authorCode ? statement(bar.OnUnDock) : std::u16string(), false);
}

bool RuntimeWriter::has(std::u16string_view name) const {
  const auto found = values_.find(name);
  return found != values_.end() && !found->second.text.empty();
}

void RuntimeWriter::preloadImage(std::u16string_view variable, std::u16string_view image) {
  const std::u16string name(variable);
  (*this)(u"var $P" + name + u"=new Image();");
  if (has(image)) (*this)(u"$P" + name + u".src='${" + std::u16string(image) + u"}';");
}

void RuntimeWriter::appendValue(std::u16string_view name) {
  const auto found = values_.find(name);
  if (found == values_.end()) {
    out_.fail(E_FAIL);  // a template names a value that was never baked
    return;
  }
  const std::u16string& text = found->second.text;
  if (text.empty()) return;
  if (found->second.quoted) {
    out_.appendEscaped(text);
  } else {
    out_.append(text);
  }
  last_ = text.back();
}

RuntimeWriter& RuntimeWriter::operator()(std::u16string_view code) {
  // A template continues the line; its own indentation is dropped too.
  std::size_t i = code.find_first_not_of(u" \t");
  if (i == std::u16string_view::npos) return *this;
  while (i < code.size()) {
    const char16_t c = code[i];
    if (c == u'\n' || c == u'\r') {
      // Drop the line break and the indentation of the next line.
      std::size_t next = i + 1;
      while (next < code.size() && (code[next] == u' ' || code[next] == u'\t' || code[next] == u'\n' ||
                                    code[next] == u'\r')) {
        ++next;
      }
      if (next < code.size() && isWordCharacter(last_) && isWordCharacter(code[next])) {
        out_.append(u" ");
        last_ = u' ';
      }
      i = next;
      continue;
    }
    if (c == u'$' && i + 1 < code.size() && code[i + 1] == u'P') {
      out_.append(context_.prefix);
      if (!context_.prefix.empty()) last_ = context_.prefix.back();
      i += 2;
      continue;
    }
    if (c == u'$' && i + 1 < code.size() && code[i + 1] == u'{') {
      const std::size_t end = code.find(u'}', i + 2);
      if (end != std::u16string_view::npos) {
        appendValue(code.substr(i + 2, end - i - 2));
        i = end + 1;
        continue;
      }
    }
    // Copy a run of ordinary characters at once.
    std::size_t run = i + 1;
    while (run < code.size() && code[run] != u'\n' && code[run] != u'\r' && code[run] != u'$') ++run;
    out_.append(code.substr(i, run - i));
    last_ = code[run - 1];
    i = run;
  }
  return *this;
}

}  // namespace pivora
