// The balance simulator's cost: the first ten hours of game time on the shipped pages, played by
// the scripted player at the simulator's default frame.
//
//   build/ci/bench/balance_sim_bench
#include <benchmark/benchmark.h>

#include "tools/balance_sim/balance_sim.h"

namespace {

void BM_TenHoursOfPlay(benchmark::State& state) {
    SimOptions options;
    options.dataFolder = VASTHOLM_SOURCE_DATA_DIR;
    options.sheetsFolder = std::string(VASTHOLM_SOURCE_DATA_DIR) + "/sheets";
    options.hours = 10.0;
    std::size_t milestones = 0;
    for (auto _ : state) milestones = RunBalanceSimulation(options).milestones.size();
    state.counters["milestones"] = static_cast<double>(milestones);
}
BENCHMARK(BM_TenHoursOfPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
