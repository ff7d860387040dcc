#include <benchmark/benchmark.h>

#include "model/objects/root.h"

BENCHMARK_MAIN();
