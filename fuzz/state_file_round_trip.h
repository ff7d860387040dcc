#pragma once
// The check the state-file fuzzer runs on every input, kept apart from
// libFuzzer so that the regular tests replay the corpus through it.
#include <cstddef>
#include <cstdint>

namespace pivora::fuzz {

// Loads `data` as a state file into a new root under the studio's limits.
// When that succeeds, saves the root, loads the saved bytes into another new
// root and saves that one too. Returns false when the reload fails or the
// two saved byte streams differ. Any input must come back without a crash,
// a hang or unbounded memory.
bool stateFileRoundTripHolds(const std::uint8_t* data, std::size_t size);

}  // namespace pivora::fuzz
