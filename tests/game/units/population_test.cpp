/*
 * Checks the bookkeeping around a group of units: counts per role and their limits, the serial
 * numbers of the trades, and the pool that hands units out and takes them back. Population
 * restores its six units one by one through Take, and each restore counts the unit in under its
 * role. PoolReset begins with an empty street and gets its units through a spawner and a pool.
 * Units report to quantity, numbers and squad objects shared by the whole village, so the order of
 * restores and role changes decides the expected values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/buildings/apartment.h"
#include "game/startup/quantity_limitations.h"
#include "game/units/all_units_save_holder.h"
#include "game/units/serial_numbers_holder.h"
#include "game/units/unit_spawner.h"
#include "game/units/units_pool.h"
#include "game/units/units_quantity.h"
#include "tests/game/units/unit_village.h"

namespace {

// Six units of the test street, two houses, and the settlers' "count/limit" counter.
struct Population : ::testing::Test {
    Testing::UnitVillage village{6};
    QuantityLimitations limits;
    std::vector<Apartment*> houses;
    Engine::Text* settlersText = nullptr;

    Population() {
        // These two values give the limit used below: 4 settlers to begin with and 2 more for each
        // level of each house.
        limits.initialSettlersCount = 4;
        limits.settlersPerApartmentLevel = 2;
        village.scene.Load([&](Engine::Scene& s) {
            for (int i = 0; i < 2; ++i) {
                houses.push_back(&village.AddBuilding<Apartment>(s, "House", BuildingType::Apartment, 40.0f + 5.0f * i));
            }
            settlersText = &s.CreateObject("Settlers").AddComponent<Engine::Text>();
        });
        // The counter text exists only once the Load callback has run, so the wiring has to follow
        // it.
        village.quantity->limitations = &limits;
        village.quantity->settlersPresentor = Engine::Handle<Engine::Text>(*settlersText);
        village.numbers->Initialize();
    }
    // Restores one unit into a role and spaces the units 2 apart by index, so unit 3 stands at x =
    // 6.
    void Take(int index, UnitRole role) {
        village.SetUp(Testing::UnitVillage::Record(role, ActivityName::Job, 2.0f * index), index);
    }
};

// The settlers' counter counts everybody, warriors included, against the houses' limit.
TEST_F(Population, TheSettlersCounterCountsEveryUnitAgainstTheHousesLimit) {
    const UnitRole roles[] = {UnitRole::Unemployed, UnitRole::Unemployed, UnitRole::Cook,
                              UnitRole::Knight,     UnitRole::Knight,     UnitRole::Knight};
    for (int i = 0; i < 6; ++i) Take(i, roles[i]);
    // The levels are written straight into the houses, so the limit is recomputed by hand. Levels
    // 2 and 1 give 4 + 3 * 2 = 10, and the six restored units make the text "6/10", with 4 places
    // still free.
    houses[0]->currentLevel = 2;
    houses[1]->currentLevel = 1;
    village.quantity->UpdateMaxSettlersCount();
    EXPECT_EQ(village.quantity->currentMaxSettlers, 4 + (2 + 1) * 2);
    EXPECT_EQ(settlersText->text, "6/10");
    EXPECT_EQ(village.quantity->GetWarriorsCount(), 3);
    EXPECT_FALSE(village.quantity->HaveMaxSettlers());
}

// The role's count is raised to the given number, and full is the answer expected at that point.
struct CapCase {
    UnitRole role;
    int count;
    bool full;
};

TEST_F(Population, ATradeIsFullAtThreeUnitsAndSettlersAndCooksNeverAre) {
    const CapCase cases[] = {
        {UnitRole::Builder, 2, false}, {UnitRole::Builder, 3, true},  {UnitRole::Builder, 4, true},
        {UnitRole::Miner, 3, true},    {UnitRole::Wizard, 3, true},   {UnitRole::Knight, 1, false},
        {UnitRole::Unemployed, 6, false}, {UnitRole::Cook, 6, false},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.role)) + " × " + std::to_string(c.count));
        // Only the counts are changed; no unit takes the role. They are taken out again after the
        // check, since otherwise the 2 builders of the first case would turn the next case's 3
        // into 5. The case with 4 shows that a trade past its limit still reads as full.
        for (int i = 0; i < c.count; ++i) village.quantity->AddUnit(c.role);
        EXPECT_EQ(village.quantity->HaveMaxSettlersForRole(c.role), c.full);
        for (int i = 0; i < c.count; ++i) village.quantity->RemoveUnit(c.role);
    }
}

// Ordinals only grow: a builder turned back into a settler keeps no number and gives none back.
TEST_F(Population, SerialNumbersGrowWithEveryUnitOfATrade) {
    EXPECT_EQ(village.numbers->GetNextSerialNumberFor(UnitRole::Knight), 2) << "the new game's knight has 1";
    // Zero means having no number, which is also what a builder returns to when it becomes a
    // settler again.
    EXPECT_EQ(village.numbers->GetNextSerialNumberFor(UnitRole::Unemployed), 0);
    Take(0, UnitRole::Unemployed);
    Take(1, UnitRole::Unemployed);
    Take(2, UnitRole::Unemployed);
    village.unit(0).SetNewRole(UnitRole::Builder);
    village.unit(1).SetNewRole(UnitRole::Builder);
    EXPECT_EQ(village.unit(0).GetSerialNumber(), 1);
    EXPECT_EQ(village.unit(1).GetSerialNumber(), 2);
    village.unit(1).SetNewRole(UnitRole::Unemployed);
    EXPECT_EQ(village.unit(1).GetSerialNumber(), 0);
    // Unit 1 gave up number 2 just before this, yet unit 2 gets 3: numbers come from a running
    // counter and not from the builders present.
    village.unit(2).SetNewRole(UnitRole::Builder);
    EXPECT_EQ(village.unit(2).GetSerialNumber(), 3);
}

// Restoring the units counts them in again, which advances the numbers; the saved numbers are
// restored after them, so no ordinal drifts across a save and restore.
TEST_F(Population, ASaveAndRestoreKeepsEveryOrdinal) {
    Take(0, UnitRole::Unemployed);
    village.unit(0).SetNewRole(UnitRole::Builder);
    // Going through the trade twice leaves one builder holding number 2. The number and the count
    // now differ, so a restore that merely recounted the builders would be caught.
    village.unit(0).SetNewRole(UnitRole::Unemployed);
    village.unit(0).SetNewRole(UnitRole::Builder);
    const UnitSave builder = village.unit(0).GetDataForSave(village.converter);
    // The unit and the counters are captured at the same moment, so the record's number 2 agrees
    // with the last one handed out.
    const SaveState numbers = village.numbers->CaptureState();
    EXPECT_EQ(builder.serialNumber, 2);

    village.unit(0).SetNewRole(UnitRole::Unemployed);
    // The record goes into another unit, so its number 2 can only come from the saved data.
    // Restoring the counters must come after this, because counting the unit in moves the
    // builders' number on and the next builder would no longer get 3.
    village.SetUp(builder, 1);
    ASSERT_TRUE(village.numbers->RestoringState(numbers));
    EXPECT_EQ(village.unit(1).GetSerialNumber(), 2);
    EXPECT_EQ(village.numbers->GetNextSerialNumberFor(UnitRole::Builder), 3);
}

}  // namespace

namespace {

// Two placed units in the pool and the template for more, with a spawner over them.
struct PoolReset : ::testing::Test {
    Testing::UnitVillage village{0};
    UnitsPool* pool = nullptr;
    UnitSpawner* spawner = nullptr;

    PoolReset() {
        village.scene.Load([&](Engine::Scene& s) {
            Engine::Object& poolObject = s.CreateObject("Pool");
            // The pool is handed no list of units. The placed ones are its inactive children, and
            // they exist before the pool component is added.
            for (int i = 0; i < 2; ++i) {
                Unit& unit = village.BuildUnit(s, "Unit");
                unit.GetObject().SetParent(&poolObject);
                unit.GetObject().SetActive(false);
            }
            pool = &poolObject.AddComponent<UnitsPool>();
            // Builds a further unit when the placed ones have run out. The lambda keeps a pointer
            // to the fixture, so it may be used only while the fixture lives.
            pool->unitPrefab = Engine::Template{"Unit", [this](Engine::Scene& t, Engine::Object*) -> Engine::Object& {
                                                    return village.BuildUnit(t, "Unit").GetObject();
                                                }};
            spawner = &s.CreateObject("Spawner").AddComponent<UnitSpawner>();
            spawner->pool = pool;
            spawner->converter = village.converter;
        });
    }
};

TEST_F(PoolReset, AResetHandsEveryUnitBackAndStartsAgainAtTheFirstPlacedOne) {
    Unit* first = spawner->RestoreUnit(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, 0.0f));
    spawner->RestoreUnit(Testing::UnitVillage::Record(UnitRole::Knight, ActivityName::Job, 1.0f));
    // The two earlier restores used up both placed units, so this third one has to be made from
    // the template.
    Unit* made = spawner->RestoreUnit(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, 2.0f));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(made, nullptr);
    // Squad membership is added so that the reset has something to clear besides the counts.
    village.squad->AddUnitToSquad(*first);
    EXPECT_EQ(village.quantity->GetSettlersCount(), 3);

    pool->ResetPool();
    EXPECT_EQ(village.quantity->GetSettlersCount(), 0);
    // Walks the roles by number, so it relies on the values from Unemployed to Wizard having no
    // gaps. A role placed after Wizard would go unchecked.
    for (int role = static_cast<int>(UnitRole::Unemployed); role <= static_cast<int>(UnitRole::Wizard); ++role) {
        EXPECT_EQ(village.quantity->GetCountForRole(static_cast<UnitRole>(role)), 0);
    }
    EXPECT_TRUE(village.squad->GetAllUnitsInSquad().empty());
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    // The unit made from the template is switched off like the placed one and still exists after
    // the reset.
    EXPECT_FALSE(made->GetObject().ActiveSelf());
    // Handing out begins at the first placed unit again, and the numbering in the names restarts
    // with it.
    EXPECT_EQ(pool->GetNextUnit(), first);
    EXPECT_EQ(first->GetObject().Name(), "Unit 1");
}

}  // namespace
