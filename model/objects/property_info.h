#pragma once
// IQVPivoraPropertyInfo: how an editor should present each property of an
// object (hidden, disabled, marked, default text, offered values).
#include <cstdint>

#include "model/base/unknown.h"
#include "model/base/wide_text.h"

namespace pivora {

class IQVPivoraPropertyInfo : public IUnknown {
 public:
  // The first three answer 1 for true and 0 for false.
  virtual HRESULT IsPropertyHidden(std::int32_t dispid, std::int32_t* hidden) = 0;
  // `root` is the tree's root object, or null: then the rules that consult
  // root-level settings do not apply.
  virtual HRESULT IsPropertyDisabled(std::int32_t dispid, IUnknown* root, std::int32_t* disabled) = 0;
  // 0 for the properties that the studio's grid marks, 1 for all others.
  virtual HRESULT GetPropertyMark(std::int32_t dispid, std::int32_t* mark) = 0;
  // "0 - Normal", "True", "#d4d0c8"; empty when there is no default.
  virtual HRESULT GetDefaultText(std::int32_t dispid, WideText* text) = 0;
  // Tab-separated values, or empty.
  virtual HRESULT GetValueList(std::int32_t dispid, WideText* text) = 0;

 protected:
  ~IQVPivoraPropertyInfo() = default;
};

}  // namespace pivora
