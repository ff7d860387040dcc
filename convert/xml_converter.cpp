/*
 * Holds one project model and moves it between the XML form and the state file, driven only
 * through late-bound calls. A caller first resolves a member name with GetIDsOfNames, which
 * matches the four names without regard to ASCII case, and then calls Invoke with that id and
 * exactly one path argument. Both loads build a fresh model and replace the held one only on
 * success, so a failed load keeps the previous project. Both saves write the held model. The
 * object is reachable only through the factory that registerXmlConverter registers under
 * CLSID_XmlConverter.
 */
#include "convert/xml_converter.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <string>

#include "convert/project_xml.h"
#include "model/base/class_registry.h"
#include "model/objects/root.h"

namespace pivora {
namespace {

// The ids start at 1 and run without gaps, so Invoke can range-check a dispid against kLoadXml and
// kSaveXml alone.
enum ConverterMember : std::int32_t { kLoadXml = 1, kSaveState, kLoadState, kSaveXml };

constexpr std::array<std::pair<std::string_view, std::int32_t>, 4> kMembers{{
    {"loadxml", kLoadXml}, {"savestate", kSaveState}, {"loadstate", kLoadState}, {"savexml", kSaveXml}}};

// Reads the whole file as bytes. It returns false when the file cannot be opened or the stream
// reports a hard error. An empty file yields empty contents and true, because the failed insertion
// marks only `buffer`.
bool readFile(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  contents = buffer.str();
  return !in.bad();
}

// Writes beside the target and renames, so a failed write never leaves a
// damaged file behind.
bool writeFile(const std::string& path, const std::string& contents) {
  // The temporary name is fixed, and the truncating open overwrites a leftover one.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(contents.data(), static_cast<std::streamsize>(contents.size())) || !out.flush()) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  // When the rename fails, the temporary is removed and false is returned.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

class XmlConverter final : public RefCounted<IDispatch> {
 public:
  // The converter starts with a newly created model, so a save before any load writes that model.
  XmlConverter() : root_(QVPivora::create()) {}

  HRESULT QueryInterface(const Guid& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    // Only IUnknown and IDispatch are answered. Both resolve to the same pointer, and the AddRef
    // accounts for the reference handed back in `out`.
    if (iid != IID_IUnknown && iid != IID_IDispatch) return E_NOINTERFACE;
    AddRef();
    *out = static_cast<IDispatch*>(this);
    return S_OK;
  }

  // The converter is described by no type library of its own.
  HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    if (!count) return E_INVALIDARG;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(std::uint32_t, const InterfaceInfo**) override { return E_NOTIMPL; }

  HRESULT GetIDsOfNames(std::u16string_view name, std::int32_t* dispid) override {
    if (!dispid) return E_INVALIDARG;
    std::string folded;
    // ASCII units are lowered and every other unit becomes '?', which no member name contains. For
    // example, u"SaveXML" folds to "savexml" and resolves to kSaveXml, while any name with a
    // non-ASCII character fails.
    for (const char16_t c : name) folded.push_back(c < 128 ? static_cast<char>(std::tolower(c)) : '?');
    for (const auto& [member, id] : kMembers)
      if (member == folded) return *dispid = id, S_OK;
    *dispid = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }

  // The result Variant is never written, so every member reports only through the returned code.
  HRESULT Invoke(std::int32_t dispid, std::uint16_t flags, std::span<const Variant> args, Variant*) override {
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    if (dispid < kLoadXml || dispid > kSaveXml) return DISP_E_MEMBERNOTFOUND;
    if (args.size() != 1) return DISP_E_BADPARAMCOUNT;
    WideText path;
    if (HRESULT code = toText(args[0], path); failed(code)) return code;
    // A null or empty path is refused before any file is touched.
    if (path.isNull() || path.empty()) return E_INVALIDARG;
    // An allocation failure anywhere in a member becomes E_OUTOFMEMORY.
    try {
      switch (dispid) {
        case kLoadXml: return loadXml(path.toUtf8());
        // The state calls take the wide path as is, while the XML calls open their files by the
        // UTF-8 form.
        case kSaveState: return root_->SaveState(path);
        case kLoadState: return loadState(path);
        default: return saveXml(path.toUtf8());
      }
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
  }

 private:
  // Both loads fill a fresh model and keep it only when the whole file was read.
  HRESULT loadXml(const std::string& path) {
    std::string xml;
    if (!readFile(path, xml)) return E_FAIL;
    Ref<QVPivora> fresh = QVPivora::create();
    if (HRESULT code = convert::readProjectXml(xml, *fresh); failed(code)) return code;
    root_ = fresh;
    return S_OK;
  }

  HRESULT loadState(const WideText& path) {
    Ref<QVPivora> fresh = QVPivora::create();
    if (HRESULT code = fresh->LoadState(path); failed(code)) return code;
    root_ = fresh;
    return S_OK;
  }

  HRESULT saveXml(const std::string& path) {
    std::string xml;
    if (HRESULT code = convert::writeProjectXml(*root_, xml); failed(code)) return code;
    return writeFile(path, xml) ? S_OK : E_FAIL;
  }

  // It is set by the constructor and replaced only by a successfully loaded model, so it is never
  // left empty.
  Ref<QVPivora> root_;
};

HRESULT createConverter(IDispatch** out) {
  try {
    *out = new XmlConverter();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

}  // namespace

void registerXmlConverter() { registerClass(CLSID_XmlConverter, &createConverter); }

}  // namespace pivora
