// Per-frame cost of the engine's core: many updating components, many waiting routines, and an
// event with many handlers.
#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "engine/signal/event.h"

namespace {

// Does no work of its own, so the time measured is what the scene spends on reaching each
// component.
class EmptyUpdate : public Engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Waiter : public Engine::Component {
public:
    // A thousand million seconds of scene time is far beyond the steps run here, so the routine
    // stays waiting.
    Engine::Routine WaitLong() { co_await Engine::WaitForSeconds{1.0e9f}; }
    // No benchmark sets the flag, so the condition stays false and the routine never finishes.
    Engine::Routine WaitForFlag() { co_await Engine::WaitUntil{[this] { return flag; }}; }
    bool flag = false;
};

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    Engine::Scene scene;
    // The objects are made before the timed loop, so their creation is not measured.
    scene.Load([&](Engine::Scene& s) {
        for (int i = 0; i < state.range(0); ++i) s.CreateObject("c").AddComponent<EmptyUpdate>();
    });
    for (auto _ : state) scene.Step(1.0f / 60.0f);
    // Counts one item per component and step, which makes the reported rate updates per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Engine::Scene scene;
    Waiter* waiter = nullptr;
    scene.Load([&](Engine::Scene& s) { waiter = &s.CreateObject("w").AddComponent<Waiter>(); });
    const bool predicate = state.range(1) != 0;
    for (int i = 0; i < state.range(0); ++i) {
        waiter->StartRoutine(predicate ? waiter->WaitForFlag() : waiter->WaitLong());
    }
    for (auto _ : state) scene.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Runs 10,000 routines twice: 0 waits on time, 1 waits on the flag's condition.
BENCHMARK(BM_FrameWithWaitingRoutines)->Args({10000, 0})->Args({10000, 1})->ArgNames({"routines", "predicate"});

void BM_RaiseEventWith100Handlers(benchmark::State& state) {
    Engine::Event<int> event;
    int sum = 0;
    // The number of handlers must match the factor of 100 in the item count below.
    for (int i = 0; i < 100; ++i) event.Add([&sum](int v) { sum += v; });
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_RaiseEventWith100Handlers);

}  // namespace

BENCHMARK_MAIN();
