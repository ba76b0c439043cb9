// The village the game runs, headless and without drawing, with its units restored from a
// generated save: time and allocations per frame for 1, 60, 300 and 1,000 units standing close
// together or spread along the street, and the start-up with those saves. Then a battle frame:
// every building standing, the village's units at work, and a round fought at the first battle
// place: the ordinary village (60 units, 20 warriors v 20 enemies) and the stress case (1,000
// units, 100 v 100 at battle speed 2).
//
//   build/ci/bench/village_frame_bench --benchmark_counters_tabular=true
//   build/ci/bench/village_frame_bench --benchmark_filter=BattleFrame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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
#include "engine/core/object.h"
#include "game/battle/battle_activity.h"
#include "game/battle/battle_center.h"
#include "game/battle/battle_controller.h"
#include "game/battle/centers_pair.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/battle/battle_presentor.h"
#include "game/persistence/building_saves.h"
#include "game/persistence/save_graph.h"
#include "game/persistence/saving_system.h"
#include "game/persistence/unit_saves.h"
#include "game/startup/balance_records.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/game_loader.h"
#include "game/units/unit.h"
#include "scene/battle_layout.h"
#include "scene/village_layout.h"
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
    explicit RunningVillage(const std::filesystem::path& folder, int enemyPoolSize = BattleLayout::enemyPoolSize)
        : platform(folder) {
        scene = std::make_unique<Engine::Scene>(platform.Services());
        VillageSceneOptions options;
        options.dataFolder = VASTHOLM_SOURCE_DATA_DIR;
        options.enemyPoolSize = enemyPoolSize;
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

// A persistent folder named `name` whose save holds `units`, written the way the game writes it:
// the graph of a fresh game, its units replaced, and with `allBuildings` every building finished
// at level 2.
std::filesystem::path WriteSave(const std::string& name, std::vector<UnitSave> units, bool allBuildings) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vastholm-bench-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    RunningVillage fresh(folder);
    SaveGraph graph = fresh.village.saving->CaptureStateOfGame();
    for (SavedEntity& entity : graph.entities) {
        if (entity.identifier == "all_units") entity.Set("AllUnitsSaveHolder", AllUnitsSave{0, units});
        for (SavedComponent& component : entity.components) {
            BuildingSave* building = component.state ? std::get_if<BuildingSave>(&*component.state) : nullptr;
            if (!building || !allBuildings) continue;
            building->_state = BuildState::Finished;
            building->level = 2;
        }
    }
    const auto bytes = WriteSaveGraph(graph);
    if (!bytes || !fresh.platform.files.AtomicReplace(fresh.village.saving->SaveFilePath(), *bytes)) std::abort();
    return folder;
}

// A persistent folder whose save holds `count` units of a fresh game's street.
std::filesystem::path SaveWithUnits(int count, Layout layout) {
    return WriteSave(std::to_string(count) + (layout == Layout::Close ? "-close" : "-spread"), UnitsFor(count, layout), false);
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

// --- A battle round in a built village ---

// The trades the village's units follow in turn, warriors among them, at work along the street.
constexpr std::array villageRoles = {UnitRole::Unemployed, UnitRole::Builder,   UnitRole::WoodCutter, UnitRole::RockCrasher,
                                     UnitRole::Miner,      UnitRole::Knight,    UnitRole::Archer,     UnitRole::Wizard};
// The squad's warriors: half knights, a quarter archers, a quarter wizards.
constexpr std::array squadRoles = {UnitRole::Knight, UnitRole::Archer, UnitRole::Knight, UnitRole::Wizard};
// The village's units stand along the street; the squad gathers past its left end, just short of
// the first battle's right trigger.
constexpr float streetUnitsLeft = -60.0f;
constexpr float squadLeft = -86.0f;
constexpr float squadRight = -80.0f;
// Nobody falls, so that the round is still being fought however many frames are measured.
constexpr float enduringHealth = 1.0e4f;
constexpr int maxPreparationFrames = 20000;

std::vector<UnitSave> BattleVillageUnits(int villageUnits, int warriors) {
    std::vector<UnitSave> units;
    for (int i = 0; i < villageUnits; ++i) {
        UnitSave unit = FirstKnightSave();
        unit.currentRole = villageRoles[static_cast<std::size_t>(i) % villageRoles.size()];
        const float share = villageUnits > 1 ? static_cast<float>(i) / static_cast<float>(villageUnits - 1) : 0.5f;
        unit.unitPosition.x = streetUnitsLeft + 2.0f * -streetUnitsLeft * share;
        unit.serialNumber = i + 1;
        units.push_back(unit);
    }
    for (int i = 0; i < warriors; ++i) {
        UnitSave unit = FirstKnightSave();
        unit.currentRole = squadRoles[static_cast<std::size_t>(i) % squadRoles.size()];
        const float share = warriors > 1 ? static_cast<float>(i) / static_cast<float>(warriors - 1) : 0.5f;
        unit.unitPosition.x = squadLeft + (squadRight - squadLeft) * share;
        unit.unitPosition.y = VillageLayout::closeRow;
        unit.serialNumber = villageUnits + i + 1;
        units.push_back(unit);
    }
    return units;
}

// The first round of the first battle asks for `enemies` enemies (bosses, melee, shooters and
// mages in the proportions 1 : 9 : 6 : 4), and both sides' health is raised past anything the
// round can take.
void PrepareEnduringRound(BalanceRecords& records, int enemies) {
    RoundData& round = records.battles.battles.at(0).rounds.at(0);
    round.bossCount = enemies / 20;
    round.shooterCount = enemies * 6 / 20;
    round.magicCount = enemies * 4 / 20;
    round.meleeCount = enemies - round.bossCount - round.shooterCount - round.magicCount;
    round.HPCoef = enduringHealth;
    for (BattleActorStats* stats : {&records.knight, &records.archer, &records.wizard}) {
        for (float& health : stats->hitPoints) health *= enduringHealth;
    }
}

// The squad's warriors (those gathered past the street's units, wherever the start let them wander)
// join the squad and follow the hero.
int GatherSquad(Engine::Scene& scene, SquadController& squad) {
    int count = 0;
    for (Unit* unit : scene.FindObjectsOfType<Unit>()) {
        if (!IsWarrior(unit->GetCurrentRole()) || unit->GetTransform().Position().x >= streetUnitsLeft - 5.0f) continue;
        squad.AddUnitToSquad(*unit);
        unit->SetActivity(ActivityName::Following);
        ++count;
    }
    return count;
}

double HealthInRound(const Vastholm::Battle::BattleController& battle) {
    double sum = 0.0;
    for (const auto& ally : battle.AlliesActors()) sum += ally ? ally->currentHealth : 0.0f;
    for (const auto& enemy : battle.EnemyActors()) sum += enemy ? enemy->currentHealth : 0.0f;
    return sum;
}

void BM_BattleFrame(benchmark::State& state) {
    QuietSink sink;
    Engine::ILogSink* previous = Engine::Log::SetSink(&sink);
    const int villageUnits = static_cast<int>(state.range(0));
    const int fighters = static_cast<int>(state.range(1));
    const bool fast = state.range(2) == 2;
    const std::filesystem::path folder =
        WriteSave("battle-" + std::to_string(villageUnits) + "-" + std::to_string(fighters),
                  BattleVillageUnits(villageUnits, fighters), true);
    {
        RunningVillage village(folder, std::max(fighters, BattleLayout::enemyPoolSize));
        if (!village.ready) state.SkipWithError("the village never became ready");
        Engine::Scene& scene = *village.scene;
        Vastholm::Battle::BattleController& battle = *village.village.battle;
        village.village.squad->countLimit = fighters;
        PrepareEnduringRound(village.village.balance->Records(), fighters);
        const int warriors = GatherSquad(scene, *village.village.squad);

        // Onto the first battle's left place through its right trigger.
        const auto* pair = battle.Pairs().at(0).Get();
        const float center = pair->leftCenter->GetTransform().Position().x;
        village.village.hero->GetTransform().SetPosition({center + BattleLayout::triggerOffset, VillageLayout::closeRow, 0.0f});
        for (int i = 0; i < maxPreparationFrames && !(battle.HasCurrentCenter() && battle.IsInFight()); ++i) {
            scene.Step(frame);
            // Everybody stands at a start point: the fight button's press.
            if (battle.HasCurrentCenter() && !battle.IsInFight() && battle.battlePresentor && battle.battlePresentor->fightButton && battle.battlePresentor->fightButton->ActiveSelf()) {
                battle.StartFight();
            }
        }
        if (!battle.IsInFight()) state.SkipWithError("the round never came to its fight");
        if (fast) battle.SetFastTimeScale();
        for (int i = 0; i < settleFrames; ++i) scene.Step(frame);

        const double healthBefore = HealthInRound(battle);
        const std::uint64_t before = allocations.load();
        for (auto _ : state) MeasuredFrame(scene);
        const double frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / frames;
        // Proof that the round is being fought: the health both sides lose per frame.
        state.counters["lost/frame"] = (healthBefore - HealthInRound(battle)) / frames;
        state.counters["units"] = static_cast<double>(scene.FindObjectsOfType<Unit>().size());
        state.counters["allies"] = static_cast<double>(battle.AlliesActors().size());
        state.counters["enemies"] = static_cast<double>(battle.EnemyActors().size());
        if (warriors != fighters || battle.ResultHasShown()) {
            state.SkipWithError(("the round is not the one asked for: " + std::to_string(warriors) + " warriors, result " + std::to_string(battle.ResultHasShown())).c_str());
        }
        village.village.saving->readyToSaveData = false;
    }
    std::filesystem::remove_all(folder);
    Engine::Log::SetSink(previous);
}
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"units", "side", "speed"})
    ->Args({60, 20, 1})
    ->Args({60, 20, 2})
    ->Args({1000, 100, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
