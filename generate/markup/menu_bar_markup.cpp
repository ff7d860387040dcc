/*
 * Writes the menu bar's HTML for the dynamic browser families. writeMenuBar chooses one
 * MenuBarWriter layout from the bar's display mode and the context family. Each layout writes its
 * containers, an optional dock placeholder and drag handle, and then one cell or div for each
 * group that forEachButton yields. Every button takes its event attributes from handlers and its
 * icon and caption from content, or from mozillaContent for Mozilla. All of this is appended
 * straight to the shared TextBuilder, so the order of the calls is the order of the markup, and
 * each layout must close exactly the containers it opened.
 */
#include "generate/markup/menu_bar_markup.h"

#include "generate/markup/ascii_case.h"
#include "generate/markup/menu_bar_writer.h"

namespace pivora {

// From the mouse-over handler's text to the end of the click handler; the
// element has just opened its onmouseover attribute.
void MenuBarWriter::handlers(const QVPivoraGroup& group, std::u16string_view key) {
  const auto& g = group.values();
  const std::u16string& p = cx_.prefix;
  // A group with items opens its popup, while one without items behaves as a plain button, which
  // changes every handler below.
  const bool hasItems = group.items()->count() > 0;
  const bool tabStrip = bar_.DisplayStyle == qvPivoraDisplayStyleTabStrip;
  // A group without items acts at once instead of opening.
  if (hasItems) {
    // With items, hovering calls BD to open the popup when ShowOnMouseOver is set, and otherwise
    // calls BSe.
    out_.append(p).append(bar_.ShowOnMouseOver ? u"BD" : u"BSe");
  } else {
    // Without items, hovering first calls HP(0) and then BSX in a tab strip or BSe elsewhere.
    out_.append(p).append(u"HP(0);").append(p).append(tabStrip ? u"BSX" : u"BSe");
  }
  // The quoted key closes the mouse-over call. BUX is used only for an item-less group in a tab
  // strip; every other case uses BUS.
  out_.append(u"(this.id, '").append(key).append(u"');\" onmouseout=\"").append(p)
      .append(hasItems || !tabStrip ? u"BUS" : u"BUX").append(u"(this.id);\" onmousedown=\"");
  // When ClickOnMouseDown is set, the onclick attribute is never opened, so the click code below
  // is written into onmousedown itself.
  if (!g.ClickOnMouseDown) out_.append(p).append(u"BSu(this.id);\" onclick=\"");
  // The page's OnMenuBarClick code is used only in final output; otherwise the empty Text leads to
  // the plain BD call.
  const Text& onClick = cx_.finalOutput ? g.OnMenuBarClick : Text();
  if (onClick.empty()) {
    out_.append(p).append(u"BD(this.id, '").append(key).append(u"');\"");
  } else if (hasItems) {
    // With items, the page's code runs only when the prefixed BCS is true, and BD then opens the
    // popup.
    out_.append(u"if(").append(p).append(u"BCS){").append(onClick).append(u";}").append(p)
        .append(u"BD(this.id, '").append(key).append(u"');\"");
  } else {
    // Without items, BSu runs, then the page's code, then BDX in a tab strip or BN elsewhere.
    // Every branch ends with a closing quote, so callers continue with a leading space.
    out_.append(p).append(u"BSu(this.id);").append(onClick).append(u";").append(p)
        .append(tabStrip ? u"BDX" : u"BN").append(u"(this.id);\"");
  }
}

// Room for the 1-pixel hover border, unless the bar is see-through.
void MenuBarWriter::paddingStyle() {
  // A transparent bar, in any letter case, gets no padding style.
  if (equalsIgnoringCase(bar_.BackgroundColor.bytes(), "transparent")) return;
  const auto& font = cx_.root.buttonFont()->values();
  // Each side takes the button font's padding plus one pixel, so a PaddingTop of 3 writes
  // padding-top:4px.
  out_.append(u"border-width:0px;padding-top:").appendInt(wrappingAdd(font.PaddingTop, 1))
      .append(u"px;padding-bottom:").appendInt(wrappingAdd(font.PaddingBottom, 1))
      .append(u"px;padding-left:").appendInt(wrappingAdd(font.PaddingLeft, 1))
      .append(u"px;padding-right:").appendInt(wrappingAdd(font.PaddingRight, 1)).append(u"px;");
}

void MenuBarWriter::iconAttributes(const QVPivoraGroup& group, bool withTitle) {
  const auto& g = group.values();
  // Zero or negative sizes leave the attribute out.
  if (g.IconHeight > 0) out_.append(u" height=\"").appendInt(g.IconHeight).append(u"\"");
  if (g.IconWidth > 0) out_.append(u" width=\"").appendInt(g.IconWidth).append(u"\"");
  // The title appears only when asked for and the tooltip is not empty.
  if (withTitle && !g.IconToolTip.empty()) out_.append(u" title=\"").append(g.IconToolTip).append(u"\"");
}

// "X" stands in for an empty caption; a caption starting with "[" shows the
// icon alone.
void MenuBarWriter::caption(const QVPivoraGroup& group) {
  const Text& text = group.values().Caption;
  if (text.empty()) {
    out_.append(u"X");
  } else if (text.bytes().front() != '[') {
    out_.append(text);
  }
}

void MenuBarWriter::content(const QVPivoraGroup& group, bool fallback) {
  const auto& g = group.values();
  // The fall-back bar closes tags in the HTML style, and the others close them as XHTML empty
  // elements.
  const char16_t* tagEnd = fallback ? u">" : u" />";
  if (!g.IconImage.empty()) {
    out_.append(u"<span><img src=\"");
    image(g.IconImage);
    out_.append(u"\" alt=\"\" border=\"0\"");
    iconAttributes(group, !fallback);
    out_.append(tagEnd);
    // The icon's right padding becomes a clear spacer image that is one pixel high and as wide as
    // the padding, so a padding of 6 writes width="6".
    if (g.IconPaddingRight > 0) {
      out_.append(u"<img style=\"vertical-align:middle\" alt=\"\" border=\"0\" height=\"1\" width=\"")
          .appendInt(g.IconPaddingRight).append(u"\" src=\"");
      clearPixel();
      out_.append(u"\"").append(tagEnd);
    }
    out_.append(u"</span>");
  }
  caption(group);
}

void MenuBarWriter::mozillaContent(const QVPivoraGroup& group) {
  const auto& g = group.values();
  if (!g.IconImage.empty()) {
    out_.append(u"<span");
    // Unlike content, the padding here is a margin on the span rather than a spacer image.
    if (g.IconPaddingRight > 0) out_.append(u" style=\"margin-right:").appendInt(g.IconPaddingRight).append(u"px\"");
    out_.append(u"><img src=\"");
    image(g.IconImage);
    out_.append(u"\" alt=\"\" border=\"0\"");
    iconAttributes(group, true);
    out_.append(u" /></span>");
  }
  caption(group);
}

void MenuBarWriter::dockPlaceholder() {
  // The Dock div holds an IDk span with a dotted white border around a 1x1 clear pixel. Both IE
  // and Opera write it before their Btns div.
  out_.append(u"\r\n<div class=\"").append(cx_.prefix).append(u"Dock\" id=\"").append(cx_.prefix)
      .append(u"Dock\"><span id=\"").append(cx_.prefix)
      .append(u"IDk\" style=\"display:block;border:dotted #ffffff 1px;width:100%;\"><img src=\"");
  clearPixel();
  out_.append(u"\" width=\"1\" height=\"1\" alt=\"\" /></span></div>");
}

// The button cells of a horizontal bar (Internet Explorer and Opera) and the
// end of its table.
void MenuBarWriter::rowButtons() {
  // Each button cell's id is the prefix, then MBtn, then the group's key.
  forEachButton([&](const QVPivoraGroup& group, std::u16string_view key) {
    out_.append(u"<td class=\"").append(cx_.prefix).append(u"Btn\" id=\"").append(cx_.prefix).append(u"MBtn")
        .append(key).append(u"\" onmouseover=\"");
    handlers(group, key);
    out_.append(u" style=\"white-space:nowrap;");
    paddingStyle();
    out_.append(u"\">");
    content(group);
    out_.append(u"</td>");
  });
  // The final 100% cell takes up the spare width. The closing tags end the table and the two divs,
  // so callers must have opened the Btns and IBr divs and the table row first.
  out_.append(u"<td width=\"100%\"></td></tr></table></div></div>");
}

void MenuBarWriter::horizontalInternetExplorer() {
  const std::u16string& p = cx_.prefix;
  // Internet Explorer 8 and later in XHTML lay the handle out by itself.
  const bool laterXhtml = cx_.isLaterInternetExplorer() && cx_.isXhtml();
  // The placeholder comes before the bar, outside the Btns div.
  if (docking()) dockPlaceholder();
  out_.append(u"<div class=\"").append(p).append(u"Btns\"");
  // A draggable bar is sized width:auto in XHTML and width:1px otherwise.
  if (dragging()) out_.append(cx_.isXhtml() ? u" style=\"width:auto\"" : u" style=\"width:1px\"");
  out_.append(u" id=\"").append(p).append(u"Btns\" onselectstart=\"return false;\"><div class=\"").append(p)
      .append(u"IBr\"");
  if (laterXhtml) out_.append(u" style=\"width:auto\"");
  out_.append(u"><table width=\"1\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr>");
  if (dragging()) {
    // The handle is a 1-pixel div only in non-final XHTML output; otherwise it is a span.
    const bool handleIsDiv = !cx_.finalOutput && cx_.isXhtml();
    out_.append(u"<td style=\"padding:2px;height:100%;white-space:nowrap;\">")
        .append(handleIsDiv ? u"<div style=\"width:1px\"" : u"<span").append(u" class=\"").append(p)
        .append(u"Hdl\" id=\"").append(p).append(u"Hdl\"");
    // Under later IE in XHTML the handle has no style attribute.
    if (!laterXhtml) {
      out_.append(u" style=\"");
      if (cx_.finalOutput && root().DocType > 1) out_.append(u"display:block;width:1px;");
      out_.append(u"\"");
    }
    // The drag starts from the Btns element, found through document.all.
    out_.append(u" onmousedown=\"").append(p).append(u"BDS(document.all.").append(p).append(u"Btns);\">");
    if (cx_.finalOutput && laterXhtml) {
      out_.append(u"<img src=\"");
      clearPixel();
      // The handle image is 10 pixels high for the IE10 type and 1 pixel high otherwise.
      out_.append(u"\" width=\"1\" height=\"").append(cx_.type == qvPivoraGenerateIE10DHTML ? u"10" : u"1")
          .append(u"\" alt=\"\" />");
    }
    out_.append(handleIsDiv ? u"</div>" : u"</span>")
        .append(u"</td><td><span style=\"display:block;width:2px\"></span></td>");
  }
  rowButtons();
  // A moving bar in IE gets a hidden iframe one level below the root z-index, so a ZIndex of 1000
  // writes 999.
  if (root().OverlayIEObjects && (docking() || dragging())) {
    out_.append(u"<iframe src=\"javascript:false;\" id=\"").append(p)
        .append(u"MBIF\" scrolling=\"no\" frameborder=\"0\" style=\"position:absolute;top:0px;left:0px;z-index:")
        .appendInt(wrappingAdd(root().ZIndex, -1)).append(u";display:none\"></iframe>");
  }
}

void MenuBarWriter::horizontalOpera() {
  const std::u16string& p = cx_.prefix;
  if (docking()) {
    // The page mask is written only when the bar can be both docked and dragged.
    if (dragging()) {
      // The mask that keeps the page from taking the mouse while dragging.
      out_.append(u"<div id=\"").append(p).append(u"DM\" style=\"position:absolute;display:none;z-index:")
          .appendInt(wrappingAdd(root().ZIndex, -1)).append(u";width:100%;height:100%;\"><img src=\"");
      clearPixel();
      out_.append(u"\" width=\"100%\" height=\"100%\" alt=\"\" /></div>");
    }
    dockPlaceholder();
  }
  out_.append(u"<div class=\"").append(p).append(u"Btns\" id=\"").append(p)
      .append(u"Btns\" unselectable=\"on\"><div class=\"").append(p)
      .append(u"IBr\"><table width=\"1\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr>");
  if (dragging()) {
    // The Opera handle holds a non-breaking space instead of a clear image.
    out_.append(u"<td style=\"padding:2px;height:100%;white-space:nowrap;\"><span class=\"").append(p)
        .append(u"Hdl\" id=\"").append(p).append(u"Hdl\" style=\"width:1px;display:block;\" onmousedown=\"")
        .append(p).append(u"BDS(document.all.").append(p)
        .append(u"Btns);\">&nbsp;</span></td><td><span style=\"width:2px;display:block;\"></span></td>");
  }
  rowButtons();
}

void MenuBarWriter::horizontalMozilla() {
  const std::u16string& p = cx_.prefix;
  if (docking()) {
    // Mozilla writes its own placeholder, a white dotted box inside a black dotted one with the id
    // DB, in place of dockPlaceholder.
    out_.append(u"<div class=\"").append(p).append(u"Dock\" id=\"").append(p)
        .append(u"Dock\" style=\"border-width:0px\"><div style=\"width:auto;border:dotted #000000 1px;\"><div id=\"")
        .append(p).append(u"DB\" style=\"width:auto;border:dotted #ffffff 1px;\"><img src=\"");
    clearPixel();
    out_.append(u"\" width=\"1\" height=\"1\" alt=\"\" /></div></div></div>");
  }
  // A bar that moves needs block containers; a fixed one shrinks to fit in
  // tables.
  const bool moves = docking() || dragging();
  if (moves) {
    out_.append(u"<div class=\"").append(p).append(u"Btns\" id=\"").append(p)
        .append(u"Btns\" style=\"-moz-user-select:none;-webkit-user-select:none;\"><div class=\"").append(p)
        .append(u"IBr\" style=\"width:auto;\">");
  } else {
    out_.append(u"<table class=\"").append(p).append(u"Btns\" id=\"").append(p)
        .append(u"Btns\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
                u"style=\"-moz-user-select:none;-webkit-user-select:none;\"><tr><td><table class=\"")
        .append(p).append(u"IBr\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr><td>");
  }
  // The button table is shared by both kinds of container.
  out_.append(u"<table width=\"1\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr>");
  if (dragging()) {
    out_.append(u"<td style=\"padding:2px;height:100%;white-space:nowrap;\"><span class=\"").append(p)
        .append(u"Hdl\" id=\"").append(p).append(u"Hdl\" onmousedown=\"").append(p)
        .append(u"BDS(event)\"><img src=\"");
    clearPixel();
    out_.append(u"\" width=\"1\" height=\"1\" alt=\"\" /></span></td><td><img src=\"");
    clearPixel();
    out_.append(u"\" width=\"4\" height=\"1\" alt=\"\" /></td>");
  }
  forEachButton([&](const QVPivoraGroup& group, std::u16string_view key) {
    out_.append(u"<td class=\"").append(p).append(u"Btn\" id=\"").append(p).append(u"MBtn").append(key)
        .append(u"\" onmouseover=\"");
    handlers(group, key);
    out_.append(u" style=\"white-space:nowrap;");
    // Mozilla buttons get no padding style; a bar with no background colour gets a transparent
    // border instead.
    if (bar_.BackgroundColor.empty()) out_.append(u"border-color:transparent;");
    out_.append(u"\">");
    mozillaContent(group);
    out_.append(u"</td>");
  });
  // The closing tags must mirror whichever container was opened above.
  out_.append(u"<td width=\"100%\"></td></tr></table>")
      .append(moves ? u"</div></div>" : u"</td></tr></table></td></tr></table>");
}

void MenuBarWriter::vertical() {
  const std::u16string& p = cx_.prefix;
  const bool mozilla = cx_.family == Family::Mozilla;
  // IE and Opera use nested divs, while Mozilla and any other family use nested tables.
  switch (cx_.family) {
    case Family::InternetExplorer:
      out_.append(u"<div class=\"").append(p).append(u"Btns\" id=\"").append(p)
          .append(u"Btns\" onselectstart=\"return false\"><div class=\"").append(p).append(u"IBr\">");
      break;
    case Family::Opera:
      out_.append(u"<div class=\"").append(p).append(u"Btns\" id=\"").append(p)
          .append(u"Btns\" unselectable=\"on\"><div class=\"").append(p).append(u"IBr\">");
      break;
    default:
      out_.append(u"<table class=\"").append(p).append(u"Btns\" id=\"").append(p)
          .append(u"Btns\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
                  u"style=\"-moz-user-select:none;-webkit-user-select:none;\"><tr><td><table class=\"")
          .append(p).append(u"IBr\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr><td>");
      break;
  }
  forEachButton([&](const QVPivoraGroup& group, std::u16string_view key) {
    out_.append(u"<div id=\"").append(p).append(u"MBtn").append(key).append(u"\" class=\"").append(p)
        .append(u"Btn\" onmouseover=\"");
    handlers(group, key);
    // Mozilla only makes the border transparent when there is no bar colour. The others get
    // padding and, in final output, a width.
    if (mozilla) {
      if (bar_.BackgroundColor.empty()) out_.append(u" style=\"border-color:transparent;\"");
    } else {
      out_.append(u" style=\"");
      paddingStyle();
      if (cx_.finalOutput) {
        // A DocType below 2 gives width:100%. Otherwise the width is auto, and IE also adds
        // position:relative.
        if (root().DocType < 2) {
          out_.append(u"width:100%");
        } else {
          out_.append(cx_.family == Family::Opera ? u"width:auto" : u"width:auto;position:relative");
        }
      }
      out_.append(u"\"");
    }
    // The caption cell's id is the button id with Caption added.
    out_.append(u"><table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td width=\"100%\" class=\"")
        .append(p).append(u"BF\" id=\"").append(p).append(u"MBtn").append(key).append(u"Caption\">");
    if (mozilla) {
      mozillaContent(group);
    } else {
      content(group);
    }
    out_.append(u"</td></tr></table></div>");
  });
  out_.append(mozilla ? u"</td></tr></table></td></tr></table>" : u"</div></div>");
}

void writeMenuBar(const GenerationContext& context, TextBuilder& out) {
  const std::int32_t mode = context.root.menuBar()->values().DisplayMode;
  // Display mode None and the unnamed family write nothing at all.
  if (mode == qvPivoraDisplayModeNone || context.family == Family::Unnamed) return;
  MenuBarWriter writer(context, out);
  // The fall-back family is checked before the mode, so it ignores vertical display.
  if (context.family == Family::Fallback) {
    writer.fallback();
  } else if (mode == qvPivoraDisplayModeVertical) {
    writer.vertical();
  } else if (context.family == Family::InternetExplorer) {
    writer.horizontalInternetExplorer();
  } else if (context.family == Family::Opera) {
    writer.horizontalOpera();
  } else {
    writer.horizontalMozilla();
  }
}

}  // namespace pivora
