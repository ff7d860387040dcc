/*
 * Runs the fuzzer's round-trip check. An input is loaded into a new root and saved, then those
 * saved bytes are loaded and saved again, and the two saves must match byte for byte. Inputs that
 * the first load rejects count as passing. StudioLimits holds the model limits at the studio's
 * values for the whole check and restores the caller's limits when the check returns.
 */
#include "fuzz/state_file_round_trip.h"

#include <string>

#include "model/objects/process_settings.h"
#include "model/objects/root.h"
#include "model/persist/memory_stream.h"
#include "model/persist/state_file.h"

namespace pivora::fuzz {
namespace {

class StudioLimits {
 public:
  StudioLimits() : saved_(modelLimits()) { setModelLimits(kStudioLimits); }
  ~StudioLimits() { setModelLimits(saved_); }

 private:
  ModelLimits saved_;
};

// Loads `bytes` into a new root and saves it again; false when the load
// fails.
bool reload(const std::string& bytes, std::string& saved) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<MemoryStream> in = MemoryStream::create(bytes);
  if (failed(loadStateFrom(*root, in.get()))) return false;
  Ref<MemoryStream> out = MemoryStream::create();
  if (failed(saveStateTo(*root, out.get()))) return false;
  saved = out->bytes();
  return true;
}

}  // namespace

bool stateFileRoundTripHolds(const std::uint8_t* data, std::size_t size) {
  StudioLimits limits;
  std::string first;
  if (!reload(std::string(reinterpret_cast<const char*>(data), size), first)) return true;
  std::string second;
  // A failed second load means the model saved bytes it could not read back.
  return reload(first, second) && first == second;
}

void createProcessDefaults() {
  Ref<QVPivora> root = QVPivora::create();
  Ref<QVPivoraGroup> group;
  Ref<QVPivoraItem> item;
  Ref<QVPivoraGroup> nested;
  (void)root->groups()->Add(Variant(), group.put());
  (void)group->items()->Add(Variant(), item.put());
  (void)item->AddGroup(nested.put());
  Ref<MemoryStream> out = MemoryStream::create();
  (void)saveStateTo(*root, out.get());
  std::string saved;
  (void)reload(out->bytes(), saved);
}

}  // namespace pivora::fuzz
