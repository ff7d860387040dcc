#!/usr/bin/env bash
# Builds the state-file fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs it for MINUTES minutes,
# starting from the seed corpus in fuzz/corpus. New inputs collect in
# build-fuzz/corpus, failing inputs in build-fuzz/crashes; a failing input,
# once its fault is mended, belongs in fuzz/corpus so that every test run
# replays it.
# Usage: scripts/fuzz.sh MINUTES
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:?usage: scripts/fuzz.sh MINUTES}"

PIVORA_FUZZ=1 scripts/install-deps.sh
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B build-fuzz -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPIVORA_BUILD_FUZZ=ON -DPIVORA_BUILD_TESTS=OFF -DPIVORA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers"
cmake --build build-fuzz --target state_file_fuzzer

mkdir -p build-fuzz/corpus build-fuzz/crashes
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec build-fuzz/bin/state_file_fuzzer build-fuzz/corpus fuzz/corpus \
  -max_total_time=$((minutes * 60)) -max_len=65536 -rss_limit_mb=2048 -timeout=20 \
  -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1
