/*
 * Checks the balance records, which hold one table per upgrade path with the level as index.
 * Setters fill the tables and derive others from them, such as skip prices or the curves up to
 * level 100, and lookups for the next level read the row after the current one, clamped to the
 * table. Because derived values are computed inside the setters, ids, flags and source curves have
 * to be in place first. The last tests cover the village manager's tutorial sections and the
 * built-in default records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "game/buildings/village_building.h"
#include "game/startup/balance_records.h"
#include "game/startup/village_manager.h"
#include "tests/support/log_capture.h"

namespace {

// Row i costs 10 * i gold, so an amount tells which row was read: 20 gold means row 2.
std::vector<ResourcesAmount> Costs(int count) {
    std::vector<ResourcesAmount> costs;
    for (int i = 0; i < count; ++i) costs.push_back({i * 10, i, 0, 0});
    return costs;
}

TEST(BuildingProgression, LookupsClampAtTheTopOfTheTable) {
    BuildingProgression building;
    building.id = "build_house1";
    building.sprites = {"a", "b"};
    building.SetCosts(Costs(5));  // levels 0 to 4
    building.SetDurations({0, 10, 20, 30, 40});
    EXPECT_FALSE(building.IsMaxLevel(3));
    EXPECT_TRUE(building.IsMaxLevel(4));
    EXPECT_TRUE(building.IsMaxLevel(9));  // above the table is the top too
    // Level 4 would need row 5, which does not exist, so row 4 is read again; from level 1 it is
    // row 2.
    EXPECT_EQ(building.GetCostsForNextLevel(4), (ResourcesAmount{40, 4, 0, 0}));
    EXPECT_EQ(building.GetCostsForNextLevel(1), (ResourcesAmount{20, 2, 0, 0}));
    EXPECT_EQ(building.GetCastleLevelForNextLevel(4), 1);
    EXPECT_FLOAT_EQ(building.GetDurationForNextLevel(4), 40.0f);
    EXPECT_EQ(building.GetSkipPriceForNextLevel(4), 4);
    EXPECT_EQ(building.GetVisualFor(7), "b");
    EXPECT_EQ(building.GetCostsForNextLevel(-5), (ResourcesAmount{0, 0, 0, 0}));  // and at the bottom
}

TEST(BuildingProgression, CastleLevelsAndSkipPrices) {
    struct Case {
        const char* id;
        bool startsWithZero;
        std::vector<int> castle;
        std::vector<int> skip;
        int skipAtLevel1;
    };
    // Only the castle asks for no castle level. Skip prices count up from 0 with the row; when
    // they start with zero, row 1 is free too and the rest move up by one, so skipping from level
    // 1 reads row 2 and costs 1 instead of 2.
    const Case cases[] = {
        {"build_castle", false, {0, 0, 0, 0}, {0, 1, 2, 3}, 2},
        {"build_mine", false, {1, 1, 1, 1}, {0, 1, 2, 3}, 2},
        {"build_mine", true, {1, 1, 1, 1}, {0, 0, 1, 2}, 1},
    };
    for (const Case& c : cases) {
        BuildingProgression building;
        building.id = c.id;
        // Set before SetCosts, which fills the skip prices according to it.
        building.skipPricesStartsWithZero = c.startsWithZero;
        building.SetCosts(Costs(4));
        EXPECT_EQ(building.castleLevel, c.castle) << c.id;
        EXPECT_EQ(building.skipPrices, c.skip) << c.id;
        EXPECT_EQ(building.GetSkipPriceForNextLevel(1), c.skipAtLevel1) << c.id;
    }
}

TEST(BalanceTables, AnEmptyTableGivesZeroAndALogLine) {
    Testing::LogCapture log;
    BuildingProgression building;
    building.id = "build_storage";
    EXPECT_EQ(building.GetCostsForNextLevel(0), ResourcesAmount{});
    EXPECT_FLOAT_EQ(building.GetDurationForNextLevel(2), 0.0f);
    EXPECT_EQ(building.GetVisualFor(0), "");
    EXPECT_TRUE(building.IsMaxLevel(0));
    // Costs, duration and visual log one line each; an empty table also counts as being at the top
    // level, without a line.
    EXPECT_EQ(log.Count("is empty"), 3);
    EXPECT_TRUE(log.Contains("costs of build_storage"));

    UnitProgression unit;
    EXPECT_EQ(unit.GetCostsForNextLevel(0, 1), ResourcesAmount{});
    CookProgression cook;
    EXPECT_EQ(cook.GetSkipPrice(3), 0);
    WorkerStats worker;
    EXPECT_EQ(worker.GetResourceAmountFor(5), 0);
    // The count runs on from the three above: one more each for unit, cook and worker.
    EXPECT_EQ(log.Count("is empty"), 6);
}

TEST(UnitProgression, TablesBySerialNumber) {
    UnitProgression unit;
    unit.id = "char_knight";
    unit.SetCosts(Costs(3), 1);
    // The empty first row is level 0, so the upgrade from level 0 reads the 7 gold in row 1.
    unit.SetCosts({{}, {7, 0, 0, 0}}, 2);
    unit.SetCosts({{}, {9, 0, 0, 0}}, 3);
    EXPECT_EQ(unit.GetCostsForNextLevel(0, 1).gold, 10);
    EXPECT_EQ(unit.GetCostsForNextLevel(0, 2).gold, 7);
    EXPECT_EQ(unit.GetCostsForNextLevel(0, 3).gold, 9);
    EXPECT_EQ(unit.GetCostsForNextLevel(0, 7).gold, 9);  // every later unit reads the third table
    // Level 5 is past the three rows and clamps to row 2.
    EXPECT_EQ(unit.GetCostsForNextLevel(5, 1).gold, 20);

    // Cleared so that the prices checked below can only come from the next call. They get three
    // entries, as many as the first unit's table has rows, not the six passed in.
    unit.skipPrices.clear();
    unit.SetCosts(Costs(6), 4);  // stores nothing, but rebuilds the skip prices
    EXPECT_EQ(unit.costsFor1Unit.size(), 3u);
    EXPECT_EQ(unit.skipPrices, (std::vector<int>{0, 1, 2}));
}

TEST(CookProgression, SkipPricesCountUp) {
    CookProgression cook;
    cook.SetData(Costs(4));
    EXPECT_EQ(cook.skipPrices, (std::vector<int>{0, 1, 2, 3}));
    // A cook's cost is read at the given index itself, not at the one after it: row 2, 20 gold.
    EXPECT_EQ(cook.GetCostForCook(2).gold, 20);
}

TEST(WorkerStats, CarryGrowsByHalfTheValueRoundedToEven) {
    struct Case {
        int value;
        int level2;
        int level100;
    };
    // Growth per level is value / 2 with ties going to the even number: 5 gives 2.5 and so 2, 3
    // gives 1.5 and so 2, 7 gives 3.5 and so 4. Level n carries value + (n - 1) * growth, so 4
    // reaches 4 + 99 * 2 = 202.
    const Case cases[] = {{4, 6, 202}, {5, 7, 5 + 99 * 2}, {3, 5, 3 + 99 * 2}, {7, 11, 7 + 99 * 4}, {0, 0, 0}};
    for (const Case& c : cases) {
        WorkerStats stats;
        stats.SetStats(c.value);
        // Index 0 is a zero entry, which lets levels 1 to 100 be used as indexes directly.
        ASSERT_EQ(stats.maxResourceCarry.size(), 101u);
        EXPECT_EQ(stats.maxResourceCarry[0], 0);
        EXPECT_EQ(stats.maxResourceCarry[1], c.value);
        EXPECT_EQ(stats.maxResourceCarry[2], c.level2) << c.value;
        EXPECT_EQ(stats.GetResourceAmountFor(100), c.level100) << c.value;
        EXPECT_EQ(stats.GetResourceAmountFor(150), c.level100) << c.value;
    }
}

TEST(FighterStats, WarriorCurvesAndEnemiesScaledFromTheirSource) {
    WarriorStats knight;
    knight.SetStats(100, 10, 5, 1);
    ASSERT_EQ(knight.hitPoints.size(), 101u);
    // Level n adds growth * n * (n - 1) / 2 to the first value, so the steps widen: 10, 20, 30.
    EXPECT_EQ(std::vector<float>(knight.hitPoints.begin(), knight.hitPoints.begin() + 5),
              (std::vector<float>{0, 100, 110, 130, 160}));
    EXPECT_FLOAT_EQ(knight.DamageAt(4), 5 + 1 * 4 * 3 / 2.0f);

    EnemyStats boss;
    // The source goes in before SetStats, which scales its curves there and then: 2 * 130 = 260
    // hit points at level 3.
    boss.source = &knight;
    boss.SetStats(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(boss.HitPointsAt(0), 0.0f);
    EXPECT_FLOAT_EQ(boss.HitPointsAt(3), 260.0f);
    EXPECT_FLOAT_EQ(boss.DamageAt(1), 2.5f);

    Testing::LogCapture log;
    EnemyStats orphan;
    orphan.SetStats(1, 1);
    EXPECT_TRUE(log.Contains("has no source curves"));
    // Without a source the lookups still answer, with 0.
    EXPECT_FLOAT_EQ(orphan.HitPointsAt(50), 0.0f);
}

TEST(QuantityLimitations, SetDataStoresInItsOwnOrder) {
    QuantityLimitations limits;
    // Four different values, so two swapped arguments would show.
    limits.SetData(1, 2, 3, 4);
    EXPECT_EQ(limits.initialSettlersCount, 1);
    EXPECT_EQ(limits.settlersPerApartmentLevel, 2);
    EXPECT_EQ(limits.initialWarriorsCount, 3);
    EXPECT_EQ(limits.warriorsPerBarrackLevel, 4);
}

class FakeBuilding : public IVillageBuilding {
public:
    explicit FakeBuilding(BuildState initial) : state(initial) {}
    BuildState GetBuildState() const override { return state; }
    void AppearInWillage() override {
        state = BuildState::NotBuilt;
        ++appearances;
    }
    BuildState state;
    int appearances = 0;
};

TEST(VillageManager, OnlyBuildingsNotYetInTheStreetAppear) {
    Engine::Scene scene;
    VillageManager* village = nullptr;
    scene.Load([&](Engine::Scene& s) { village = &s.CreateObject("Village").AddComponent<VillageManager>(); });
    FakeBuilding hidden(BuildState::NotAvailable);
    FakeBuilding waiting(BuildState::NotBuilt);
    FakeBuilding built(BuildState::Finished);
    FakeBuilding later(BuildState::NotAvailable);
    // Two sections, the first with three buildings and the second with one. The pointers are
    // borrowed from the locals above.
    village->villageProgression = {{{&hidden, &waiting, &built}}, {{&later}}};

    village->FinishSectionOfTutorial(0);
    EXPECT_EQ(hidden.state, BuildState::NotBuilt);
    // It was NotBuilt from the start, so only the counter can tell that it was not made to appear
    // again.
    EXPECT_EQ(waiting.appearances, 0);
    EXPECT_EQ(built.state, BuildState::Finished);
    EXPECT_EQ(later.state, BuildState::NotAvailable);

    // One past the last section and one before the first: both are ignored.
    village->FinishSectionOfTutorial(2);
    village->FinishSectionOfTutorial(-1);
    EXPECT_EQ(later.state, BuildState::NotAvailable);
    village->FinishSectionOfTutorial(1);
    EXPECT_EQ(later.state, BuildState::NotBuilt);
}

TEST(BalanceRecords, EditorValuesAreCompleteEnoughToPlay) {
    Testing::LogCapture log;
    const std::unique_ptr<BalanceRecords> records = MakeDefaultBalanceRecords();
    for (const BuildingProgression& building : records->buildings) {
        // Row 0 is the free starting level, so a building needs a second row to have an upgrade at
        // all.
        EXPECT_GE(building.costs.size(), 2u) << building.id;
        EXPECT_EQ(building.costs.size(), building.upgradeDurations.size()) << building.id;
        EXPECT_EQ(building.costs.front(), ResourcesAmount{}) << building.id;
    }
    EXPECT_EQ(records->FindBuilding("build_castle")->GetCastleLevelForNextLevel(0), 0);
    ASSERT_NE(records->FindUnit("char_logger"), nullptr);
    EXPECT_GT(records->FindUnit("char_logger")->GetDurationForNextLevel(0, 2), 0.0f);
    EXPECT_GT(records->boss.HitPointsAt(1), records->melee.HitPointsAt(1));
    EXPECT_FALSE(records->battles.battles.empty());
    EXPECT_NE(records->FindOffer("offer_autoharvest"), nullptr);
    // The capture began before the records were made, so it covers their making and the lookups
    // above.
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
