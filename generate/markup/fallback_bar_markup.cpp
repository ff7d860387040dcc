// The menu bar of the down-level output: a frame built from coloured table
// cells around plain links to each group's down-level address.
#include "generate/markup/menu_bar_writer.h"

namespace pivora {

namespace {
// Each fragment closes the bgcolor value, sets the cell's width or column span, and opens the src
// of the spacer image inside it.
constexpr std::u16string_view kOneWide = u"\" width=\"1\"><img src=\"";
constexpr std::u16string_view kFullWide = u"\" width=\"100%\"><img src=\"";
// Spans the three middle columns of the top row of a two-pixel frame.
constexpr std::u16string_view kThreeColumns = u"\" colspan=\"3\" width=\"100%\"><img src=\"";
// Spans all five columns of the bottom row of a two-pixel frame.
constexpr std::u16string_view kFiveColumns = u"\" width=\"100%\" colspan=\"5\"><img src=\"";
}  // namespace

// A frame cell is a td of one colour holding a 1x1 clear pixel. The width fragment decides whether
// the cell is a one-pixel edge or a stretching run.
void MenuBarWriter::frameCell(const Text& colour, std::u16string_view width) {
  out_.append(u"<td bgcolor=\"").append(colour).append(width);
  clearPixel();
  out_.append(u"\" width=\"1\" height=\"1\" alt=\"\" border=\"0\" /></td>");
}

// Frame size 0 draws no edge rows, 1 draws one ring, and 2 draws two rings. For size 2, the first
// row is outer highlight, a three-column highlight run and outer shadow; the second row has five
// cells, from the outer highlight through the inner colours to the outer shadow.
void MenuBarWriter::frameTop(const Frame& f) {
  out_.append(u"<table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">");
  if (f.size > 0) {
    if (f.size == 2) {
      out_.append(u"<tr>");
      frameCell(f.outerHighlight, kOneWide);
      frameCell(f.outerHighlight, kThreeColumns);
      frameCell(f.outerShadow, kOneWide);
      out_.append(u"</tr>");
    }
    out_.append(u"<tr>");
    if (f.size == 2) frameCell(f.outerHighlight, kOneWide);
    frameCell(f.innerHighlight, kOneWide);
    frameCell(f.innerHighlight, kFullWide);
    frameCell(f.innerShadow, kOneWide);
    if (f.size == 2) frameCell(f.outerShadow, kOneWide);
    out_.append(u"</tr>");
  }
  out_.append(u"<tr>");
  if (f.size == 2) frameCell(f.outerHighlight, kOneWide);
  if (f.size > 0) frameCell(f.innerHighlight, kOneWide);
  // The bar's content cell is left open here. frameBottom closes it, so the two calls must be made
  // as a pair with the same frame.
  out_.append(u"<td bgcolor=\"").append(bar_.BackgroundColor).append(u"\" width=\"100%\">");
}

// Mirrors frameTop. It closes the content cell, adds the right-hand edges and the bottom rows, and
// for size 2 ends with one five-column row of outer shadow.
void MenuBarWriter::frameBottom(const Frame& f) {
  out_.append(u"</td>");
  if (f.size > 0) frameCell(f.innerShadow, kOneWide);
  if (f.size == 2) frameCell(f.outerShadow, kOneWide);
  out_.append(u"</tr>");
  if (f.size > 0) {
    out_.append(u"<tr>");
    if (f.size == 2) frameCell(f.outerHighlight, kOneWide);
    frameCell(f.innerShadow, kOneWide);
    frameCell(f.innerShadow, kFullWide);
    frameCell(f.innerShadow, kOneWide);
    if (f.size == 2) {
      frameCell(f.outerShadow, kOneWide);
      out_.append(u"</tr><tr>");
      frameCell(f.outerShadow, kFiveColumns);
    }
    out_.append(u"</tr>");
  }
  out_.append(u"</table>");
}

// From the link's address to the end of its cell.
void MenuBarWriter::fallbackLink(const QVPivoraGroup& group) {
  const auto& g = group.values();
  const auto& font = cx_.root.buttonFont()->values();
  // The caller has already written <a href=", so the down-level URL and its closing quote finish
  // that attribute here.
  out_.append(g.DownLevelURL).append(u"\"><font color=\"").append(font.Color).append(u"\" face=\"")
      .append(font.Family).append(u"\">");
  content(group, true);
  // Closes the font, the link and the cell, with two non-breaking spaces as trailing padding. In
  // vertical mode the caller adds </tr>.
  out_.append(u"</font></a>&nbsp;&nbsp;</td>");
}

void MenuBarWriter::fallback() {
  // A single-pixel border uses the outer colours all round.
  const bool thin = bar_.BorderSize == 1;
  const Frame frame{bar_.OuterHighlightColor, bar_.OuterShadowColor,
                    thin ? bar_.OuterHighlightColor : bar_.InnerHighlightColor,
                    thin ? bar_.OuterShadowColor : bar_.InnerShadowColor, bar_.BorderSize};
  frameTop(frame);
  // Vertical mode gives each button its own full-width row; any other mode puts all buttons as
  // cells of one row.
  if (bar_.DisplayMode == qvPivoraDisplayModeVertical) {
    out_.append(u"<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">");
    forEachButton([&](const QVPivoraGroup& group, std::u16string_view) {
      out_.append(u"<tr><td width=\"100%\">&nbsp;&nbsp;<a href=\"");
      fallbackLink(group);
      out_.append(u"</tr>");
    });
    out_.append(u"</table>");
  } else {
    out_.append(u"<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\"><tr>");
    forEachButton([&](const QVPivoraGroup& group, std::u16string_view) {
      out_.append(u"<td>&nbsp;&nbsp;<a href=\"");
      fallbackLink(group);
    });
    out_.append(u"</tr></table>");
  }
  frameBottom(frame);
}

}  // namespace pivora
