#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/seeded_random.h"
#include "engine/io/local_file_system.h"
#include "engine/scene/scene.h"
#include "game/buildings/building.h"
#include "game/economy/wallet.h"
#include "game/persistence/offline_time_accomplisher.h"
#include "game/persistence/save_graph.h"
#include "game/persistence/saving_system.h"
#include "game/startup/game_loader.h"
#include "scene/village_layout.h"
#include "scene/village_scene.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// One start of the village on its own persistent folder, with a clock the test holds and random
// numbers from a fixed seed.
struct RunningVillage {
    Testing::TempDir persistent;
    Engine::LocalFileSystem files{persistent.Path()};
    Testing::FixedClock clock;
    Engine::SeededRandom random{11};
    std::unique_ptr<Engine::Scene> scene;
    VillageScene village;

    void Start() {
        Engine::Services services;
        services.files = &files;
        services.clock = &clock;
        services.random = &random;
        scene = std::make_unique<Engine::Scene>(services);
        village = BuildVillageScene(*scene);
    }
    // Steps until `done`; false when it never came.
    bool StepUntil(const bool& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && !done; ++i) scene->Step(frame);
        return done;
    }
};

int BuildingIndex(const VillageScene& village, const std::string& name) {
    for (std::size_t i = 0; i < village.buildings.size(); ++i) {
        if (village.buildings[i]->GetObject().Name() == name) return static_cast<int>(i);
    }
    return -1;
}

float BuildingX(const VillageScene& village, const std::string& name) {
    return village.buildings[static_cast<std::size_t>(BuildingIndex(village, name))]->GetTransform().Position().x;
}

// A village at work: two wood cutters and a rock crasher sent to harvest, the storage built, the
// castle raised to its second level by a builder on the way, a meal cooking in the kitchen, a
// settler by the campfire and a knight idling.
SaveGraph WorkingVillage() {
    RunningVillage fresh;
    fresh.Start();
    bool ready = false;
    fresh.village.loader->OnGameReadyToPlay.Add([&] { ready = true; });
    if (!fresh.StepUntil(ready)) return {};
    SaveGraph graph = fresh.village.saving->CaptureStateOfGame();
    const float storageX = BuildingX(fresh.village, "Storage");
    std::vector<UnitSave> units;
    const auto add = [&](UnitRole role, float x) -> UnitSave& {
        UnitSave unit = FirstKnightSave();
        unit.currentRole = role;
        unit.level = role == UnitRole::Unemployed ? 0 : 1;
        unit.serialNumber = static_cast<int>(units.size()) + 1;
        unit.unitPosition.x = x;
        return units.emplace_back(unit);
    };
    add(UnitRole::WoodCutter, storageX + 1.0f).canHarvestWood = true;
    add(UnitRole::WoodCutter, storageX - 2.0f).canHarvestWood = true;
    add(UnitRole::RockCrasher, storageX + 3.0f).canHarvestRocks = true;
    add(UnitRole::Builder, 0.0f).builderJobTargetID = BuildingIndex(fresh.village, "Castle");
    add(UnitRole::Unemployed, 2.0f).reachedCampfire = true;
    add(UnitRole::Knight, -1.0f);
    UnitSave& cook = add(UnitRole::Cook, BuildingX(fresh.village, "Kitchen"));
    cook.isCooking = true;
    cook.lastRowCoord = VillageLayout::insideBuildingRow;
    cook.layerName = "Units_in_building";
    for (SavedEntity& entity : graph.entities) {
        if (entity.identifier == "all_units") entity.Set("AllUnitsSaveHolder", AllUnitsSave{0, units});
        if (entity.identifier == "storage") {
            BuildingSave storage(BuildState::Finished);
            storage.level = 1;
            entity.Set("Storage", storage);
        }
        if (entity.identifier == "castle") {
            BuildingSave castle(BuildState::InProgress);
            castle.level = 1;
            castle.buildingDuration = 60.0f;
            entity.Set("Castle", castle);
        }
        if (entity.identifier == "kitchen") {
            KitchenSave kitchen;
            kitchen.building = BuildingSave(BuildState::MaxLevel);
            kitchen.building.level = 1;
            kitchen.cooking = BuildingActionSave(true, 20.0f, 3.0f);
            kitchen.hasWorker = true;
            kitchen.canCookNewFood = false;
            entity.Set("Kitchen", kitchen);
        }
        if (entity.identifier == "wallet") entity.Set("Wallet", WalletSave{100, 0, 5, 0});
    }
    fresh.village.saving->readyToSaveData = false;
    return graph;
}

// What the replay touches: the units, the wallet and every building, as the save holds them. The
// rest keeps its own time in the frames of play (the offers' timers, the tutorial, the hero), which
// the fast replay does not run.
std::vector<SavedEntity> TouchedRecords(const SaveGraph& graph) {
    std::vector<SavedEntity> touched;
    for (const SavedEntity& entity : graph.entities) {
        const std::string& id = entity.identifier;
        if (id == "hero" || id == "offline_time" || id == "interface_controller" || id == "tutorial" ||
            id.rfind("offer_", 0) == 0) {
            continue;
        }
        touched.push_back(entity);
    }
    return touched;
}

struct Outcome {
    std::vector<SavedEntity> records;
    OfflineReport report;
    std::int64_t rounds = 0;
};

// Starts the village from `save`, `awaySeconds` after it was written, and takes its records the
// moment the replay has ended.
Outcome ReplayFrom(const SaveGraph& save, double awaySeconds, bool fast) {
    RunningVillage running;
    const auto bytes = WriteSaveGraph(save);
    EXPECT_TRUE(bytes);
    if (!bytes) return {};
    running.Start();
    EXPECT_TRUE(running.files.AtomicReplace(running.village.saving->SaveFilePath(), *bytes));
    running.village.offline->pretendedAwaySeconds = awaySeconds;
    running.village.loader->fastOfflineReplay = fast;
    Outcome outcome;
    bool done = false;
    running.village.offline->OnOfflineTimeAccomplished.Add([&](const OfflineReport& report) {
        outcome.records = TouchedRecords(running.village.saving->CaptureStateOfGame());
        outcome.report = report;
        outcome.rounds = running.village.offline->RoundsRun();
        done = true;
    });
    EXPECT_TRUE(running.StepUntil(done));
    running.village.saving->readyToSaveData = false;
    return outcome;
}

const SavedComponent* Component(const std::vector<SavedEntity>& records, const std::string& entity,
                                const std::string& key) {
    for (const SavedEntity& saved : records) {
        if (saved.identifier == entity) return saved.Find(key);
    }
    return nullptr;
}

// The fast replay behind the loading screen and the replay one round per frame of play end with
// the same units, wallet and buildings; and the village did work: wood and rock delivered, the
// castle raised.
TEST(OfflineReplay, TheFastReplayEndsAsTheReplayFrameByFrame) {
    const SaveGraph save = WorkingVillage();
    ASSERT_FALSE(save.entities.empty());
    constexpr double away = 150.0;
    const Outcome byFrames = ReplayFrom(save, away, false);
    const Outcome fast = ReplayFrom(save, away, true);
    ASSERT_FALSE(byFrames.records.empty());
    EXPECT_EQ(fast.rounds, byFrames.rounds);
    EXPECT_EQ(fast.rounds, static_cast<std::int64_t>(std::llround(away / (frame * 10))));
    ASSERT_EQ(fast.records.size(), byFrames.records.size());
    for (std::size_t i = 0; i < fast.records.size(); ++i) {
        const SavedEntity& a = fast.records[i];
        const SavedEntity& b = byFrames.records[i];
        SCOPED_TRACE(a.identifier);
        ASSERT_EQ(a.identifier, b.identifier);
        ASSERT_EQ(a.components.size(), b.components.size());
        for (std::size_t c = 0; c < a.components.size(); ++c) {
            SCOPED_TRACE(a.components[c].key);
            EXPECT_TRUE(a.components[c].state == b.components[c].state);
        }
    }

    const auto* wallet = std::get_if<WalletSave>(&*Component(fast.records, "wallet", "Wallet")->state);
    ASSERT_NE(wallet, nullptr);
    EXPECT_GT(wallet->wood, 0);
    EXPECT_GT(wallet->rocks, 5);
    const auto* castle = std::get_if<BuildingSave>(&*Component(fast.records, "castle", "Castle")->state);
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->_state, BuildState::Finished);
    EXPECT_EQ(castle->level, 2);
    const auto* kitchen = std::get_if<KitchenSave>(&*Component(fast.records, "kitchen", "Kitchen")->state);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_TRUE(kitchen->foodIsReady) << "the cook cooked the meal";
    EXPECT_FALSE(kitchen->cooking.isPerforming);
    EXPECT_EQ(fast.report.delivered.wood, wallet->wood);
    ASSERT_EQ(fast.report.built.size(), 1u);
    EXPECT_EQ(fast.report.built[0].nameKey, "build_castle_name");
    EXPECT_EQ(fast.report.built[0].level, 2);
}

}  // namespace
