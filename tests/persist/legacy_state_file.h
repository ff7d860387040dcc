#pragma once
// Writes state files in the layout of any build, field by field, for the
// readers' version rules. Every text that a build stores holds the name of
// its field ("LoaderFile"), every ignored field holds "ignored" or -7, so a
// test sees at once whether a field was read from the right place, skipped,
// or filled in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pivora::testing {

// One group of the tree to write: its ID and how many items it holds; the
// first item of a group opens `nested` when that is set.
struct LegacyGroup {
  std::string id;
  int items = 0;
  std::vector<LegacyGroup> nested;  // at most one
};

struct LegacyTree {
  std::vector<LegacyGroup> groups;
  std::uint32_t idCounter = 0;
};

// Values the writer puts into integer fields of the root.
inline constexpr std::int32_t kLegacyEffect = 3;
inline constexpr std::int32_t kLegacyZIndex = 77;
inline constexpr std::int32_t kLegacyShowTimer = 123;
inline constexpr std::int32_t kLegacyDocType = 2;
inline constexpr std::int32_t kLegacyPopupMode = 0;
inline constexpr std::int32_t kLegacyIgnored = -7;

class LegacyWriter {
 public:
  explicit LegacyWriter(int build, bool oldestTags = false) : build_(build), oldestTags_(oldestTags) {}

  const std::string& bytes() const { return bytes_; }

  void int16(std::int16_t value);
  void int32(std::int32_t value);
  void text(std::optional<std::string> value);
  void header(std::uint32_t tag);

  void stateFile(const LegacyTree& tree);
  void root(const LegacyTree& tree);
  void font();
  void menuBar();
  void groupSubtree(const LegacyGroup& group);
  void group(const std::string& id);
  void item(const LegacyGroup* nested);

 private:
  std::uint32_t tag(std::uint32_t current, std::uint32_t oldest) const {
    return oldestTags_ ? oldest : current;
  }

  int build_;
  bool oldestTags_;
  std::string bytes_;
};

// A whole state file of `build` holding `tree`.
std::string legacyStateFile(int build, const LegacyTree& tree, bool oldestTags = false);

}  // namespace pivora::testing
