// Capture-and-write and read-and-restore of a large village: every record kind, 200 units.
// bench/save_codec_vs_mono.sh runs this beside the platform's BinaryFormatter on the same graph.
#include <benchmark/benchmark.h>

#include "game/persistence/save_graph.h"

namespace {

// The components' current states, as the scene would hold them before a capture.
struct Village {
    // Pairs an entity's identifier with its components, each a key and its state; vectors keep the
    // order of adding, so every capture sets the entities alike.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, SaveState>>>> entities;
};

// Fields vary with the index, so the 200 records differ from each other yet are the same on every
// run. Unit 13 gets x 9.75, lastRowCoord 1.75, level 3, serialNumber 2 and woodHarvestingTimer
// 6.5.
UnitSave Unit(int i) {
    UnitSave unit;
    unit.unitPosition = SerializableVector(static_cast<float>(i) * 0.75f, 1.7f, 0.0f);
    unit.lastRowCoord = 1.5f + static_cast<float>(i % 4) * 0.25f;
    // Only units 0 to 5 hold a squad place, which agrees with the squadQuantity of 6 set in
    // LargeVillage; the rest get -1.
    unit.placeInSquadIndex = i < 6 ? i : -1;
    unit.indexInLayer = i;
    unit.level = i % 5;
    // Integer division gives nine units in a row the same number: 0 to 8 get 1, and unit 199 gets
    // 23.
    unit.serialNumber = i / 9 + 1;
    unit.currentRole = static_cast<UnitRole>(i % 10);
    unit.currentActivity = static_cast<ActivityName>(i % 8);
    unit.reachedCampfire = true;
    unit.goldCount = i % 7;
    unit.woodHarvestingTimer = static_cast<float>(i) * 0.5f;
    return unit;
}

// Builds 26 entities with 30 components between them; offers is the only entity with more than
// one.
Village LargeVillage() {
    Village village;
    auto add = [&](std::string id, std::vector<std::pair<std::string, SaveState>> components) {
        village.entities.emplace_back(std::move(id), std::move(components));
    };
    add("wallet", {{"Wallet", WalletSave{5000, 1200, 800, 35}}});
    const char* plain[] = {"Castle", "Storage", "Apartment", "Apartment", "Apartment", "Barrack", "Hospital", "Mine"};
    int index = 0;
    for (const char* kind : plain) {
        BuildingSave building(BuildState::Finished);
        building.level = 2;
        // The three apartments share a component key, so the running index tells their entities
        // apart: building2, building3 and building4.
        add("building" + std::to_string(index++), {{kind, building}});
    }
    add("campfire", {{"Campfire", CampfireSave{}}});
    add("kitchen", {{"Kitchen", KitchenSave{}}});
    add("college", {{"College", SchoolSave{}}});
    add("warriorCollege", {{"CollegeForWarriors", SchoolSave{}}});
    add("toilet", {{"Toilet", ToiletSave{}}});
    add("training", {{"TrainingPlace", TrainingFieldSave{}}});
    add("hero", {{"Player", PlayerSave{}}});
    add("skins", {{"WarriorsSkinNameHolder", WarriorsSkinNamesSave{"knight_gold", "archer_green"}}});
    add("spawner", {{"UnitSpawner", 12.5f}});
    AllUnitsSave units;
    units.squadQuantity = 6;
    // Drops whatever a default record starts with, so that the list holds exactly the 200 units
    // pushed next.
    units.units.clear();
    for (int i = 0; i < 200; ++i) units.units.push_back(Unit(i));
    add("units", {{"AllUnitsSaveHolder", units}});
    add("serials", {{"SerialNumbersHolder", SerialNumbersSave{}}});
    add("battle", {{"Vastholm.Battle.BattleController", BattlesSave(4, 1)}});
    add("shop", {{"ShopController", ShopSave{}}});
    add("offers", {{"Offer_SuperSkin", OfferSave{}},
                   {"Offer_SpeedBoostHero", OfferSave{}},
                   {"Offer_AutoHarvest", OfferSave{}},
                   {"Offer_SpeedBoostHarvesters", OfferSave{}},
                   {"Offer_DoubleHarvestedResouces", OfferSave{}}});
    add("ui", {{"UIController", UIControllerSave{}}});
    add("offline", {{"OfflineTimeAccomplisher",
                     Engine::Nrbf::DateTime{639000000000000000LL, Engine::Nrbf::DateTimeKind::Local}}});
    add("tutorial", {{"Vastholm.Tutorial.TutorialController", std::int32_t{12}}});
    return village;
}

SaveGraph Capture(const Village& village) {
    SaveGraph graph;
    for (const auto& [identifier, components] : village.entities) {
        SavedEntity& entity = graph.Set(identifier);
        for (const auto& [key, state] : components) entity.Set(key, state);
    }
    return graph;
}

void CaptureAndWrite(benchmark::State& state) {
    // Built before the loop, so the time covers Capture's copying and the encoding but not the
    // making of the village.
    const Village village = LargeVillage();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto written = WriteSaveGraph(Capture(village));
        bytes = written->size();
        benchmark::DoNotOptimize(written);
    }
    // The last size stands for every pass, which holds because the village never changes between
    // iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(CaptureAndWrite);

void ReadAndRestore(benchmark::State& state) {
    // One encoded save is made up front and parsed again from the same bytes in every pass, so no
    // encoding is timed.
    const auto bytes = *WriteSaveGraph(Capture(LargeVillage()));
    for (auto _ : state) {
        auto graph = ReadSaveGraph(bytes);
        // Restoring hands each component its record.
        std::size_t restored = 0;
        for (const SavedEntity& entity : graph->entities) {
            for (const SavedComponent& component : entity.components) {
                // Copies the state out of the graph; DoNotOptimize keeps the compiler from
                // removing the copy as unused.
                SaveState copy = *component.state;
                benchmark::DoNotOptimize(copy);
                ++restored;
            }
        }
        benchmark::DoNotOptimize(restored);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ReadAndRestore);

}  // namespace

BENCHMARK_MAIN();
