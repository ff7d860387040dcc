/*
 * Produces the text of a preview page in one of two ways. builtInPreviewPage writes the head, the
 * body tag, the markup for the layout previewLayout picks from the menu bar settings, an optional
 * box with layoutDescription's text, and the closing tags, gathering lines in a PageWriter that
 * ends each with CR LF. substituteTemplate instead copies a template and puts the generated pieces
 * in place of its markers. generateTypeForIeVersion maps a version text to a generate type.
 */
#include "studio/preview/preview_page.h"

#include <array>

namespace pivora::studio {

namespace {

constexpr const char* kCrLf = "\r\n";
// The description is formatted into a fixed buffer of this size.
constexpr std::size_t kDescriptionBuffer = 1024;

// One row per layout; layoutDescription finds its row by a linear search, so the order of rows
// does not matter.
struct LayoutText {
  PreviewLayout layout;
  const char* description;  // "%s" places filled with the prefix
};

// Only the NoMenuBar text has "%s" places, two of them; the others pass through fill unchanged.
constexpr std::array<LayoutText, 6> kLayoutTexts{{
    {PreviewLayout::NoMenuBar,
     "<b>No MenuBar</b><br />\r\nIn this MenuBar.<i>DisplayMode</i>, the MenuBar will not be included on the "
     "page.  The Menu Groups can be made visible and positioned using the <i>%sShow()</i> and <i>%sHide()</i> "
     "client-side javascript functions.  The buttons shown here are for preview only."},
    {PreviewLayout::DragAndDock,
     "<b>Horizontal Drag and Dock MenuBar</b><br />\r\nIn this MenuBar.<i>DisplayMode</i>, with "
     "<i>AbsoluteDragEnabled</i> and <i>AbsoluteDockEnabled</i>, the MenuBar will be free-floating on the page "
     "and will follow the scrollbars.  It can be dragged by the user and it can also be docked to the top or the "
     "bottom.  Its width is controlled automatically, as is its <i>BorderSize</i>."},
    {PreviewLayout::Drag,
     "<b>Horizontal Drag MenuBar</b><br />\r\nIn this MenuBar.<i>DisplayMode</i>, with "
     "<i>AbsoluteDragEnabled</i>, the MenuBar will be free-floating on the page and will follow the scrollbars.  "
     "It can be dragged by the user to any location in the document.  Its width is controlled automatically."},
    {PreviewLayout::Dock,
     "<b>Horizontal Dock MenuBar</b><br />\r\nIn this MenuBar.<i>DisplayMode</i>, with "
     "<i>AbsoluteDockEnabled</i>, the MenuBar will auto dock with the page (top or bottom depending on the "
     "<i>AbsoluteDockState</i> setting).  It will follow the scrollbars and it cannot be undocked.  Its width and "
     "<i>BorderSize</i> are handled automatically."},
    {PreviewLayout::HorizontalRelative,
     "<b>Horizontal Relative MenuBar</b><br />\r\nIn this MenuBar.<i>DisplayMode</i>, the MenuBar will be "
     "located inside its containing element on the page (such as a Table Cell).  The MenuBar's width will equal "
     "its containing element's width."},
    {PreviewLayout::VerticalRelative,
     "<b>Vertical Relative MenuBar</b><br />\r\nIn this MenuBar.<i>DisplayMode</i>, the MenuBar will be located "
     "inside its containing element on the page (such as a Table Cell).  The MenuBar's width will equal its "
     "containing element's width."},
}};

// Fills the "%s" places of `format` in order.
std::string fill(std::string_view format, std::initializer_list<std::string_view> values) {
  // fill("<title>%s</title>", {"Menu"}) gives "<title>Menu</title>". Once the values run out, any
  // further "%s" is copied as it stands; surplus values are ignored, and a "%" that ends the
  // format is copied too.
  std::string out;
  auto value = values.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && value != values.end()) {
      out += *value++;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

class PageWriter {
 public:
  void raw(std::string_view text) { out_ += text; }
  void line(std::string_view text) {
    out_ += text;
    out_ += kCrLf;
  }
  void lines(std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts) line(t);
  }
  // Moves the text out; builtInPreviewPage calls it once, as its last step.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// Each layout opens a padded outer table with an unpadded one inside it; the horizontal layouts
// use the full-width forms, the vertical layout the plain ones.
constexpr const char* kWideT10 = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"10\" border=\"0\">";
constexpr const char* kWideT0 = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">";
constexpr const char* kT10 = "<table cellspacing=\"0\" cellpadding=\"10\" border=\"0\">";
constexpr const char* kT0 = "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">";

void writeHead(PageWriter& page, const PreviewPieces& pieces, const PreviewPageInputs& in) {
  // Only docType 4 gets the XHTML Transitional doctype; any other value writes no doctype line.
  if (in.docType == 4) {
    page.line(
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
  }
  page.lines({"<html xmlns=\"http://www.w3.org/1999/xhtml\">", "<head>",
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"});
  page.line(fill("<title>%s</title>", {in.appTitle}));
  // The banner row is the indent plus '*', 15 spaces, the 29-character title, 15 spaces and '*':
  // 61 characters, as long as the star rows.
  const std::string stars = "    " + std::string(61, '*');
  page.lines({"<!--", "", stars, "    *" + std::string(15, ' ') + "TEMPORARY PIVORA PREVIEW FILE" +
                                     std::string(15, ' ') + "*",
              stars, "", "    Please ignore this temporary file.  It is used for previewing",
              "    Pivora, and should not be used in any of your web projects.", "", "-->"});
  page.line("<style type=\"text/css\">");
  page.line(pieces.styleSheet);
  page.line("</style>");
  page.line("<script language=\"javascript\" type=\"text/javascript\">");
  page.line(pieces.script);
  page.lines({"function DisableContextMenu(e){return false;}", "document.oncontextmenu = DisableContextMenu;",
              "</script>", "</head>"});
}

void writeLayout(PageWriter& page, PreviewLayout layout, const PreviewPieces& pieces,
                 const PreviewPageInputs& in) {
  const std::string& p = pieces.prefix;
  // Every branch leaves the outer padded table open with no row open; builtInPreviewPage adds the
  // description row and closes that table at the end.
  switch (layout) {
    case PreviewLayout::NoMenuBar:
      page.line(pieces.markup);
      page.lines({kWideT10, "<tr>", "<td>", kWideT0, "<tr>", "<td width=\"100%\">"});
      page.line(fill("<table border=\"1\" cellspacing=\"0\" bordercolor=\"#404040\" bgcolor=\"%s\" "
                     "style=\"cursor:%s\">",
                     {in.backgroundColor, in.mouseCursor}));
      page.line(fill("<tr bordercolordark=%s bordercolorlight=%s>", {in.innerHighlightColor, in.innerShadowColor}));
      // One cell per group ID, labelled with the ID; with prefix "pv" and ID "File" the cell gets
      // onmouseover="pvShow('File', 'File', 'below')" and onmouseout="pvHide()".
      for (const std::string& id : in.groupIds) {
        page.line(fill("<td id=\"%s\" class=\"%sItem\" onmouseover=\"%sShow('%s', '%s', 'below')\" "
                       "onmouseout=\"%sHide()\">",
                       {id, p, p, id, id, p}));
        page.line(id);
        page.line("</td>");
      }
      page.lines({"</tr>", "</table>", "</td>", "</tr>", "</table>", "</td>", "</tr>"});
      break;
    case PreviewLayout::DragAndDock:
    // The floating layouts write the markup before the table and put nothing inside it.
    case PreviewLayout::Drag:
    case PreviewLayout::Dock:
      page.line(pieces.markup);
      page.line(kWideT10);
      break;
    case PreviewLayout::HorizontalRelative:
      page.lines({kWideT10, "<tr>", "<td>", kWideT0, "<tr>", "<td width=\"100%\">"});
      page.line(pieces.markup);
      page.lines({"</td>", "</tr>", "</table>", "</td>", "</tr>"});
      break;
    case PreviewLayout::VerticalRelative:
      page.lines({kT10, "<tr>", "<td>", kT0, "<tr>", "<td>"});
      page.line(pieces.markup);
      page.lines({"</td>", "</tr>", "</table>", "</td>", "</tr>"});
      break;
  }
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Folds only ASCII letters, which covers the ASCII markers; a text shorter than the prefix
    // never matches.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(text[i]) != lower(prefix[i])) return false;
  }
  return true;
}

}  // namespace

PreviewLayout previewLayout(std::int32_t displayMode, bool dragEnabled, bool dockEnabled) {
  // Display modes 0 and 2 decide alone, whatever the flags; any other mode goes by the flags, so
  // mode 1 with drag only gives Drag and with neither gives HorizontalRelative.
  if (displayMode == 0) return PreviewLayout::NoMenuBar;
  if (displayMode == 2) return PreviewLayout::VerticalRelative;
  if (dragEnabled && dockEnabled) return PreviewLayout::DragAndDock;
  if (dragEnabled) return PreviewLayout::Drag;
  if (dockEnabled) return PreviewLayout::Dock;
  return PreviewLayout::HorizontalRelative;
}

std::string layoutDescription(PreviewLayout layout, std::string_view prefix) {
  for (const LayoutText& t : kLayoutTexts) {
    if (t.layout != layout) continue;
    std::string text = fill(t.description, {prefix, prefix});
    // The text is cut to 1023 bytes, what the 1024-byte buffer holds with its terminator.
    if (text.size() >= kDescriptionBuffer) text.resize(kDescriptionBuffer - 1);
    return text;
  }
  return {};
}

std::string builtInPreviewPage(const PreviewPieces& pieces, const PreviewPageInputs& in) {
  PageWriter page;
  writeHead(page, pieces, in);
  page.line(fill("<body bgcolor=\"%s\" onload=\"%s\" onresize=\"%s\" style=\"margin:0px 0px 0px 0px;\">",
                 {in.bodyColor, pieces.onLoad, pieces.onResize}));
  const PreviewLayout layout = previewLayout(in.displayMode, in.dragEnabled, in.dockEnabled);
  writeLayout(page, layout, pieces, in);
  // An empty row, then the row and cell that hold the optional description box.
  page.lines({"<tr>", "<td>", "</td>", "</tr>", "<tr>", "<td>"});
  if (in.showDescription) {
    // The box is placed absolutely, 65 percent down the page, in the system's info-tip colors.
    page.lines({"<div style=\"position:absolute;left:0px;top:65%;\">", "<table>", "<tr>",
                "<td style=\"padding:10px; border:solid 1px windowframe; color:infotext; "
                "background-color:infobackground; font-size:11px; font-family:arial\">",
                "<p>"});
    page.line(layoutDescription(layout, pieces.prefix));
    page.lines({"</p>", "</td>", "</tr>", "</table>", "</div>"});
  }
  page.lines({"</td>", "</tr>", "</table>", "</body>", "</html>"});
  return page.take();
}

std::string substituteTemplate(std::string_view templ, const PreviewPieces& pieces) {
  // Each marker includes its closing '>' and is matched just after a '<': "<%onloadevent%>"
  // becomes pieces.onLoad, while "<div>" is copied unchanged.
  const std::array<std::pair<std::string_view, const std::string*>, 5> markers{{
      {"%StyleSheet%>", &pieces.styleSheet},
      {"%JavaScript%>", &pieces.script},
      {"%OnLoadEvent%>", &pieces.onLoad},
      {"%OnResizeEvent%>", &pieces.onResize},
      {"%Pivora%>", &pieces.markup},
  }};
  std::string out;
  // Only a capacity hint sized for the large pieces; the string still grows if the page needs
  // more.
  out.reserve(templ.size() + pieces.script.size() + pieces.markup.size() + pieces.styleSheet.size());
  std::size_t i = 0;
  while (i < templ.size()) {
    const std::size_t open = templ.find('<', i);
    if (open == std::string_view::npos) {
      out += templ.substr(i);
      break;
    }
    out += templ.substr(i, open - i);
    const std::string_view after = templ.substr(open + 1);
    // Scanning resumes after the '<' or after the matched marker, and pieces go to out rather than
    // back into the scan, so marker text inside a piece is never replaced.
    i = open + 1;
    bool replaced = false;
    for (const auto& [marker, piece] : markers) {
      if (!startsWithNoCase(after, marker)) continue;
      out += *piece;
      i += marker.size();
      replaced = true;
      break;
    }
    if (!replaced) out += '<';
  }
  return out;
}

std::int32_t generateTypeForIeVersion(std::string_view version) {
  // Only the first one or two characters count: "7.0" gives 11 and "10.0" 14, while "11" and "1"
  // give 5, as does an empty text.
  if (version.empty()) return 5;
  switch (version[0]) {
    case '7': return 11;
    case '8': return 12;
    case '9': return 13;
    case '1': return version.size() > 1 && version[1] == '0' ? 14 : 5;
    default: return 5;
  }
}

}  // namespace pivora::studio
