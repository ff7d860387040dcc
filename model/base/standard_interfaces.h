#pragma once
// The standard companion interfaces of an automation object: error-information
// support, property categorisation, and stream persistence.
#include <cstdint>

#include "model/base/unknown.h"
#include "model/base/wide_text.h"

namespace pivora {

class ISupportErrorInfo : public IUnknown {
 public:
  // S_OK when failures of `iid` publish error records, S_FALSE otherwise.
  virtual HRESULT InterfaceSupportsErrorInfo(const Guid& iid) = 0;

 protected:
  ~ISupportErrorInfo() = default;
};

class ICategorizeProperties : public IUnknown {
 public:
  virtual HRESULT MapPropertyToCategory(std::int32_t dispid, std::int32_t* category) = 0;
  // The name of one of the object's own categories; "Unknown" for others.
  virtual HRESULT GetCategoryName(std::int32_t category, std::uint32_t locale, WideText* name) = 0;

 protected:
  ~ICategorizeProperties() = default;
};

// A sequential byte stream.
class IStream : public IUnknown {
 public:
  // Reads up to `count` bytes; *read tells how many arrived.
  virtual HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* read) = 0;
  virtual HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* written) = 0;

 protected:
  ~IStream() = default;
};

class IPersistStream : public IUnknown {
 public:
  virtual HRESULT GetClassID(Guid* clsid) = 0;
  // S_OK when dirty, S_FALSE when clean.
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, bool clearDirty) = 0;
  virtual HRESULT GetSizeMax(std::uint64_t* size) = 0;

 protected:
  ~IPersistStream() = default;
};

}  // namespace pivora
