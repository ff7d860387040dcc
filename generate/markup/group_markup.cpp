/*
 * Writes the markup of one popup group and then, recursively, each group opened from its items,
 * for the dynamic families only. writePopupGroup builds a GroupWriter holding the context, the
 * builder, the group's position and its resolved look. box() opens the outer div, table and border
 * divs; items() writes each item and collects the groups its items open; writePopupGroup then
 * closes the box, adds scroll buttons and recurses into the collected groups. One counter, passed
 * by reference through every call, gives each nested group its key in the order its opening items
 * are written. Element ids take the form prefix + name + group key + "_" + position, and the same
 * key_position pairs are passed to the client script handlers.
 */
#include "generate/markup/group_markup.h"

#include <string>
#include <vector>

#include "generate/markup/ascii_case.h"
#include "generate/markup/inheritance.h"

namespace pivora {
namespace {

// A nested group and the key it was given when its opening item was written.
struct NestedGroup {
  // Points at the group the item opens; the pointer is dereferenced when the recursion runs after
  // the parent box is written.
  const QVPivoraGroup* group;
  // The opening item's position in its parent, which the nested box uses to re-highlight that
  // item.
  std::int32_t parentItem;
  // The decimal text of the shared counter, used both in the opening item's ST call and as the
  // nested group's key.
  std::u16string key;
};

// Per-run facts about the group being written.
struct GroupWriter {
  const GenerationContext& cx;
  TextBuilder& out;
  const QVPivoraGroup& group;
  const GroupPosition& at;
  // Resolved once per group and used by every item of it.
  GroupLook look;
  // True for any popup mode other than horizontal. Each item then gets its own tr; otherwise all
  // items are tds of one row.
  bool vertical;
  bool mozilla;
  bool selectedBorders;  // the root has a selected highlight or shadow colour

  // "_" I after the key: the item part of every item element id.
  void itemId(std::u16string_view name, std::int32_t position) {
    // For example, prefix "pv", name "Itm", key "3" and position 2 give "pvItm3_2".
    out.append(cx.prefix).append(name).append(at.key).append(u"_").appendInt(position);
  }
  // No separator is added between the image path and the file name.
  void image(const Text& file) { out.append(cx.imagePath).append(file); }

  void box();
  void frameOpen(const Text& highlight, const Text& shadow);
  void items(std::vector<NestedGroup>& nested, std::int32_t& counter);
  void normalItem(const QVPivoraItem& item, std::int32_t position, const std::u16string* nestedKey);
  void itemIcons(const QVPivoraItem& item, std::int32_t position);
  void caption(const Text& caption);
  void divider(const QVPivoraItem& item);
  void scrollButtons();
};

void GroupWriter::frameOpen(const Text& highlight, const Text& shadow) {
  // The CSS colour order is top, right, bottom, left, so the highlight goes on the top and left
  // edges and the shadow on the right and bottom.
  out.append(u"<div style=\"border-style:solid;border-width:1px;border-color:")
      .append(highlight).append(u" ").append(shadow).append(u" ").append(shadow).append(u" ")
      .append(highlight).append(u"\">");
}

void GroupWriter::box() {
  const auto& root = cx.root.values();
  // The box id is prefix + "Pop" + key, for example "pvPop3".
  out.append(u"<div id=\"").append(cx.prefix).append(u"Pop").append(at.key)
      .append(u"\" class=\"").append(cx.prefix);
  // Text selection is blocked differently per family: the unselectable attribute for Opera,
  // user-select styles for Mozilla, and an onselectstart handler otherwise.
  switch (cx.family) {
    case Family::Opera: out.append(u"PB\" unselectable=\"on\""); break;
    case Family::Mozilla: out.append(u"PB\" style=\"-moz-user-select:none;-webkit-user-select:none;\""); break;
    default: out.append(u"PB\" onselectstart=\"return false;\""); break;
  }
  // Depth above 1 means a nested box. Hovering it re-highlights the parent's opening item at the
  // parent's depth; for example, parentKey "0", parentItem 4 and depth 2 give HiI('0_4',1).
  if (at.depth > 1) {
    out.append(u" onmouseover=\"").append(cx.prefix).append(u"HiI('").append(at.parentKey).append(u"_")
        .appendInt(at.parentItem).append(u"',").appendInt(at.depth - 1).append(u");\"");
  }
  // Later Internet Explorers measure a box only while it is displayed.
  if (cx.family == Family::InternetExplorer && cx.isLaterInternetExplorer() && cx.isXhtml()) {
    // Written only when all three conditions hold. The box is displayed but parked off-screen at
    // -2500px.
    out.append(u" style=\"left:-2500px;top:-2500px;display:block;\"");
  }
  out.append(u"><table");
  if (!look.backgroundImage.empty()) {
    out.append(u" style=\"background-image:url('");
    image(look.backgroundImage);
    out.append(u"');\"");
  }
  out.append(u" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td>");

  // BorderSize 1 opens one frame div; BorderSize 2 opens the outer frame and then the inner one.
  // writePopupGroup closes the same number after the items.
  if (root.BorderSize >= 1) frameOpen(look.outerHighlightColor, look.outerShadowColor);
  if (root.BorderSize == 2) frameOpen(look.innerHighlightColor, look.innerShadowColor);
}

void GroupWriter::caption(const Text& caption) {
  // A MaxTextLength of zero or below turns truncation off.
  const std::int32_t max = cx.root.values().MaxTextLength;
  // UTF-16 is never longer than the stored bytes, so a short text needs no
  // decoding.
  if (max > 0 && caption.bytes().size() > static_cast<std::size_t>(max)) {
    const std::u16string wide = caption.toWide().str();
    if (wide.size() > static_cast<std::size_t>(max)) {
      // Counts UTF-16 units. For example, max 5 and "Preferences" give "Prefe...".
      out.append(std::u16string_view(wide).substr(0, static_cast<std::size_t>(max))).append(u"...");
      return;
    }
  }
  out.append(caption);
}

void GroupWriter::itemIcons(const QVPivoraItem& item, std::int32_t position) {
  const auto& v = item.values();
  // The disabled icon is used only for a disabled item that has one; otherwise the normal icon is
  // shown, even for disabled items.
  const bool useDisabledIcon = !v.Enabled && !v.DisabledIconImage.empty();
  const Text& icon = useDisabledIcon ? v.DisabledIconImage : v.IconImage;
  // With no icon to show, no span is written at all, and the hover icon and padding spacer are
  // skipped too.
  if (icon.empty()) return;
  // Closes an img tag. A zero or negative dimension leaves that attribute out, so the browser uses
  // the image's own size.
  auto size = [&] {
    if (v.IconHeight > 0) out.append(u" height=\"").appendInt(v.IconHeight).append(u"\"");
    if (v.IconWidth > 0) out.append(u" width=\"").appendInt(v.IconWidth).append(u"\"");
    out.append(u" />");
  };
  out.append(u"<span");
  // Mozilla pads the icons with a margin; the others with a clear spacer.
  if (mozilla && v.IconPaddingRight > 0) {
    out.append(u" style=\"margin-right:").appendInt(v.IconPaddingRight).append(u"px\"");
  }
  out.append(u"><img style=\"vertical-align:middle\" id=\"");
  itemId(u"Ico", position);
  out.append(u"\" src=\"");
  image(icon);
  out.append(u"\" alt=\"\" border=\"0\"");
  size();
  // The hover icon is written hidden (display:none) next to the normal one, with the IcoOn id in
  // place of Ico.
  if (!v.SelectedIconImage.empty()) {
    out.append(u"<img id=\"");
    itemId(u"IcoOn", position);
    out.append(u"\" style=\"display:none;vertical-align:middle\" src=\"");
    image(v.SelectedIconImage);
    out.append(u"\" alt=\"\" border=\"0\"");
    size();
  }
  // The spacer is a clear pixel stretched to IconPaddingRight wide and 1 high.
  if (!mozilla && v.IconPaddingRight > 0) {
    out.append(u"<img style=\"vertical-align:middle\" alt=\"\" border=\"0\" height=\"1\" width=\"")
        .appendInt(v.IconPaddingRight).append(u"\" src=\"");
    image(cx.root.values().ClearPixelImage);
    out.append(u"\" />");
  }
  out.append(u"</span>");
}

// Continues the tr or td tag that items() has opened, so it starts with attributes and closes that
// tag itself.
void GroupWriter::normalItem(const QVPivoraItem& item, std::int32_t position, const std::u16string* nestedKey) {
  const auto& root = cx.root.values();
  const auto& g = group.values();
  const auto& v = item.values();
  const bool enabled = v.Enabled != 0;
  const bool design = !cx.finalOutput;
  const Text hash = Text::permanent("#");
  const Text empty;
  // Design output neutralises the author's links and handlers.
  const Text& url = design ? hash : v.URL;
  const Text& onClick = design ? empty : v.OnClick;
  const Text& onMouseOver = design ? empty : v.OnMouseOver;
  const Text& onMouseOut = design ? empty : v.OnMouseOut;
  const ItemLook itemLook = resolveItemLook(cx.root, group, look, item);

  // KN is written only when AccessorKeyCode is positive: 0 for enabled items and 1 for disabled
  // ones, while dividers write 3.
  if (root.AccessorKeyCode > 0) {
    out.append(u" ").append(cx.prefix).append(enabled ? u"KN=\"0\"" : u"KN=\"1\"");
  }
  // Enabled items call HiI and disabled ones NHM. For example, prefix pv, key "2", position 0,
  // depth 1 and no nested group give pvT('off');pvHiI('2_0',1);pvST(1).
  out.append(u" onmouseover=\"").append(cx.prefix).append(u"T('off');").append(cx.prefix)
      .append(enabled ? u"HiI('" : u"NHM('").append(at.key).append(u"_").appendInt(position).append(u"',")
      .appendInt(at.depth).append(u");").append(cx.prefix).append(u"ST(").appendInt(at.depth);
  if (enabled && nestedKey) {
    // The nested key is written unquoted as a decimal number, as in ST(1,5,'2_0'). Disabled items
    // never pass it.
    out.append(u",").append(*nestedKey).append(u",'").append(at.key).append(u"_").appendInt(position).append(u"'");
  }
  out.append(u")");
  if (!v.StatusBar.empty()) out.append(u";status='").append(v.StatusBar).append(u"'");
  if (!onMouseOver.empty()) out.append(u";").append(onMouseOver);
  // On mouse out, the hide timer restarts with HideTimer, and ST is called with no arguments.
  out.append(u";\" onmouseout=\"").append(cx.prefix).append(u"T(").appendInt(root.HideTimer).append(u");")
      .append(cx.prefix).append(u"ST()");
  if (!v.StatusBar.empty()) out.append(u";status=''");
  if (!onMouseOut.empty()) out.append(u";").append(onMouseOut);
  out.append(u";\"");

  // OnClick takes precedence over URL, and disabled items get no onclick. In design output OnClick
  // is empty and url is "#", so the click goes to location.href='#'.
  if (enabled && !onClick.empty()) {
    out.append(u" onclick=\"").append(cx.prefix).append(u"HP(0);");
    // Defines Icon and, when present, IconHover before the author's OnClick runs. They are looked
    // up with getElementById for Mozilla and document.all for the others.
    auto lookup = [&](std::u16string_view variable, std::u16string_view name) {
      out.append(variable);
      if (mozilla) {
        out.append(u"document.getElementById('");
        itemId(name, position);
        out.append(u"');");
      } else {
        out.append(u"document.all['");
        itemId(name, position);
        out.append(u"'];");
      }
    };
    // Checks IconImage rather than the disabled icon, which fits because only enabled items reach
    // this branch.
    if (!v.IconImage.empty()) {
      lookup(u"var Icon=", u"Ico");
      if (!v.SelectedIconImage.empty()) lookup(u"var IconHover=", u"IcoOn");
    }
    out.append(onClick).append(mozilla ? u"\"" : u";\"");
  } else if (enabled && !url.empty()) {
    out.append(u" onclick=\"").append(cx.prefix).append(u"HP(0);location.href='").append(url)
        .append(mozilla ? u"'\"" : u"';\"");
  }

  // The highlight cell.
  if (vertical) out.append(u"><td");
  // In horizontal mode these attributes continue the td that items() opened; in vertical mode the
  // tr tag was just closed and a td opened. Mozilla's cell also gets width="1".
  out.append(mozilla ? u" width=\"1\" id=\"" : u" id=\"");
  itemId(u"CBr", position);
  out.append(u"\" class=\"").append(cx.prefix).append(u"IC\" bgcolor=\"").append(itemLook.backgroundColor);
  if (isOwnValue(v.BackgroundImage)) {
    out.append(u"\" style=\"background-image:url('");
    image(v.BackgroundImage);
    out.append(u"');");
  }
  // bg is written when the item or the group has its own background image. Its value stays empty
  // when the resolved look has no image.
  if (isOwnValue(v.BackgroundImage) || isOwnValue(g.BackgroundImage)) {
    out.append(u"\" ").append(cx.prefix).append(u"bg=\"");
    if (!itemLook.backgroundImage.empty()) image(itemLook.backgroundImage);
  }
  // SB is left out only when both the item and the group inherit their selected background image.
  if (!(isInherited(v.SelectedBackgroundImage) && isInherited(g.SelectedBackgroundImage))) {
    out.append(u"\" ").append(cx.prefix).append(u"SB=\"");
    if (!itemLook.selectedBackgroundImage.empty()) image(itemLook.selectedBackgroundImage);
  }
  // This whole block runs only when the root defines a selected highlight or shadow colour.
  if (selectedBorders) {
    auto emptyOrInherited = [](const Text& t) { return t.empty() || isInherited(t); };
    const bool groupHasNone = g.SelectedHighlightColor.empty() && g.SelectedShadowColor.empty();
    const bool itemInherits = emptyOrInherited(v.SelectedHighlightColor) && emptyOrInherited(v.SelectedShadowColor);
    const bool itemHasNone = v.SelectedHighlightColor.empty() && v.SelectedShadowColor.empty();
    // nobrdr is written when the item sets neither selected colour, or when the group sets none
    // and the item only inherits. Its value is "1" for the InternetExplorer family and "null"
    // otherwise.
    if ((groupHasNone && itemInherits) || itemHasNone) {
      out.append(u"\" ").append(cx.prefix).append(cx.family == Family::InternetExplorer ? u"nobrdr=\"1" : u"nobrdr=\"null");
    }
    const Text& hi = itemLook.selectedHighlightColor;
    const Text& sh = itemLook.selectedShadowColor;
    if (!hi.empty() || !sh.empty()) {
      out.append(u"\" style=\"border-color:").append(hi).append(u" ").append(sh).append(u" ").append(sh)
          .append(u" ").append(hi);
    }
  }
  out.append(u"\"><table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr>"
             u"<td width=\"100%\" style=\"white-space:nowrap;\" id=\"");
  itemId(u"Itm", position);
  out.append(u"\"");
  // SC and USC are written unless both the item and the group inherit. USC falls back to
  // "transparent" when the resolved background colour is empty.
  if (!(isInherited(v.SelectedColor) && isInherited(g.SelectedColor))) {
    out.append(u" ").append(cx.prefix).append(u"SC=\"").append(itemLook.selectedColor).append(u"\"");
  }
  if (!(isInherited(v.BackgroundColor) && isInherited(g.BackgroundColor))) {
    out.append(u" ").append(cx.prefix).append(u"USC=\"");
    if (itemLook.backgroundColor.empty()) {
      out.append(u"transparent");
    } else {
      out.append(itemLook.backgroundColor);
    }
    out.append(u"\"");
  }
  out.append(u" class=\"").append(cx.prefix).append(u"Itm\">");

  itemIcons(item, position);
  // The Dis span wraps the CssClass span, and the closing tags below come in the reverse order.
  if (!enabled) out.append(u"<span class=\"").append(cx.prefix).append(u"Dis\">");
  if (!v.CssClass.empty()) {
    out.append(u"<span class=\"").append(v.CssClass).append(u"\" id=\"");
    itemId(u"CC", position);
    out.append(u"\">");
  }
  caption(v.Caption);
  if (!v.CssClass.empty()) out.append(u"</span>");
  if (!enabled) out.append(u"</span>");
  out.append(u"</td>");

  // Only items that open a nested group get an expand cell, holding the popup icon at a fixed
  // 10x10.
  if (nestedKey) {
    out.append(u"<td id=\"");
    itemId(u"Exp", position);
    out.append(u"\" class=\"").append(cx.prefix).append(u"Exp\" style=\"padding-right:5px\"><img id=\"");
    itemId(u"ExIc", position);
    out.append(u"\" src=\"");
    image(root.PopupIcon);
    out.append(u"\" width=\"10\" height=\"10\" alt=\"\" border=\"0\" /></td>");
  }
  out.append(u"</tr></table>");
  if (vertical) out.append(u"</td>");
}

void GroupWriter::divider(const QVPivoraItem& item) {
  const auto& root = cx.root.values();
  const auto& v = item.values();
  if (root.AccessorKeyCode > 0) out.append(u" ").append(cx.prefix).append(u"KN=\"3\"");
  // Dividers call NHM with the key 'space', so hovering one highlights no item.
  out.append(u" onmouseover=\"").append(cx.prefix).append(u"T('off');").append(cx.prefix).append(u"NHM('space',")
      .appendInt(at.depth).append(u");\" onmouseout=\"").append(cx.prefix).append(u"T(").appendInt(root.HideTimer)
      .append(mozilla ? u")\"" : u");\"");
  if (vertical) out.append(u"><td");
  if (!v.DividerImageAlignment.empty()) {
    // Only ASCII letters are lowered, so "Center" becomes "center".
    out.append(u" align=\"").appendBytes(lowerAscii(v.DividerImageAlignment.bytes())).append(u"\"");
  }
  out.append(u" bgcolor=\"").append(v.DividerColor).append(u"\"");
  if (!v.DividerBackgroundImage.empty()) {
    out.append(u" style=\"background-image:url('");
    image(v.DividerBackgroundImage);
    out.append(u"');\"");
  }
  // Mozilla gets no colspan. DividerHeight sets the cell's height in vertical popups and its width
  // in horizontal ones.
  out.append(mozilla ? u" " : u" colspan=\"2\" ").append(vertical ? u"height=\"" : u"width=\"")
      .appendInt(v.DividerHeight).append(u"\">");
  if (!v.DividerImage.empty()) {
    out.append(mozilla ? u"<img style=\"display:block\" border=\"0\" alt=\"\" src=\"" : u"<img border=\"0\" alt=\"\" src=\"");
    image(v.DividerImage);
    out.append(u"\" />");
  } else if (mozilla) {
    out.append(u"<img style=\"display:block\" src=\"");
    image(root.ClearPixelImage);
    out.append(u"\" width=\"1\" height=\"1\" alt=\"\" border=\"0\" />");
  }
  if (vertical) out.append(u"</td>");
}

void GroupWriter::items(std::vector<NestedGroup>& nested, std::int32_t& counter) {
  out.append(u"<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">");
  if (!vertical) out.append(u"<tr>");
  // Position counts every item, dividers included, so ids follow each item's index in the group's
  // list.
  std::int32_t position = 0;
  for (const auto& member : group.items()->members()) {
    const QVPivoraItem& item = *member;
    out.append(vertical ? u"<tr" : u"<td");
    if (item.values().Style == qvPivoraStyleDivider) {
      divider(item);
    } else {
      if (item.group()) {
        // Keys follow the order in which the opening items are written.
        NestedGroup entry{item.group(), position, WideText::fromBytes(std::to_string(counter)).str()};
        // The entry is built first so its key can be passed to normalItem. It is pushed only
        // afterwards, because pushing can move the string that the pointer refers to.
        normalItem(item, position, &entry.key);
        nested.push_back(std::move(entry));
        ++counter;
      } else {
        normalItem(item, position, nullptr);
      }
    }
    out.append(vertical ? u"</tr>" : u"</td>");
    ++position;
  }
}

void GroupWriter::scrollButtons() {
  const auto& root = cx.root.values();
  auto button = [&](std::u16string_view id, std::u16string_view scroll, std::u16string_view direction,
                    const Text& image) {
    out.append(u"<div id=\"").append(cx.prefix).append(id).append(at.key).append(u"\" class=\"").append(cx.prefix)
        .append(u"Scr\" onmouseover=\"").append(cx.prefix).append(u"ScrS=1;").append(cx.prefix).append(scroll)
        .append(u"('").append(at.key).append(u"',").appendInt(at.depth).append(u");\" onmouseout=\"")
        .append(cx.prefix).append(u"ScrMO('").append(at.key).append(u"',").append(direction)
        .append(u");\"><img src=\"");
    this->image(image);
    out.append(u"\" alt=\"\" /></div>");
  };
  // The up button uses SU and ScrU with direction 1; the down button uses SD and ScrD with
  // direction 0.
  button(u"SU", u"ScrU", u"1", root.ScrollUpEnabledImage);
  button(u"SD", u"ScrD", u"0", root.ScrollDownEnabledImage);
}

}  // namespace

void writePopupGroup(const GenerationContext& context, TextBuilder& out, const QVPivoraGroup& group,
                     const GroupPosition& position, std::int32_t& nestedCounter) {
  // Families that are not dynamic get no popup markup, and the builder's status is left untouched.
  if (!context.isDynamic()) return;
  // An empty key makes the builder fail with E_FAIL and writes nothing.
  if (position.key.empty()) {
    out.fail(E_FAIL);
    return;
  }
  const auto& root = context.root.values();
  GroupWriter writer{context,
                     out,
                     group,
                     position,
                     resolveGroupLook(context.root, group),
                     root.PopupMode != qvPivoraPopupModeHorizontal,
                     context.family == Family::Mozilla,
                     !root.SelectedHighlightColor.empty() || !root.SelectedShadowColor.empty()};
  writer.box();
  // Nested groups are written after this box, in item order. A divider
  // never opens one.
  std::vector<NestedGroup> nested;
  // A group with no items gets no items table, but its box is still opened and closed.
  if (group.items()->count() > 0) {
    writer.items(nested, nestedCounter);
    if (!writer.vertical) out.append(u"</tr>");
    out.append(u"</table>");
  }
  // These closings mirror box() in reverse: the border divs first, then the outer cell, table and
  // div.
  if (root.BorderSize >= 1) out.append(u"</div>");
  if (root.BorderSize == 2) out.append(u"</div>");
  out.append(u"</td></tr></table></div>");
  // The scroll buttons sit after the box and outside it, one pair per group.
  if (root.ScrollEnabled) writer.scrollButtons();

  // Each nested group is written after the whole parent box, one level deeper. The output is
  // therefore depth-first: a group, then its first nested group with all its descendants, then the
  // next.
  for (const NestedGroup& n : nested) {
    writePopupGroup(context, out, *n.group, {n.key, position.key, n.parentItem, position.depth + 1}, nestedCounter);
  }
}

}  // namespace pivora
