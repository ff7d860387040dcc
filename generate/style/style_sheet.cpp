/*
 * Writes the menu's CSS rules as one text, each class name starting with the generated prefix.
 * StyleWriter binds references to the prefix and to the value sets of the root, the menu bar and
 * the two fonts, then write() emits the reset rule, the bar rules chosen by the bar's DisplayMode,
 * and the item, icon, expander, popup, disabled and optional scroll rules, in that order. Small
 * helpers emit shared declaration runs. Some helpers open or close a rule without doing both, so
 * they must be called in a fixed order within one rule.
 */
#include "generate/style/style_sheet.h"

namespace pivora {
namespace {

// Holds only references, so it lives only as long as the context it reads from; writeStyleSheet
// keeps it to one temporary.
class StyleWriter {
 public:
  // menuBar(), itemFont() and buttonFont() are dereferenced here, so the root must already have
  // all three when the writer is built.
  StyleWriter(const GenerationContext& context, TextBuilder& out)
      : p_(context.prefix),
        out_(out),
        root_(context.root.values()),
        bar_(context.root.menuBar()->values()),
        itemFont_(context.root.itemFont()->values()),
        buttonFont_(context.root.buttonFont()->values()) {}

  void write();

 private:
  // One border declaration per side: top and left take the highlight,
  // bottom and right the shadow.
  void borders(const Text& highlight, const Text& shadow) {
    // For example, borders(A, B) gives "border-top:solid A 1px;border-left:solid A
    // 1px;border-bottom:solid B 1px;border-right:solid B 1px;", which is a raised look when A is
    // lighter.
    out_.append(u"border-top:solid ").append(highlight).append(u" 1px;border-left:solid ").append(highlight)
        .append(u" 1px;border-bottom:solid ").append(shadow).append(u" 1px;border-right:solid ").append(shadow)
        .append(u" 1px;");
  }
  // The button's 1-pixel border in the bar's own colour, which the script
  // recolours on hover without changing the button's size.
  void buttonStart() {
    // Opens the ".<prefix>Btn{" rule without closing it; buttonPadding supplies the closing brace,
    // so any declarations meant for the button go between the two calls.
    const Text& bg = bar_.BackgroundColor;
    out_.append(u"\r\n.").append(p_).append(u"Btn{background-color:").append(bg);
    out_.append(u";");
    borders(bg, bg);
  }
  void buttonFont() {
    const auto& f = buttonFont_;
    // Writes bare declarations with no braces, so it must land inside an open rule: the Btn rule
    // for a horizontal bar, the separate BF rule for a vertical one.
    out_.append(u"color:").append(f.Color).append(u";font-family:").append(f.Family).append(u";font-size:")
        .append(f.Size).append(u";font-style:").append(f.Style).append(u";text-decoration:")
        .append(f.TextDecoration).append(u";font-weight:").append(f.Weight).append(u";");
  }
  void buttonPadding() {
    const auto& f = buttonFont_;
    // Ends with "}" and so closes the rule that buttonStart opened.
    out_.append(u"padding-top:").appendInt(f.PaddingTop).append(u"px;padding-bottom:").appendInt(f.PaddingBottom)
        .append(u"px;padding-left:").appendInt(f.PaddingLeft).append(u"px;padding-right:")
        .appendInt(f.PaddingRight).append(u"px;}");
  }
  void itemFont(const Text& colour, bool alignLeft) {
    const auto& f = itemFont_;
    // The caller writes the selector first; this opens the brace and also closes the rule with
    // "}\r\n", so the next selector starts on a fresh line.
    out_.append(u" {font-family:").append(f.Family).append(u";font-size:").append(f.Size).append(u";font-weight:")
        .append(f.Weight).append(u";font-style:").append(f.Style).append(u";color:").append(colour);
    // Only the plain item rule passes true; the selected-item rule leaves text alignment out.
    if (alignLeft) out_.append(u";text-align:left");
    // Padding uses CSS shorthand order top, right, bottom, left. For example, top 2, right 4,
    // bottom 2, left 6 gives "padding:2px 4px 2px 6px".
    out_.append(u";text-decoration:").append(f.TextDecoration).append(u";padding:").appendInt(f.PaddingTop)
        .append(u"px ").appendInt(f.PaddingRight).append(u"px ").appendInt(f.PaddingBottom).append(u"px ")
        .appendInt(f.PaddingLeft).append(u"px;}\r\n");
  }
  void horizontalBar();
  void verticalBar();

  const std::u16string& p_;
  TextBuilder& out_;
  const QVPivora::Values& root_;
  const QVPivoraMenuBar::Values& bar_;
  const QVPivoraFont::Values& itemFont_;
  const QVPivoraFont::Values& buttonFont_;
};

void StyleWriter::horizontalBar() {
  // A bar that docks or drags is taken out of the flow with the root's ZIndex and sized to its
  // buttons; a fixed bar spans the full width.
  const bool moves = bar_.AbsoluteDockEnabled || bar_.AbsoluteDragEnabled;
  // The Dock rule is written even when the bar cannot move; it stays hidden until shown.
  out_.append(u"\r\n.").append(p_)
      .append(u"Dock{display:none;position:absolute;top:0px;left:0px;border:dotted #000000 1px;padding:0px;"
              u"width:100%;}\r\n.")
      .append(p_).append(u"Btns{");
  if (moves) out_.append(u"position:absolute;z-index:").appendInt(root_.ZIndex).append(u";");
  out_.append(u"text-align:left;top:0px;left:0px;background-color:").append(bar_.BackgroundColor).append(u";");
  // BorderSize 1 gives the outer edge only and 2 gives both edges. Docking forces both, whatever
  // BorderSize holds.
  if (bar_.BorderSize != 0 || bar_.AbsoluteDockEnabled) borders(bar_.OuterHighlightColor, bar_.OuterShadowColor);
  out_.append(u"padding:0px;cursor:").append(root_.MouseCursor).append(u";")
      .append(moves ? u"width:auto;}" : u"width:100%;}").append(u"\r\n.").append(p_).append(u"IBr{background-color:")
      .append(bar_.BackgroundColor).append(u";");
  if (bar_.BorderSize == 2 || bar_.AbsoluteDockEnabled) borders(bar_.InnerHighlightColor, bar_.InnerShadowColor);
  out_.append(u"padding:0px;width:100%;}");
  // The button rule opens here, takes the font and centring, and is closed by buttonPadding.
  buttonStart();
  buttonFont();
  out_.append(u"text-align:center;");
  buttonPadding();
  // The drag handle always gets the inner edge colours, independent of BorderSize.
  out_.append(u"\r\n.").append(p_).append(u"Hdl{background-color:").append(bar_.BackgroundColor).append(u";");
  borders(bar_.InnerHighlightColor, bar_.InnerShadowColor);
  out_.append(u"cursor:move;width:3px;}");
}

void StyleWriter::verticalBar() {
  out_.append(u"\r\n.").append(p_).append(u"Btns{position:relative;background-color:").append(bar_.BackgroundColor)
      .append(u";");
  // Here only a positive BorderSize draws the outer edge, whereas the horizontal bar tests for
  // non-zero.
  if (bar_.BorderSize > 0) borders(bar_.OuterHighlightColor, bar_.OuterShadowColor);
  out_.append(u"padding:0px;width:100%;cursor:").append(root_.MouseCursor).append(u";}\r\n.").append(p_)
      .append(u"IBr{background-color:").append(bar_.BackgroundColor).append(u";");
  if (bar_.BorderSize == 2) borders(bar_.InnerHighlightColor, bar_.InnerShadowColor);
  out_.append(u"padding:0px;width:100%;}");
  // With nothing between these two calls, the vertical Btn rule holds only colour, edges and
  // padding; its font goes to BF.
  buttonStart();
  buttonPadding();
  out_.append(u"\r\n.").append(p_).append(u"BF{");
  buttonFont();
  out_.append(u"}");
}

void StyleWriter::write() {
  // Zeroes margin and padding on every descendant of an element carrying the Reset class.
  out_.append(u"\r\n.").append(p_).append(u"Reset * {margin:0px;padding:0px;}");
  // Any other DisplayMode, such as no bar, writes no bar rules at all.
  if (bar_.DisplayMode == qvPivoraDisplayModeHorizontal) horizontalBar();
  if (bar_.DisplayMode == qvPivoraDisplayModeVertical) verticalBar();

  out_.append(u"\r\n.").append(p_).append(u"Itm");
  itemFont(itemFont_.Color, true);
  // itemFont ended the previous rule with a line break, so the selected-item selector starts its
  // own line.
  out_.append(u".").append(p_).append(u"IO");
  itemFont(root_.SelectedTextColor, false);

  // The icon cell swaps its 1-pixel padding for a border of the selected
  // colours, so highlighting does not move the item.
  const Text& highlight = root_.SelectedHighlightColor;
  const Text& shadow = root_.SelectedShadowColor;
  // Either colour alone turns the border on; the missing one then goes out as an empty value.
  const bool selectedBorder = !highlight.empty() || !shadow.empty();
  out_.append(u".").append(p_).append(u"IC {");
  if (selectedBorder) {
    // The four values run top, right, bottom, left, so top and left get the highlight and bottom
    // and right the shadow, matching borders().
    out_.append(u"border-color:").append(highlight).append(u" ").append(shadow).append(u" ").append(shadow)
        .append(u" ").append(highlight).append(u";");
  }
  out_.append(u"border-style:solid;border-width:0px;");
  if (selectedBorder) out_.append(u"padding:1px;");
  // The popup box sits 1000 above the root's ZIndex; for example, ZIndex 100 gives 1100.
  out_.append(u"}\r\n.").append(p_).append(u"Exp {cursor:").append(root_.MouseCursor).append(u";}\r\n.").append(p_)
      .append(u"PB {cursor:").append(root_.MouseCursor)
      .append(u";position:absolute;left:-500;display:none;z-index:").appendInt(wrappingAdd(root_.ZIndex, 1000))
      .append(u";text-align:left;}\r\n.").append(p_).append(u"Dis {color:").append(root_.DisabledTextColor)
      .append(u";}\r\n");
  // Scroll buttons share the popup's stacking level and the root's background colour, and exist
  // only when scrolling is enabled.
  if (root_.ScrollEnabled) {
    out_.append(u".").append(p_).append(u"Scr {cursor:").append(root_.MouseCursor)
        .append(u";padding-top:2px;padding-bottom:2px;text-align:center;position:absolute;left:-500;display:none;"
                u"background-color:")
        .append(root_.BackgroundColor).append(u";z-index:").appendInt(wrappingAdd(root_.ZIndex, 1000)).append(u";}\r\n");
  }
}

}  // namespace

void writeStyleSheet(const GenerationContext& context, TextBuilder& out) { StyleWriter(context, out).write(); }

}  // namespace pivora
