/*
 * Builds state files byte by byte in the layout a given build number would have written, so tests
 * can feed old formats to the readers. Each record starts with a header whose tag comes from the
 * current or the oldest tag set, chosen once at construction. stateFile writes the file signature
 * and then the root. The root nests the font records, the menu bar and every group subtree in its
 * fixed order, and group subtrees in turn nest their items and any nested group. Fields are
 * appended in exactly this call order, with blocks switched on or off by comparisons against
 * build_.
 */
#include "tests/persist/legacy_state_file.h"

namespace pivora::testing {
namespace {
// The current tags; the oldest generation differs only in the second byte
// (0xCC) and, for fonts, items and groups, one less in the low byte.
constexpr std::uint32_t kRoot = 0x12EA8C4E, kOldRoot = 0x12CC8C4C;
constexpr std::uint32_t kFont = 0x12EA8C48, kOldFont = 0x12CC8C47;
constexpr std::uint32_t kItem = 0x12EA8C49, kOldItem = 0x12CC8C48;
constexpr std::uint32_t kGroup = 0x12EA8C4B, kOldGroup = 0x12CC8C4A;
constexpr std::uint32_t kMenuBar = 0x12EA8C4D, kOldMenuBar = 0x12D38C4D;
}  // namespace

void LegacyWriter::int16(std::int16_t value) {
  // Appends the value's own bytes in host order; the tests read these as little-endian, so 6
  // becomes 06 00.
  bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
}
void LegacyWriter::int32(std::int32_t value) {
  bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
}
void LegacyWriter::text(std::optional<std::string> value) {
  // The length counts the terminating zero, so "abc" gives 4, an empty string 1, and an absent
  // text 0, which keeps empty and absent apart in the file.
  const std::int32_t length = value ? static_cast<std::int32_t>(value->size() + 1) : 0;
  int32(length);
  // Writes the bitwise complement as a check, e.g. ~4 = 0xFFFFFFFB and ~0 = -1; an absent text
  // ends here with no characters.
  int32(~length);
  if (value) bytes_.append(value->c_str(), value->size() + 1);
}
void LegacyWriter::header(std::uint32_t tag) {
  // Every header is a four-byte tag, a major version fixed at 6, a minor version of 0 and the
  // build number as a short, ten bytes in all.
  int32(static_cast<std::int32_t>(tag));
  int16(6);
  int16(0);
  int16(static_cast<std::int16_t>(build_));
}

void LegacyWriter::stateFile(const LegacyTree& tree) {
  // The signature comes before the root header, so a root record always starts at byte 4.
  int32(0x345A8EE2);
  root(tree);
}

void LegacyWriter::font() {
  header(tag(kFont, kOldFont));
  // Four distinct values make it visible if a reader takes one padding for another.
  for (int padding : {21, 22, 23, 24}) int32(padding);
  for (const char* name : {"Color", "Size", "Family", "Weight", "Style", "TextDecoration"}) text(name);
}

void LegacyWriter::menuBar() {
  header(tag(kMenuBar, kOldMenuBar));
  // Three zero shorts lead the menu bar body before its five integers.
  for (int i = 0; i < 3; ++i) int16(0);
  for (int value : {2, 1, 0, 31, 32}) int32(value);
  for (const char* name : {"OuterHighlightColor", "OuterShadowColor", "InnerHighlightColor",
                           "InnerShadowColor", "BackgroundColor", "SelectedColor", "SelectedTextColor",
                           "SelectedHighlightColor", "SelectedShadowColor", "HoverColor",
                           "HoverTextColor", "HoverHighlightColor", "HoverShadowColor", "OnDragEnd",
                           "OnDock", "OnUnDock"}) {
    text(name);
  }
  // Fields added in later builds come last, so an older build's record is a prefix of this layout,
  // except for the fields that the root drops.
  if (build_ >= 66) int16(-1);
  if (build_ >= 97) int32(1);
}

void LegacyWriter::group(const std::string& id) {
  header(tag(kGroup, kOldGroup));
  // The group ID is the only text every build stores; the named blocks below are added from build
  // 43 onward.
  text(id);
  if (build_ >= 43) {
    for (const char* name : {"OuterHighlightColor", "OuterShadowColor", "InnerHighlightColor",
                             "InnerShadowColor", "BackgroundColor", "SelectedColor", "BackgroundImage"}) {
      text(name);
    }
  }
  if (build_ >= 64) {
    text("Caption");
    text("DownLevelURL");
  }
  if (build_ >= 66) int16(0);
  if (build_ >= 71) text("UserData");
  if (build_ >= 79) {
    for (const char* name : {"SelectedHighlightColor", "SelectedShadowColor", "SelectedBackgroundImage",
                             "OnMenuBarClick"}) {
      text(name);
    }
  }
  if (build_ >= 94) {
    for (int value : {16, 17, 18}) int32(value);
    text("IconImage");
    text("IconToolTip");
    int16(0);
  }
}

void LegacyWriter::item(const LegacyGroup* nested) {
  header(tag(kItem, kOldItem));
  int32(0);  // Style
  int32(5);  // DividerHeight
  for (const char* name : {"DividerColor", "Caption", "URL", "OnClick"}) text(name);
  // The flag sits between OnClick and the build-43 fields, so a nested subtree's bytes are
  // embedded mid-record rather than after it.
  int32(nested ? 7 : 0);  // any non-zero flag opens the nested group
  // The nested group is written as a full subtree (group record, item count, items) before the
  // item's remaining fields.
  if (nested) groupSubtree(*nested);
  if (build_ >= 43) {
    int16(0);
    for (int value : {41, 42, 43}) int32(value);
    for (const char* name : {"IconImage", "SelectedIconImage", "BackgroundColor", "SelectedColor",
                             "BackgroundImage", "CssClass", "DividerImage", "DividerImageAlignment",
                             "DividerBackgroundImage", "StatusBar", "OnMouseOver", "OnMouseOut"}) {
      text(name);
    }
  }
  if (build_ >= 64) text("DisabledIconImage");
  if (build_ >= 71) {
    text("ID");
    text("UserData");
  }
  if (build_ >= 79) {
    for (const char* name : {"SelectedHighlightColor", "SelectedShadowColor", "SelectedBackgroundImage"}) {
      text(name);
    }
  }
}

void LegacyWriter::groupSubtree(const LegacyGroup& g) {
  group(g.id);
  // Items follow the group record rather than living inside it; a negative count is written as is
  // and no items follow it.
  int32(g.items);
  // Only the first item can carry the nested group, and only the front entry of nested is used.
  // For items = 2 with one nested group, item 1 writes flag 7 and the subtree, and item 2 writes
  // flag 0. With items = 0, the nested group is never written.
  for (int i = 0; i < g.items; ++i) item(i == 0 && !g.nested.empty() ? &g.nested.front() : nullptr);
}

void LegacyWriter::root(const LegacyTree& tree) {
  header(tag(kRoot, kOldRoot));
  // The first font record is embedded directly after the root header in every build.
  font();
  // Older builds carry extra shorts that readers must skip. Build 63 writes three of them, build
  // 64 writes one, and build 65 and later write none.
  if (build_ < 65) int16(kLegacyIgnored);
  if (build_ < 64) {
    int16(kLegacyIgnored);
    int16(kLegacyIgnored);
  }
  for (int value : {kLegacyEffect, kLegacyZIndex, 50, 1, 400}) int32(value);
  for (const char* name : {"OuterHighlightColor", "OuterShadowColor", "InnerHighlightColor",
                           "InnerShadowColor", "BackgroundColor", "ClearPixelImage", "SelectedColor",
                           "SelectedTextColor", "PopupIcon", "SelectedPopupIcon"}) {
    text(name);
  }
  // The group count precedes the subtrees; each subtree then writes its own item count.
  int32(static_cast<std::int32_t>(tree.groups.size()));
  for (const LegacyGroup& g : tree.groups) groupSubtree(g);
  if (build_ >= 43) {
    text("BackgroundImage");
    text("DisabledTextColor");
  }
  if (build_ >= 50) {
    int16(-1);
    int16(-1);
    for (int value : {9, 8, 7}) int32(value);
    for (const char* name : {"ShadowColor", "OnShow", "OnHide"}) text(name);
  }
  if (build_ >= 52) {
    for (const char* name : {"LocalImagePath", "ServerImagePath", "LocalCompilePath",
                             "ServerIncludePath", "LoaderFile", "SnippetsFile"}) {
      text(name);
    }
    // Placeholders exist only in the builds that still had these fields. Build 90, for instance,
    // writes one "ignored" here (it is at least 83 but below 97), then IE6File, then two "ignored"
    // texts (below 98), then FallbackFile.
    if (build_ < 83) text("ignored");
    if (build_ < 97) text("ignored");
    text("IE6File");
    if (build_ < 98) {
      text("ignored");
      text("ignored");
    }
    text("FallbackFile");
  }
  if (build_ >= 55) {
    int32(1);
    int32(kLegacyShowTimer);
  }
  if (build_ >= 58) text("Moz1File");
  // From build 64 on, the root holds a second font record and the menu bar record, so a reader
  // must recurse twice more here.
  if (build_ >= 64) {
    int16(11);  // reserved short
    if (build_ < 85) int16(kLegacyIgnored);
    int32(12);  // reserved integer
    int16(0);   // OverlayIEObjects
    font();
    menuBar();
  }
  if (build_ >= 65) {
    text("GeneratedPrefix");
    int16(0);
    // The group ID counter travels in the file, which lets a loaded root continue numbering
    // instead of reusing IDs.
    int32(static_cast<std::int32_t>(tree.idCounter));
  }
  if (build_ >= 70) {
    int16(-1);
    for (const char* name : {"ScrollUpEnabledImage", "ScrollUpActiveImage", "ScrollDownEnabledImage",
                             "ScrollDownActiveImage", "LocalUrlRootPath", "Op7File"}) {
      text(name);
    }
  }
  if (build_ >= 78) int32(kLegacyDocType);
  if (build_ >= 79) {
    for (const char* name : {"SelectedHighlightColor", "SelectedShadowColor", "SelectedBackgroundImage"}) {
      text(name);
    }
  }
  if (build_ >= 83) text("Op8File");
  if (build_ >= 84) {
    int32(65);
    int32(2);
  }
  if (build_ >= 87) text("reserved");
  if (build_ >= 91) {
    text("Op9File");
    text("IE7File");
  }
  if (build_ >= 94) {
    text("MouseCursor");
    text("IE8File");
  }
  if (build_ >= 97) {
    int32(kLegacyPopupMode);
    text("GroupSelected");
    text("IE9File");
  }
  // Build 100 adds the last fields, so no block here depends on a higher build.
  if (build_ >= 100) {
    text("Name");
    text("IE10File");
  }
}

std::string legacyStateFile(int build, const LegacyTree& tree, bool oldestTags) {
  // The writer holds all bytes, and the returned string is taken from it before it goes out of
  // scope.
  LegacyWriter writer(build, oldestTags);
  writer.stateFile(tree);
  return writer.bytes();
}

}  // namespace pivora::testing
