#include "model/persist/state_file.h"

#include "model/objects/root.h"
#include "model/persist/file_replacement.h"
#include "model/persist/file_stream.h"

namespace pivora {

HRESULT loadStateFrom(QVPivora& root, IStream* stream) {
  if (!stream) return E_INVALIDARG;
  std::uint32_t signature = 0;
  std::uint32_t read = 0;
  const HRESULT code = stream->Read(&signature, sizeof signature, &read);
  if (failed(code)) return code;
  if (read != sizeof signature || signature != kStateFileSignature) return E_FAIL;
  return root.loadRecord(stream);
}

HRESULT saveStateTo(QVPivora& root, IStream* stream) {
  if (!stream) return E_INVALIDARG;
  const std::uint32_t signature = kStateFileSignature;
  std::uint32_t written = 0;
  const HRESULT code = stream->Write(&signature, sizeof signature, &written);
  if (failed(code)) return code;
  if (written != sizeof signature) return E_FAIL;
  return root.saveRecord(stream, false);
}

// Every failure, whatever its cause, reaches the caller as the state-file
// code with an error record naming the root.
HRESULT QVPivora::LoadState(const WideText& file) {
  clearErrorRecord();
  if (file.isNull()) return E_INVALIDARG;
  Ref<FileStream> stream;
  if (failed(FileStream::openForReading(file.toUtf8(), stream))) return fail(QV_E_STATE_FILE);
  const HRESULT code = loadStateFrom(*this, stream.get());
  (void)stream->Close();
  return failed(code) ? fail(QV_E_STATE_FILE) : S_OK;
}

// The previous file stays as it was until the new one is complete.
HRESULT QVPivora::SaveState(const WideText& file) {
  clearErrorRecord();
  if (file.isNull()) return E_INVALIDARG;
  FileReplacement replacement;
  if (failed(replacement.begin(file.toUtf8())) ||
      failed(saveStateTo(*this, replacement.stream())) || failed(replacement.commit())) {
    return fail(QV_E_STATE_FILE);
  }
  setFileVersion(kModelVersion);
  return S_OK;
}

}  // namespace pivora
