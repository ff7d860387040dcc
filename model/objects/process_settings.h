#pragma once
// Process-wide settings of the model: the three size limits, read at each
// insertion, and the three generation switches read by the generators.
#include <cstdint>

namespace pivora {

struct ModelLimits {
  std::int32_t maxTopLevelGroups;
  std::int32_t maxItemsPerGroup;
  std::int32_t maxNestingLevel;
};

inline constexpr ModelLimits kInitialLimits{30, 100, 10};
inline constexpr ModelLimits kStudioLimits{3000, 3000, 1000};

ModelLimits modelLimits();
void setModelLimits(const ModelLimits& limits);

struct GenerationSwitches {
  bool previewMode = false;
  bool designMode = false;
  bool compileMode = false;
};

GenerationSwitches generationSwitches();
void setPreviewMode(bool on);
void setDesignMode(bool on);
void setCompileMode(bool on);

}  // namespace pivora
