// libFuzzer entry: every input is a state file candidate.
#include <cstddef>
#include <cstdint>

#include "fuzz/state_file_round_trip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pivora::fuzz::createProcessDefaults();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!pivora::fuzz::stateFileRoundTripHolds(data, size)) __builtin_trap();
  return 0;
}
