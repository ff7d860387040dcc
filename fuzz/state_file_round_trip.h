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

// Creates every object kind once, so that the model's process-wide defaults
// exist before the first input: the leak check then sees only what one
// input leaves behind.
void createProcessDefaults();

}  // namespace pivora::fuzz
