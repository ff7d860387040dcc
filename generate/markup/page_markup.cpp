#include "generate/markup/page_markup.h"

#include "generate/markup/group_markup.h"
#include "generate/markup/menu_bar_markup.h"

namespace pivora {

void writeMenuMarkup(const GenerationContext& context, TextBuilder& out) {
  const bool banners = !context.switches.previewMode;
  if (banners) {
    out.append(context.switches.compileMode ? u"\r\n<!-- Quorvel Pivora Studio -->\r\n"
                                            : u"\r\n<!-- Quorvel Pivora for ASP -->\r\n");
    out.append(u"<!-- Menu markup: popup groups, then the menu bar -->\r\n");
  }
  out.append(u"<div class=\"").append(context.prefix).append(u"Reset\">");

  // Nested groups are numbered across the whole page, so their ids stay
  // unique; a top-level group's key is its ID.
  std::int32_t nestedCounter = 0;
  for (const auto& group : context.root.groups()->members()) {
    const std::u16string key = group->values().ID.toWide().str();
    if (key.empty()) {
      out.fail(E_FAIL);
      continue;
    }
    writePopupGroup(context, out, *group, {key, u"", 0, 1}, nestedCounter);
  }
  writeMenuBar(context, out);

  out.append(u"</div>");
  if (banners) out.append(u"\r\n<!-- End Pivora -->\r\n");
}

}  // namespace pivora
