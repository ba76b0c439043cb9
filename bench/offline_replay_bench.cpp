// The fast replay of the time away on the village the game runs: unit-steps per second with 60
// and 1,000 units (a third each wood cutters and rock crashers sent to work, a third knights
// idling by the campfire, the storage built), and the whole of eight hours away with 60 units.
//
//   build/ci/bench/offline_replay_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_platform.h"
#include "engine/scene/scene.h"
#include "game/persistence/offline_entity.h"
#include "game/persistence/offline_time_accomplisher.h"
#include "game/persistence/save_graph.h"
#include "game/persistence/saving_system.h"
#include "game/persistence/unit_saves.h"
#include "game/startup/game_loader.h"
#include "scene/village_scene.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// Builds a village over a folder and steps it until its loader reports that it is ready. The
// platform is declared before the scene so that the services outlive the scene using them.
struct RunningVillage {
    explicit RunningVillage(const std::filesystem::path& folder) : platform(folder) {
        scene = std::make_unique<Engine::Scene>(platform.Services());
        VillageSceneOptions options;
        options.dataFolder = VASTHOLM_SOURCE_DATA_DIR;
        village = BuildVillageScene(*scene, options);
        // The listener captures this object, so it must stay where it was built.
        village.loader->OnGameReadyToPlay.Add([this] { ready = true; });
        // Gives up after 10,000 steps, about 167 seconds of game time; `ready` then stays false
        // and the benchmarks check it.
        for (int i = 0; i < 10000 && !ready; ++i) scene->Step(frame);
        village.saving->readyToSaveData = false;  // leave the generated save as it is
    }
    HeadlessPlatform platform;
    std::unique_ptr<Engine::Scene> scene;
    VillageScene village;
    bool ready = false;
};

// Deals the roles out in turn by i % 3, and every third unit keeps the role it has in
// FirstKnightSave. A count of 1,000 gives 334 wood cutters, 333 rock crashers and 333 unchanged
// units. Serial numbers start at 1.
std::vector<UnitSave> Workers(int count) {
    std::vector<UnitSave> units;
    for (int i = 0; i < count; ++i) {
        UnitSave unit = FirstKnightSave();
        unit.serialNumber = i + 1;
        // Spreads the units evenly from -10 up to, but not including, 10: of 60 units, number 0
        // stands at -10, number 30 at 0 and the last at about 9.67.
        unit.unitPosition.x = -10.0f + 20.0f * static_cast<float>(i) / static_cast<float>(count);
        switch (i % 3) {
            case 0:
                unit.currentRole = UnitRole::WoodCutter;
                unit.canHarvestWood = true;
                break;
            case 1:
                unit.currentRole = UnitRole::RockCrasher;
                unit.canHarvestRocks = true;
                break;
            default: break;
        }
        units.push_back(unit);
    }
    return units;
}

// A persistent folder whose save holds `count` units and a built storage.
std::filesystem::path SaveWithWorkers(int count) {
    // The count is part of the name, so the cases with 60 and 1,000 units use separate folders.
    // Leftovers of an earlier run are removed first, so the village below starts without a save.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vastholm-offline-bench-" + std::to_string(count));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    RunningVillage fresh(folder);
    // Starts from the state of a freshly made village and replaces just the units and the storage,
    // so the other entities keep what the game itself captured.
    SaveGraph graph = fresh.village.saving->CaptureStateOfGame();
    for (SavedEntity& entity : graph.entities) {
        if (entity.identifier == "all_units") entity.Set("AllUnitsSaveHolder", AllUnitsSave{0, Workers(count)});
        if (entity.identifier == "storage") {
            BuildingSave storage(BuildState::Finished);
            storage.level = 1;
            entity.Set("Storage", storage);
        }
    }
    const auto bytes = WriteSaveGraph(graph);
    // Stops the program if the save cannot be written, as the benchmark would otherwise time a
    // village without these units.
    if (!bytes || !fresh.platform.files.AtomicReplace(fresh.village.saving->SaveFilePath(), *bytes)) std::abort();
    return folder;
}

// Replays `seconds` away in full, inside this call; returns the unit-steps done.
double ReplayAway(RunningVillage& running, double seconds) {
    OfflineTimeAccomplisher& offline = *running.village.offline;
    // The pretended time is set before Initialize is called, and the budget after it, before the
    // routine starts.
    offline.pretendedAwaySeconds = seconds;
    offline.Initialize();
    // A budget this large keeps the replay from being spread over several frames.
    offline.fastBudgetSecondsPerFrame = 1e9;
    const std::size_t units = running.scene->FindObjectsOfType<OfflineEntity>().size();
    offline.StartRoutine(offline.AccomplishOfflineTimeFast());
    // Rounds times updates per round times the offline entities found: 100 rounds of 10 updates
    // with 60 entities would be 60,000 unit-steps.
    return static_cast<double>(offline.RoundsRun()) * offline.updatesCountPerFrame * static_cast<double>(units);
}

void BM_FastReplay(benchmark::State& state) {
    QuietSink sink;
    // The sink is a local, so the previous one must be put back before this function returns.
    Engine::ILogSink* previous = Engine::Log::SetSink(&sink);
    const std::filesystem::path folder = SaveWithWorkers(static_cast<int>(state.range(0)));
    {
        // The inner block destroys the village before its folder is deleted and while the quiet
        // sink is still in place.
        RunningVillage running(folder);
        // After this call the timed loop does not run its body, so no replay starts on an
        // unfinished village.
        if (!running.ready) state.SkipWithError("the village never became ready");
        double steps = 0.0;
        for (auto _ : state) steps += ReplayAway(running, static_cast<double>(state.range(1)));
        // As a rate, the total is divided by the measured time.
        state.counters["unit-steps/s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
    }
    std::filesystem::remove_all(folder);
    Engine::Log::SetSink(previous);
}
// The larger village replays a shorter time: 60 units for 600 seconds against 1,000 units for 60
// seconds.
BENCHMARK(BM_FastReplay)
    ->ArgNames({"units", "away"})
    ->Args({60, 600})
    ->Args({1000, 60})
    ->Unit(benchmark::kMillisecond);

// The goal's case: eight hours away with 60 units, about 100 million unit-steps.
void BM_EightHoursAway(benchmark::State& state) {
    QuietSink sink;
    Engine::ILogSink* previous = Engine::Log::SetSink(&sink);
    const std::filesystem::path folder = SaveWithWorkers(60);
    {
        RunningVillage running(folder);
        if (!running.ready) state.SkipWithError("the village never became ready");
        double steps = 0.0;
        // Eight hours are 28,800 seconds, replayed in a single call.
        for (auto _ : state) steps += ReplayAway(running, 8.0 * 3600.0);
        state.counters["unit-steps/s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
        state.counters["unit-steps"] = steps / static_cast<double>(state.iterations());
    }
    std::filesystem::remove_all(folder);
    Engine::Log::SetSink(previous);
}
// Fixed at one iteration, so the library does not repeat the long replay to steady its timing.
BENCHMARK(BM_EightHoursAway)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
