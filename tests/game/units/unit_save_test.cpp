/*
 * Checks that a unit's state survives being saved and loaded, and that a unit set up again carries
 * nothing over from its earlier life. The round trip plays the first unit into a state, captures
 * it as a UnitSave, sets the second unit up from that record and captures again. The other tests
 * look at single fields, at the one activity that comes back as another, and at the counts and
 * serial numbers the village keeps for roles. Buildings go through the village's converter, which
 * turns them into ids and back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/game/units/unit_village.h"
#include "tests/support/log_capture.h"

namespace {

using Testing::farRow;

// Two units: the first is played into a state and captured, the second is set up from the record.
struct UnitSaves : ::testing::Test {
    // Two units in one village, so both share its buildings and converter. village.SetUp acts on
    // the first, while the second is set up only from a record handed to it.
    Testing::UnitVillage village{2};
    Unit& played = village.unit(0);
    Unit& restored = village.unit(1);
    Testing::LogCapture quiet;

    // Comparing a second capture with the first covers the whole record at once, so the list of
    // fields need not be repeated here. The name of the case tells which state failed.
    void ExpectRoundTrip(const char* what) {
        const UnitSave saved = played.GetDataForSave(village.converter);
        restored.Setup(saved, village.converter);
        EXPECT_EQ(restored.GetDataForSave(village.converter), saved) << what;
        EXPECT_EQ(restored.GetCurrentActivity(), played.GetCurrentActivity()) << what;
    }
};

TEST_F(UnitSaves, EveryActivityComesBackAsItWasSaved) {
    struct Case {
        const char* name;
        std::function<void()> play;
    };
    // The cases run one after another on the same two units, so each begins with its own SetUp and
    // does not rely on the state before it.
    const std::vector<Case> cases = {
        {"job", [&] { village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, 2.0f)); }},
        {"standing",
         [&] {
             village.SetUp(Testing::UnitVillage::Record(UnitRole::Miner, ActivityName::Job, 2.0f));
             played.StandStill();
         }},
        {"following",
         [&] {
             village.SetUp(Testing::UnitVillage::Record(UnitRole::Knight, ActivityName::Job, 2.0f));
             played.SetActivity(ActivityName::Following);
             // A little time passes so that the capture catches the unit on its way and not just
             // at the moment of entry.
             village.Run(0.2f);
         }},
        {"transition",
         [&] {
             village.SetUp(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, 4.0f));
             played.StartTransition(village.school);
             village.Run(0.6f);
         }},
        {"upgrading",
         [&] {
             village.SetUp(Testing::UnitVillage::Record(UnitRole::Archer, ActivityName::Job, 2.0f));
             played.StartUpgrading();
         }},
        {"return from battle",
         [&] {
             village.SetUp(Testing::UnitVillage::Record(UnitRole::Wizard, ActivityName::ReturnFromBattle, 2.0f));
             village.Run(0.1f);
         }},
        {"builder at work",
         [&] {
             village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, 2.0f));
             played.StartBuild(*village.castle);
         }},
        {"harvester with a load",
         [&] {
             UnitSave data = Testing::UnitVillage::Record(UnitRole::WoodCutter, ActivityName::Job, 2.0f);
             // The values belong to more than one job: wood, a gold count and the cooking flag.
             // The round trip is therefore not limited to what the current role uses.
             data.canHarvestWood = true;
             data.woodCount = 7;
             data.woodHarvestingTimer = 0.5f;
             data.goldCount = 3;
             data.isCooking = true;
             village.SetUp(data);
         }},
    };
    for (const Case& state : cases) {
        state.play();
        ExpectRoundTrip(state.name);
    }
}

TEST_F(UnitSaves, ASavedBattleComesBackWalkingHome) {
    // Battle has no place in the round trip above because it does not come back as itself: the
    // unit returns walking home instead.
    UnitSave data = Testing::UnitVillage::Record(UnitRole::Knight, ActivityName::Battle, 2.0f);
    restored.Setup(data, village.converter);
    EXPECT_EQ(restored.GetCurrentActivity(), ActivityName::ReturnFromBattle);
    EXPECT_TRUE(restored.IsInWalkPeriod());
}

TEST_F(UnitSaves, CaptureNamesBuildingsByTheirIds) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, 4.0f));
    played.StartBuild(*village.barrack);
    UnitSave data = played.GetDataForSave(village.converter);
    EXPECT_EQ(data.builderJobTargetID, 2);
    // With no role provider the id is -1, which keeps it apart from real ids such as 2 for the
    // barrack and 4 for the school.
    EXPECT_EQ(data.roleProviderBuildingID, -1);
    played.StartTransition(village.school);
    data = played.GetDataForSave(village.converter);
    EXPECT_EQ(data.roleProviderBuildingID, 4);
    EXPECT_EQ(data.currentActivity, ActivityName::Transition);
    EXPECT_EQ(data.layerName, Unit::layerUnits);
}

TEST_F(UnitSaves, APooledUnitSetUpAgainStartsClean) {
    UnitSave data = Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, 4.0f);
    village.SetUp(data);
    // Leaves three things behind on purpose: a subscription at the school, a running walk gait and
    // a changed activity.
    played.StartTransition(village.school);
    played.StartWalkPeriod();
    village.Run(1.0f);

    data.reachedCampfire = false;
    village.SetUp(data);
    EXPECT_FALSE(village.DetectorOn());
    EXPECT_FALSE(played.IsInWalkPeriod());
    // A subscription left over would let the school's end of teaching reach a unit that has since
    // begun another life.
    EXPECT_FALSE(village.school->finishTeaching.HasSubscribers());
    EXPECT_EQ(played.GetCurrentActivity(), ActivityName::Job);
    // The history comes from the record, which names no last activity. Transition here would be a
    // leftover.
    EXPECT_EQ(played.GetLastActivity(), ActivityName::Undefined);

    data.reachedCampfire = true;
    village.SetUp(data);
    EXPECT_TRUE(village.DetectorOn()) << "the detector follows the record, both ways";

    // A gait timer from the earlier life would end this one at 3 s after its own start.
    played.StartWalkPeriod();
    village.Run(0.5f);
    village.SetUp(data);
    played.StartWalkPeriod();
    // The earlier timer had already run 0.5 s, so it would fire 2.5 s into the new gait. At 2.9 s
    // it would have shown, while the new timer's 3 s are not yet over.
    village.Run(2.9f);
    EXPECT_TRUE(played.IsInWalkPeriod());
}

TEST_F(UnitSaves, ARoleKeptFromAnEarlierLifeShowsItsFigureAndStaysCountedOnce) {
    UnitSave data = Testing::UnitVillage::Record(UnitRole::Miner, ActivityName::Job, 4.0f);
    village.SetUp(data);
    // The second setup brings the role the unit already has. It must neither skip showing the
    // figure nor count the miner twice.
    village.SetUp(data);
    EXPECT_EQ(village.CurrentSkin().GetObject().Name(), "miner");
    EXPECT_EQ(village.quantity->GetCountForRole(UnitRole::Miner), 1);
}

TEST_F(UnitSaves, RestoredRoleKeepsTheSavedSerialAndLevel) {
    UnitSave data = Testing::UnitVillage::Record(UnitRole::Archer, ActivityName::Job, 4.0f);
    // Both values differ from what a new archer would get, number 1 and level 1, so a restore that
    // went through a fresh role change would fail.
    data.serialNumber = 3;
    data.level = 5;
    village.SetUp(data);
    EXPECT_EQ(played.GetSerialNumber(), 3);
    EXPECT_EQ(played.GetCurrentLevel(), 5);
    // The counter moves from 1 to 2 and not to 4: it advances by one for the restored unit,
    // whatever number that unit carries.
    EXPECT_EQ(village.numbers->GetNextSerialNumberFor(UnitRole::Archer), 2) << "being counted in advances the number";
}

}  // namespace
