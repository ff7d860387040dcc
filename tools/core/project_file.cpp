/*
 * Loads and saves project state by calling the root's LoadState and SaveState through dispatch,
 * with the file name passed as text. callWithFile first checks that the name is valid UTF-8 and
 * then makes the call. When either step fails, it records the file name as the failure's location.
 */
#include "tools/core/project_file.h"

#include "model/base/codepage.h"
#include "model/objects/process_settings.h"
#include "model/objects/root.h"
#include "tools/core/evaluator.h"

namespace pivora::cli {
namespace {

HRESULT callWithFile(IDispatch* root, const char* operation, const std::string& file,
                     Failure& failure) {
  // The model takes file names as text and writes them back as UTF-8; any
  // other bytes would name a different file.
  if (!isValidUtf8(file)) {
    failure = failureFrom(E_INVALIDARG, kClientSource, "The file name is not valid UTF-8.");
    failure.where = file;
    return failure.code;
  }
  const Variant argument = Variant::fromText(WideText::fromUtf8(file));
  Variant ignored;
  // The operation is looked up by name and given one argument; its result is discarded.
  const HRESULT code = invokeByName(root, operation, {&argument, 1}, ignored, failure);
  if (failed(code)) failure.where = file;
  return code;
}

}  // namespace

Ref<IDispatch> newProjectRoot() {
  setModelLimits(kStudioLimits);
  return QVPivora::create();
}

HRESULT openProject(const std::string& path, Ref<IDispatch>& root, Failure& failure) {
  Ref<IDispatch> fresh = newProjectRoot();
  if (!fresh) {
    // A null root is reported as out of memory, with the client's own text for that code.
    failure = failureFrom(E_OUTOFMEMORY, kClientSource);
    return failure.code;
  }
  const HRESULT code = callWithFile(fresh.get(), "LoadState", path, failure);
  if (failed(code)) return code;
  // The caller's root changes only after a successful load, so a failed open leaves it as it was.
  root = std::move(fresh);
  return S_OK;
}

HRESULT saveProject(IDispatch* root, const std::string& path, Failure& failure) {
  return callWithFile(root, "SaveState", path, failure);
}

}  // namespace pivora::cli
