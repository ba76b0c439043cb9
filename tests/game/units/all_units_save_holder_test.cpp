/*
 * Checks how saved units are turned back into live ones, and live ones into a save. The holder
 * hands the records to the spawner, which takes units from the pool, and the squad is then filled
 * by the saved slot numbers. The fixture wires these parts together, and a test either calls
 * Initialize for a fresh game or RestoringState with records of its own. The tests compare units
 * by address, relying on record i being given to unit i.
 */
#include <gtest/gtest.h>

#include "game/units/all_units_save_holder.h"
#include "game/units/unit_spawner.h"
#include "game/units/units_pool.h"
#include "tests/game/units/unit_village.h"
#include "tests/support/log_capture.h"

namespace {

// The test street's units as the pool's placed units, with the spawner and the saver over them.
struct UnitsSaver : ::testing::Test {
    Testing::UnitVillage village{0};
    UnitsPool* pool = nullptr;
    UnitSpawner* spawner = nullptr;
    AllUnitsSaveHolder* holder = nullptr;

    UnitsSaver() {
        village.scene.Load([&](Engine::Scene& s) {
            Engine::Object& poolObject = s.CreateObject("Pool");
            // The units are parented and switched off before UnitsPool is added to the same
            // object, so the pool starts out with four inactive children. village.units gets them
            // in the same order, which is what lets the tests name them by index.
            for (int i = 0; i < 4; ++i) {
                Unit& unit = village.BuildUnit(s, "Unit " + std::to_string(i));
                unit.GetObject().SetParent(&poolObject);
                unit.GetObject().SetActive(false);
                village.units.push_back(&unit);
            }
            pool = &poolObject.AddComponent<UnitsPool>();
            spawner = &s.CreateObject("Spawner").AddComponent<UnitSpawner>();
            spawner->pool = pool;
            spawner->converter = village.converter;
            holder = &s.CreateObject("Holder").AddComponent<AllUnitsSaveHolder>();
            holder->spawner = spawner;
            holder->squad = village.squad;
        });
    }
    // Builds a knight's record; x only tells the records apart, and place is the zero-based slot
    // in the squad.
    static UnitSave Member(float x, int place) {
        UnitSave data = Testing::UnitVillage::Record(UnitRole::Knight, ActivityName::Following, x);
        data.placeInSquadIndex = place;
        return data;
    }
};

TEST_F(UnitsSaver, ANewGameHasOneFirstLevelKnightOutsideTheSquad) {
    // No state is restored first, so this is the path of a game without a save.
    holder->Initialize();
    EXPECT_TRUE(village.unit(0).GetObject().ActiveSelf());
    EXPECT_EQ(village.unit(0).GetCurrentRole(), UnitRole::Knight);
    EXPECT_EQ(village.unit(0).GetCurrentLevel(), 1);
    EXPECT_FALSE(village.unit(1).GetObject().ActiveSelf());
    EXPECT_TRUE(village.squad->GetAllUnitsInSquad().empty());
}

TEST_F(UnitsSaver, TheSquadComesBackInSlotOrderWhateverTheRecordOrder) {
    AllUnitsSave data;
    data.squadQuantity = 3;
    // The slots are 2, 0 and 1 in record order. Sorted by slot, the squad is therefore the unit of
    // the second record, then of the third, then of the first.
    data.units = {Member(1.0f, 2), Member(2.0f, 0), Member(3.0f, 1)};
    ASSERT_TRUE(holder->RestoringState(data));
    EXPECT_EQ(village.squad->GetAllUnitsInSquad(),
              (std::vector<Unit*>{&village.unit(1), &village.unit(2), &village.unit(0)}));
    // Capturing keeps the order of the units and not that of the squad: the first record still
    // carries slot 2 and the second slot 0.
    const auto captured = std::get<AllUnitsSave>(holder->CaptureState());
    EXPECT_EQ(captured.squadQuantity, 3);
    ASSERT_EQ(captured.units.size(), 3u);
    EXPECT_EQ(captured.units[0].placeInSquadIndex, 2);
    EXPECT_EQ(captured.units[1].placeInSquadIndex, 0);
}

TEST_F(UnitsSaver, DamagedSquadPlacesAreSkippedInOrder) {
    Testing::LogCapture log;
    AllUnitsSave data;
    data.squadQuantity = 3;
    // Place 5 is out of range, place 0 is claimed twice and place 2 by nobody.
    data.units = {Member(1.0f, 0), Member(2.0f, 5), Member(3.0f, 0), Member(4.0f, 1)};
    // Bad slots do not make the restore fail. Unit 0 takes slot 0, unit 1 is refused because 5 is
    // not below 3, unit 2 finds slot 0 taken, and unit 3 takes slot 1. The empty slot 2 leaves no
    // gap or null entry in the squad.
    ASSERT_TRUE(holder->RestoringState(data));
    EXPECT_EQ(village.squad->GetAllUnitsInSquad(), (std::vector<Unit*>{&village.unit(0), &village.unit(3)}));
    // The refused units must not hang under the squad's object either.
    EXPECT_EQ(village.squad->GetObject().Children().size(), 2u);
    EXPECT_TRUE(log.Contains("beyond the squad"));
    EXPECT_TRUE(log.Contains("saved twice"));
}

TEST_F(UnitsSaver, AddingAMemberTwiceKeepsOneEntry) {
    holder->Initialize();
    village.squad->AddUnitToSquad(village.unit(0));
    village.squad->AddUnitToSquad(village.unit(0));
    EXPECT_EQ(village.squad->GetAllUnitsInSquad().size(), 1u);
    // A second subscription would make one kick be handled twice, so the count matters as much as
    // the list.
    EXPECT_EQ(village.unit(0).OnKickingFromSquad.Count(), 1u);
}

}  // namespace
