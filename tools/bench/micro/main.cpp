/*
 * Runs the benchmarks that the command line selects, on an offscreen display.
 */
#include <benchmark/benchmark.h>

#include "platform/Platform.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Platform::start(Platform::Display::Offscreen);
    benchmark::RunSpecifiedBenchmarks();
}
