/*
 * Moves a project between its XML form and the model's own state format through a late-bound
 * converter object. Each transfer creates a fresh converter, calls its methods by name with one
 * file path each, and passes the data through a temporary state file. Import has the converter
 * read XML and save state, which the model then loads. Export has the model save state, which the
 * converter loads and writes as XML. A scoped guard deletes the temporary file on every return
 * path, including early failures.
 */
#include "studio/document/xml_transfer.h"

#include <cstdio>

#include "convert/xml_converter.h"
#include "model/base/class_registry.h"

namespace pivora::studio {

namespace {

// One late-bound method call with a file path; a name the converter does not
// know fails like the call itself.
HRESULT call(IDispatch& converter, std::u16string_view name, const std::string& path) {
  // The name is looked up first; a failed lookup returns its own code, so an unknown method name
  // reports like a failed call.
  std::int32_t dispid = DISPID_UNKNOWN;
  if (HRESULT code = converter.GetIDsOfNames(name, &dispid); failed(code)) return code;
  // The path goes as the single argument, converted from UTF-8 to wide text; the call's result
  // value is discarded.
  const Variant args[] = {Variant::fromText(WideText::fromUtf8(path))};
  Variant result;
  return converter.Invoke(dispid, DISPATCH_METHOD, args, &result);
}

// Registers the converter class before each creation, so either transfer works without any earlier
// setup.
Ref<IDispatch> createConverter(HRESULT& code) {
  registerXmlConverter();
  Ref<IDispatch> converter;
  code = createInstance(CLSID_XmlConverter, converter.put());
  // A success code with no object still becomes E_FAIL, so callers that check only the code can
  // dereference the result.
  if (succeeded(code) && !converter) code = E_FAIL;
  return converter;
}

// Deletes the temporary state file when the transfer ends, however it ends.
class TemporaryFile {
 public:
  // Keeps only a reference to the path, so the string passed in must outlive this guard; both
  // transfers pass their own parameter, which does.
  explicit TemporaryFile(const std::string& path) : path_(path) {}
  ~TemporaryFile() { std::remove(path_.c_str()); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

 private:
  const std::string& path_;
};

}  // namespace

HRESULT importXml(const std::string& xmlFile, const std::string& temporaryFile, QVPivora& root) {
  // Built before anything can fail, so the early returns below delete the temporary file too.
  const TemporaryFile cleanup(temporaryFile);
  HRESULT code = S_OK;
  {
    // The braces end the converter's lifetime here, releasing it before the model loads the state
    // file it wrote.
    Ref<IDispatch> converter = createConverter(code);
    if (failed(code)) return code;
    if (failed(code = call(*converter, u"LoadXml", xmlFile))) return code;
    if (failed(code = call(*converter, u"SaveState", temporaryFile))) return code;
  }
  return root.LoadState(WideText::fromUtf8(temporaryFile));
}

HRESULT exportXml(QVPivora& root, const std::string& temporaryFile, const std::string& xmlFile) {
  const TemporaryFile cleanup(temporaryFile);
  // The model writes the state first; on failure no converter is created.
  HRESULT code = root.SaveState(WideText::fromUtf8(temporaryFile));
  if (failed(code)) return code;
  Ref<IDispatch> converter = createConverter(code);
  if (failed(code)) return code;
  if (failed(code = call(*converter, u"LoadState", temporaryFile))) return code;
  return call(*converter, u"SaveXml", xmlFile);
}

}  // namespace pivora::studio
