/*
 * Works out the colours and images that a group's popup and each of its items show, by falling
 * back from item to group to root. resolveGroupLook runs first, and its popup background image is
 * the last fallback for an item's background image in resolveItemLook.
 */
#include "generate/markup/inheritance.h"

#include "generate/markup/ascii_case.h"

namespace pivora {
namespace {

// The first argument unless it is "Inherited", then the fallback.
const Text& unlessInherited(const Text& value, const Text& fallback) {
  // Only the text Inherited passes to the fallback; an empty value is kept as it is.
  return isInherited(value) ? fallback : value;
}
// The first argument when it is a value of its own, else the fallback.
const Text& ownOr(const Text& value, const Text& fallback) {
  // Both an empty value and Inherited pass to the fallback.
  return isOwnValue(value) ? value : fallback;
}

}  // namespace

// Compares the raw bytes without regard to letter case, so INHERITED and inherited both match.
bool isInherited(const Text& value) { return equalsIgnoringCase(value.bytes(), "inherited"); }

GroupLook resolveGroupLook(const QVPivora& root, const QVPivoraGroup& group) {
  const auto& r = root.values();
  const auto& g = group.values();
  return {ownOr(g.OuterHighlightColor, r.OuterHighlightColor), ownOr(g.OuterShadowColor, r.OuterShadowColor),
          ownOr(g.InnerHighlightColor, r.InnerHighlightColor), ownOr(g.InnerShadowColor, r.InnerShadowColor),
          ownOr(g.BackgroundImage, r.BackgroundImage)};
}

ItemLook resolveItemLook(const QVPivora& root, const QVPivoraGroup& group, const GroupLook& groupLook,
                         const QVPivoraItem& item) {
  const auto& r = root.values();
  const auto& g = group.values();
  const auto& i = item.values();
  const Text none;
  // Background colours and images can fall back as far as the root or the group look, but selected
  // values stop at the group. An item and group that are both Inherited take the root background
  // colour, while an Inherited selected colour at both levels ends as the empty none. An empty
  // item background colour stays empty.
  return {
      unlessInherited(i.BackgroundColor, unlessInherited(g.BackgroundColor, r.BackgroundColor)),
      unlessInherited(i.SelectedColor, unlessInherited(g.SelectedColor, none)),
      unlessInherited(i.BackgroundImage, unlessInherited(g.BackgroundImage, groupLook.backgroundImage)),
      unlessInherited(i.SelectedBackgroundImage, unlessInherited(g.SelectedBackgroundImage, none)),
      ownOr(i.SelectedHighlightColor, ownOr(g.SelectedHighlightColor, none)),
      ownOr(i.SelectedShadowColor, ownOr(g.SelectedShadowColor, none)),
  };
}

}  // namespace pivora
