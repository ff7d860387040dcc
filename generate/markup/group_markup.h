#pragma once
// The markup of one popup group: its absolutely positioned box, frame, items
// and scroll buttons, followed by the boxes of its nested groups.
#include <cstdint>
#include <string_view>

#include "generate/generation_context.h"
#include "generate/text_builder.h"

namespace pivora {

// Numbering shared by every group of one page.
struct GroupPosition {
  std::u16string_view key;        // the group's generation key
  std::u16string_view parentKey;  // empty for a top-level group
  std::int32_t parentItem = 0;    // the opening item's position in its group
  std::int32_t depth = 1;         // 1 for a top-level group
};

// Emits nothing for the fall-back and unnamed types; an empty key fails the
// run with E_FAIL. `nestedCounter` numbers the nested groups of the page.
void writePopupGroup(const GenerationContext& context, TextBuilder& out, const QVPivoraGroup& group,
                     const GroupPosition& position, std::int32_t& nestedCounter);

}  // namespace pivora
