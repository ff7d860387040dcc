// Replays the fuzzer's corpus (seed files and every input it ever found
// failing) through the fuzzer's own check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/state_file_round_trip.h"

namespace {

TEST(FuzzCorpus, EveryInputLoadsSafelyAndRoundTrips) {
  const std::filesystem::path corpus = PIVORA_FUZZ_CORPUS;
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(pivora::fuzz::stateFileRoundTripHolds(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
