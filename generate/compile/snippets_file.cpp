/*
 * Writes a fixed plain-text reference sheet, every line ending in CRLF, that shows a page author
 * how to include the loader script, attach the load and resize handlers and call the prefixed show
 * and hide functions. SnippetsWriter keeps references to one SnippetValues and one TextBuilder for
 * a single write() call. write() emits the sections in a fixed order and fills in the prefix,
 * include path, loader file name and the two handler call texts. The helpers only append to the
 * builder, so the output order is exactly the call order.
 */
#include "generate/compile/compiled_files.h"

namespace pivora {
namespace {

// Rule lines that frame headings. Like every other piece of output text, each one carries its own
// CRLF.
constexpr std::u16string_view kEquals = u"=====================================================================\r\n";
constexpr std::u16string_view kDashes = u"---------------------------------------------------------------------\r\n";
// Indented by three spaces; used in choices() to frame the "Choice a/b/c" headings.
constexpr std::u16string_view kDashes3 = u"   ------------------------------------------------------------------\r\n";
// Indented by four spaces; used to frame the sample headings of section 4.
constexpr std::u16string_view kDashes4 = u"    -----------------------------------------------------------------\r\n";
// A blank line: just the CRLF.
constexpr std::u16string_view kEmpty = u"\r\n";

class SnippetsWriter {
 public:
  // Holds references only, so values and out must outlive the writer. writeSnippetsFile meets this
  // by using the writer as a temporary within one expression.
  SnippetsWriter(const SnippetValues& values, TextBuilder& out) : v_(values), out_(out) {}
  void write();

 private:
  // Appends the texts back to back with no separator, so each element must end in its own CRLF to
  // form a line.
  void lines(std::initializer_list<std::u16string_view> texts) {
    for (const std::u16string_view text : texts) out_.append(text);
  }
  // A section heading is a blank line, a dash rule, the title and another rule. The title must
  // supply its own CRLF.
  void section(std::u16string_view title) { lines({kEmpty, kDashes, title, kDashes}); }
  // "<before>P<between>P<after>": most sample lines name the prefix twice.
  void withPrefix(std::u16string_view before, std::u16string_view between, std::u16string_view after) {
    // With prefix "pv", the call withPrefix(u"4. Invoking ", u"Show() and ", u"Hide()\r\n") yields
    // "4. Invoking pvShow() and pvHide()".
    out_.append(before).append(v_.prefix).append(between).append(v_.prefix).append(after);
  }
  // The three ways of attaching one event handler (`snippet`).
  void choices(const WideText& snippet, std::u16string_view event, std::u16string_view handler);

  const SnippetValues& v_;
  TextBuilder& out_;
};

void SnippetsWriter::choices(const WideText& snippet, std::u16string_view event, std::u16string_view handler) {
  // Only the exact event name "Load" maps to onload. Any other name, "Resize" included, yields
  // onresize.
  const std::u16string lower = event == u"Load" ? u"onload" : u"onresize";
  // Choice a puts the snippet directly into the body attribute. For example, an onLoad of "X()"
  // gives <body onload="X()">.
  lines({kEmpty, kDashes3, u"   Choice a.\r\n", kDashes3, kEmpty});
  out_.append(u"      Attach to On").append(event).append(u" event via HTML Body tag:\r\n");
  out_.append(kEmpty).append(u"        <body ").append(lower).append(u"=\"").append(snippet).append(u"\">\r\n");
  lines({kEmpty, kDashes3, u"   Choice b.\r\n", kDashes3, kEmpty});
  // Choice b shows the snippet after an existing handler call, MyOtherHandler();, in the same
  // attribute.
  out_.append(u"      You can append or prefix to already existing On").append(event).append(u" event:\r\n");
  out_.append(kEmpty).append(u"        <body ").append(lower).append(u"=\"MyOtherHandler(); ").append(snippet)
      .append(u"\">\r\n");
  lines({kEmpty, kDashes3, u"   Choice c.\r\n", kDashes3, kEmpty});
  // Choice c assigns the named handler function to window.onload or window.onresize. It then shows
  // that function wrapping the snippet, so the handler name appears twice.
  out_.append(u"      Attach to On").append(event).append(u" via script:\r\n");
  out_.append(kEmpty).append(u"        window.").append(lower).append(u" = ").append(handler).append(u";\r\n");
  out_.append(kEmpty).append(u"        function ").append(handler).append(u"()\r\n        {\r\n             ")
      .append(snippet).append(u";\r\n        }\r\n");
}

// Sections appear in the order of the four requirements listed at the top.
void SnippetsWriter::write() {
  lines({kEquals, u"                  Pivora Studio Code Snippets File\r\n", kEquals});
  lines({kEmpty, u"This file is a quick reference for some of the code which you will\r\n",
         u"use in the main HTML file.  For full details, please refer to the\r\n", u"Pivora Help file.\r\n"});
  lines({kEmpty, u"There are 4 main requirements for integrating Pivora with HTML your\r\n", u"file:\r\n"});
  lines({kEmpty, u"  1.  JavaScript Include statement which calls the Loader code.\r\n",
         u"  2.  Load event handler which handles any necessary behavior when\r\n",
         u"      the page is finished loading.\r\n",
         u"  3.  Resize event handler which handles any necessary behavior when\r\n",
         u"      the browser window is resized.\r\n"});
  // Requirement 4 uses the configured prefix, so the sheet names the same functions the generated
  // script defines with that prefix.
  out_.append(u"  4.  (Optional) If not using the MenuBar object, invoking ").append(v_.prefix).append(u"Show()\r\n");
  out_.append(u"      and ").append(v_.prefix).append(u"Hide() when you want to display a menu.\r\n");

  section(u"1. Javascript Include Statement\r\n");
  lines({kEmpty, u"   The following script tag should be placed directory after the\r\n",
         u"   <body> tag in your document, or directly before the </body> tag.\r\n"});
  lines({kEmpty, u"   If using a relative positioned MenuBar object, place this line in\r\n",
         u"   location where you want the MenuBar to appear (such as in between\r\n", u"   <td></td> tags).\r\n"});
  // The src is includePath, a "/", then loaderFile. For example, "scripts" and "loader.js" give
  // "scripts/loader.js".
  out_.append(kEmpty).append(u"     <script language=\"JavaScript\" type=\"text/javascript\" src=\"")
      .append(v_.includePath).append(u"/").append(v_.loaderFile).append(u"\"></script>\r\n");

  section(u"2. Load Event Handler\r\n");
  lines({kEmpty, u"   In certain situations, instructions need to be carried out to set\r\n",
         u"   up any MenuBar options, such as the MenuBar position on the page\r\n",
         u"   or the Dock state.  This is accomplished by invoking\r\n"});
  // The onLoad text appears both in this prose and, through choices(), as the snippet in all three
  // samples.
  out_.append(u"   ").append(v_.onLoad).append(u" as a Load event handler.  Attaching this\r\n");
  out_.append(u"   function to the Load event can be accomplished several ways:\r\n");
  // "MyLoadHandler" is only the function name shown in choice c; it is not taken from the values.
  choices(v_.onLoad, u"Load", u"MyLoadHandler");

  section(u"3. Resize Event Handler\r\n");
  lines({kEmpty, u"   In certain situations, the DHTML code will need to carry out\r\n",
         u"   instructions when the browser is resized.  This is accomplished by\r\n"});
  out_.append(u"   invoking ").append(v_.onResize).append(u" as a Resize event handler.  This can be\r\n");
  out_.append(u"   accomplished several ways:\r\n");
  choices(v_.onResize, u"Resize", u"MyResizeHandler");

  // Section 4 is built by hand rather than with section(), because its title contains the prefix
  // twice.
  out_.append(kEmpty).append(kDashes);
  withPrefix(u"4. Invoking ", u"Show() and ", u"Hide()\r\n");
  out_.append(kDashes);
  lines({kEmpty, u"   If you are not using the MenuBar object (MenuBar.DisplayMode = None),\r\n"});
  withPrefix(u"   then you can invoke the ", u"Show() and ", u"Hide() functions as\r\n");
  lines({u"   necessary to display the menu's groups from custom areas on the\r\n",
         u"   page. The following statements demonstrate several different ways\r\n",
         u"   to control the placement of the menu, which react to <a> MouseOver\r\n", u"   and MouseOut events.\r\n"});

  lines({kEmpty, kDashes4, u"    Relative Position Below an <img>:\r\n", kDashes4, kEmpty,
         u"     In this sample statement, an HTML <img> is used as the Button\r\n",
         u"     for displaying the menu group with the ID of \"File\".  Note that\r\n",
         u"     the <img> contains both and id= and name= attribute with the\r\n",
         u"     same value.  This is so that the Pivora's DHTML code can target\r\n",
         u"     the <img> for automatic relative positioning.\r\n", kEmpty});
  // The arguments are the group ID 'File', the element id 'Button' and the placement 'below'. The
  // img's id and name equal that second argument, which is what the prose explains.
  withPrefix(u"       <a href=\"default.htm\" onmouseover=\"", u"Show('File', 'Button', 'below')\" onmouseout=\"",
             u"Hide()\"><img id=\"Button\" name=\"Button\" src=\"/images/Button.gif\" alt=\"\" />\r\n");

  lines({kEmpty, kDashes4, u"    Relative Position Below an <img>, with 10px offset:\r\n", kDashes4, kEmpty,
         u"     In this sample statement, an HTML <img> is used as the Button\r\n",
         u"     for displaying the menu group with the ID of \"File\".  The menu\r\n",
         u"     appears in relation to the Button, but is offset by 10 px from\r\n", u"     the Buttons position.\r\n",
         kEmpty});
  // The same call as above, plus two numbers (10, 10) that the prose describes as a 10px offset
  // from the Button.
  withPrefix(u"       <a href=\"default.htm\" onmouseover=\"",
             u"Show('File', 'Button', 'below', 10, 10)\" onmouseout=\"",
             u"Hide()\"><img id=\"Button\" name=\"Button\" src=\"/images/Button.gif\" alt=\"\" />\r\n");

  lines({kEmpty, kDashes4, u"    Absolute Position at coordinates 50 x 50:\r\n", kDashes4, kEmpty,
         u"      In this sample statement, a standard HREF anchor invokes the\r\n"});
  out_.append(u"      ").append(v_.prefix).append(u"Show() function to display a menu at the specified\r\n");
  lines({u"      coordinates.\r\n", kEmpty});
  // An empty element id together with the coordinates 50, 50 and a final true illustrates absolute
  // placement.
  withPrefix(u"        <a href=\"default.htm\" onmouseover=\"", u"Show('File', '', 'below', 50, 50, true)\" onmouseout=\"",
             u"Hide()\">Link Text</a>\r\n");
}

}  // namespace

// The only entry point. A temporary writer is built and used for one pass over values.
void writeSnippetsFile(const SnippetValues& values, TextBuilder& out) { SnippetsWriter(values, out).write(); }

}  // namespace pivora
