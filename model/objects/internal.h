#pragma once
// IQVPivoraInternal: what the studio needs of the model beyond the scripting
// interfaces. Versions, the generation switches and the project settings.
#include <cstdint>

#include "model/base/unknown.h"
#include "model/base/wide_text.h"

namespace pivora {

class IQVPivoraInternal : public IUnknown {
 public:
  // 6, 0, 100.
  virtual HRESULT GetVersion(std::int16_t* major, std::int16_t* minor, std::int16_t* build) = 0;
  // The last state file's version; 0, 0, 0 until one is loaded or saved.
  virtual HRESULT GetFileVersion(std::int16_t* major, std::int16_t* minor, std::int16_t* build) = 0;
  virtual HRESULT SetPreviewMode(std::int32_t on) = 0;
  virtual HRESULT SetDesignMode(std::int32_t on) = 0;
  virtual HRESULT SetCompileMode(std::int32_t on) = 0;
#define QV_SETTING(Name, Default)                          \
  virtual HRESULT get_##Name(WideText* out) = 0;           \
  virtual HRESULT put_##Name(const WideText& value) = 0;
#include "model/schema/project_settings.def"
#undef QV_SETTING

 protected:
  ~IQVPivoraInternal() = default;
};

// The model factory of the studio: raises the limits to 3000 top-level
// groups, 3000 items per group and nesting level 1000, then creates a root
// and hands out its identity reference.
HRESULT createModel(IUnknown** out);

}  // namespace pivora
