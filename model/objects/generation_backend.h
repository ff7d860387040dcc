#pragma once
// The generators live in their own library above the model. They plug into
// the root's generation operations through this interface; until one is
// installed those operations answer E_NOTIMPL.
#include <cstdint>

#include "model/base/status.h"
#include "model/base/wide_text.h"

namespace pivora {

class QVPivora;

class GenerationBackend {
 public:
  virtual ~GenerationBackend() = default;
  // `type` has been checked and any detected browser applied.
  virtual HRESULT markup(QVPivora& root, std::int32_t type, WideText& out) = 0;
  virtual HRESULT styleSheet(QVPivora& root, WideText& out) = 0;
  virtual HRESULT script(QVPivora& root, std::int32_t type, WideText& out) = 0;
  virtual HRESULT includeScript(QVPivora& root, std::int32_t type, WideText& out) = 0;
};

void setGenerationBackend(GenerationBackend* backend);
GenerationBackend* generationBackend();

}  // namespace pivora
