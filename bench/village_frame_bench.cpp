// The village the game runs, headless and without drawing, with its units restored from a
// generated save: time and allocations per frame for 1, 60, 300 and 1,000 units standing close
// together or spread along the street, and the start-up with those saves.
//
//   build/ci/bench/village_frame_bench --benchmark_counters_tabular=true
//
// Battle frames (20 v 20, 100 v 100) join here as a further layout once battles exist: add a
// `Layout` and the save it needs in `UnitsFor`, and register it beside the village's below.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/bench_platform.h"
#include "engine/scene/scene.h"
#include "game/persistence/save_graph.h"
#include "game/persistence/saving_system.h"
#include "game/persistence/unit_saves.h"
#include "game/startup/game_loader.h"
#include "game/units/unit.h"
#include "scene/village_scene.h"

// Every allocation of this program is counted, so a frame's allocations show beside its time.
namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr float frame = 1.0f / 60.0f;
// Frames run after the game is ready and before measuring, so that the units have settled into
// their routines and the lists have grown to their steady size.
constexpr int settleFrames = 240;

enum class Layout { Close, Spread };

// One start of the game: the village scene built and stepped until it is ready to play.
struct RunningVillage {
    explicit RunningVillage(const std::filesystem::path& folder) : platform(folder) {
        scene = std::make_unique<Engine::Scene>(platform.Services());
        VillageSceneOptions options;
        options.dataFolder = VASTHOLM_SOURCE_DATA_DIR;
        village = BuildVillageScene(*scene, options);
        village.loader->OnGameReadyToPlay.Add([this] { ready = true; });
        for (int i = 0; i < 10000 && !ready; ++i) scene->Step(frame);
    }
    HeadlessPlatform platform;
    std::unique_ptr<Engine::Scene> scene;
    VillageScene village;
    bool ready = false;
};

std::vector<UnitSave> UnitsFor(int count, Layout layout) {
    std::vector<UnitSave> units;
    for (int i = 0; i < count; ++i) {
        UnitSave unit = FirstKnightSave();
        const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        // Close: around the campfire, within a few steps. Spread: the whole street, end to end.
        unit.unitPosition.x = layout == Layout::Close ? -3.0f + 6.0f * share : -60.0f + 120.0f * share;
        unit.serialNumber = i + 1;
        units.push_back(unit);
    }
    return units;
}

// A persistent folder whose save holds `count` units, written the way the game writes it: the
// graph of a fresh game, its units replaced.
std::filesystem::path SaveWithUnits(int count, Layout layout) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vastholm-bench-" + std::to_string(count) +
                                          (layout == Layout::Close ? "-close" : "-spread"));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    RunningVillage fresh(folder);
    SaveGraph graph = fresh.village.saving->CaptureStateOfGame();
    for (SavedEntity& entity : graph.entities) {
        if (entity.identifier == "all_units") entity.Set("AllUnitsSaveHolder", AllUnitsSave{0, UnitsFor(count, layout)});
    }
    const auto bytes = WriteSaveGraph(graph);
    if (!bytes || !fresh.platform.files.AtomicReplace(fresh.village.saving->SaveFilePath(), *bytes)) std::abort();
    return folder;
}

// The measured frames run through here alone, so that callgrind can count just them:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' village_frame_bench ...
[[gnu::noinline]] void MeasuredFrame(Engine::Scene& scene) { scene.Step(frame); }

Layout LayoutOf(const benchmark::State& state) { return state.range(1) == 0 ? Layout::Close : Layout::Spread; }

void BM_VillageFrame(benchmark::State& state) {
    QuietSink sink;
    Engine::ILogSink* previous = Engine::Log::SetSink(&sink);
    const int count = static_cast<int>(state.range(0));
    const std::filesystem::path folder = SaveWithUnits(count, LayoutOf(state));
    {
        RunningVillage village(folder);
        if (!village.ready) state.SkipWithError("the village never became ready");
        const auto units = village.scene->FindObjectsOfType<Unit>().size();
        for (int i = 0; i < settleFrames; ++i) village.scene->Step(frame);

        const std::uint64_t before = allocations.load();
        for (auto _ : state) MeasuredFrame(*village.scene);
        const double frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / frames;
        state.counters["units"] = static_cast<double>(units);
        state.counters["per unit"] =
            benchmark::Counter(static_cast<double>(units) * frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        village.village.saving->readyToSaveData = false;  // leave the generated save as it is
    }
    std::filesystem::remove_all(folder);
    Engine::Log::SetSink(previous);
}
BENCHMARK(BM_VillageFrame)
    ->ArgNames({"units", "spread"})
    ->Args({1, 0})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

// From an empty scene to the game ready to play, with the save restored.
void BM_VillageStartup(benchmark::State& state) {
    QuietSink sink;
    Engine::ILogSink* previous = Engine::Log::SetSink(&sink);
    const std::filesystem::path folder = SaveWithUnits(static_cast<int>(state.range(0)), LayoutOf(state));
    for (auto _ : state) {
        RunningVillage village(folder);
        if (!village.ready) state.SkipWithError("the village never became ready");
        state.PauseTiming();
        village.village.saving->readyToSaveData = false;
        village.scene.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    Engine::Log::SetSink(previous);
}
BENCHMARK(BM_VillageStartup)
    ->ArgNames({"units", "spread"})
    ->Args({1, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
