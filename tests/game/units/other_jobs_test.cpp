/*
 * Takes one village unit through the jobs of a newcomer, a knight, a builder and a cook, and
 * checks where it walks and what it changes around it. Each test fills a save record, lets SetUp
 * restore the unit from it, and sets building states by hand. Run then advances time by a fixed
 * span, while RunUntil waits for a condition. A second SetUp inside a test starts the same unit
 * again from a new record.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/buildings/building.h"
#include "game/ui/progress_bar.h"
#include "game/ui/unit_ui_presentor.h"
#include "game/units/builder_job.h"
#include "game/units/cook_job.h"
#include "game/units/knight_job.h"
#include "game/units/unemployed_job.h"
#include "game/units/warrior_job.h"
#include "tests/game/units/unit_village.h"

namespace {

struct Jobs : ::testing::Test {
    Testing::UnitVillage village;
    Unit& unit = village.unit();

    // Measures along x only, so a unit on another row still counts as being at the entrance when
    // it stands level with it.
    float DistanceFrom(const Building& building) {
        return std::abs(village.Position().x - building.GetEntrancePoint().x);
    }
    static void SetBuilt(Building& building, bool built) {
        building.buildingState = built ? BuildState::Finished : BuildState::NotBuilt;
    }
};

// A newcomer cannot be recruited on its way; the first time it is within its wandering radius of
// the campfire it arrives: once, enabling the kitchen for the next newcomer and taking the soup.
TEST_F(Jobs, ANewSettlerArrivesOnceAtTheCampfire) {
    UnitSave data = Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, 8.0f);
    data.reachedCampfire = false;
    village.SetUp(data);
    // The kitchen and the soup start as the opposite of what an arrival leaves behind, so the
    // later checks can only pass if the arrival changed both.
    village.kitchen->canCookNewFood = false;
    village.campfire->hasFood = true;
    int arrivals = 0;
    unit.unemployedJob->OnReachedCampfire.Add([&] { ++arrivals; });
    village.Run(0.5f);
    EXPECT_FALSE(village.DetectorOn()) << "not recruitable on the way";
    EXPECT_EQ(arrivals, 0);
    ASSERT_TRUE(village.RunUntil([&] { return unit.unemployedJob->reachedCampfire; }));
    EXPECT_LE(DistanceFrom(*village.campfire), unit.unemployedJob->patrolingRadius + 0.05f);
    EXPECT_TRUE(village.DetectorOn());
    EXPECT_TRUE(village.kitchen->canCookNewFood);
    EXPECT_FALSE(village.campfire->hasFood);
    // Clearing the flag again makes it a probe: a second arrival within the next 3 seconds would
    // set it back to true and raise the count to 2.
    village.kitchen->canCookNewFood = false;
    village.Run(3.0f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(village.kitchen->canCookNewFood) << "the kitchen is enabled once per settler";
}

struct HomeCase {
    const char* name;
    bool barrackBuilt;
    bool castleBuilt;
    int home;  // 0 campfire, 1 castle, 2 barrack
};

TEST_F(Jobs, WarriorsLiveByTheBarrackBeforeTheCastleBeforeTheCampfire) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Knight, ActivityName::Job, 0.0f));
    // The order has to match the numbers in HomeCase::home, which index this array.
    const Building* homes[] = {village.campfire, village.castle, village.barrack};
    // The knight is restored once and asked again after each change, so Home() must follow the
    // present building states. The last case leaves both buildings finished, which is why the walk
    // below must end at the barrack.
    for (const HomeCase& c : {HomeCase{"nothing built", false, false, 0}, HomeCase{"castle", false, true, 1},
                              HomeCase{"barrack", true, false, 2}, HomeCase{"both", true, true, 2}}) {
        SCOPED_TRACE(c.name);
        SetBuilt(*village.barrack, c.barrackBuilt);
        SetBuilt(*village.castle, c.castleBuilt);
        EXPECT_EQ(unit.knightJob->Home(), homes[c.home]);
    }
    // And the knight walks there.
    ASSERT_TRUE(village.RunUntil([&] { return DistanceFrom(*village.barrack) <= unit.knightJob->patrolingRadius; }));
}

TEST_F(Jobs, AnIdleBuilderWandersNearTheCastleOnceItStandsElseNearTheCampfire) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, 0.0f));
    SetBuilt(*village.castle, false);
    ASSERT_TRUE(village.RunUntil([&] { return DistanceFrom(*village.campfire) <= 1.0f; }));
    // Only the castle's state changes here; the builder that has settled by the campfire must move
    // over without being restored again.
    SetBuilt(*village.castle, true);
    ASSERT_TRUE(village.RunUntil([&] { return DistanceFrom(*village.castle) <= 1.0f; }));
}

// The builder's timer runs only while it stands at the standing point; a target finished while
// the builder walks lets it go.
TEST_F(Jobs, TheBuildTimerRunsOnlyAtTheStandingPoint) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, -5.0f));
    village.castle->buildingState = BuildState::InProgress;
    // A long build keeps the castle under construction when the timer first leaves zero, so the
    // position is checked as the work begins.
    village.castle->buildDuration = 100.0f;
    village.castle->buildingTimer = 0.0f;
    unit.StartBuild(*village.castle);
    village.Run(1.0f);
    EXPECT_FLOAT_EQ(village.castle->buildingTimer, 0.0f) << "still walking";
    ASSERT_TRUE(village.RunUntil([&] { return village.castle->buildingTimer > 0.0f; }));
    EXPECT_LE(std::abs(village.Position().x - unit.builderJob->CachedStandingPoint().x), BuilderJob::standingReach);

    // The second half puts the builder back at -5, and 0.2 seconds leave it still walking when the
    // castle is finished.
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, -5.0f));
    unit.StartBuild(*village.castle);
    village.Run(0.2f);
    // The state is set before the event is raised, so a handler that reads it sees a finished
    // castle. No time runs between the event and the checks, so the builder must let go inside the
    // handler itself.
    village.castle->buildingState = BuildState::Finished;
    village.castle->OnFinishBuildProcess.Invoke();
    EXPECT_EQ(unit.builderJob->GetTargetBuilding(), nullptr);
    EXPECT_TRUE(unit.IsInWalkPeriod());
}

// Restored at work on a building under construction, a builder cannot be recruited away.
TEST_F(Jobs, ABuilderRestoredAtWorkKeepsItsDetectorOff) {
    // The castle has to be under construction before SetUp, because restoring the unit is what
    // picks up the target and decides on the detector.
    village.castle->buildingState = BuildState::InProgress;
    UnitSave data = Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, 3.0f);
    data.builderJobTargetID = village.converter.GetID(Engine::Handle<Building>(village.castle));
    village.SetUp(data);
    EXPECT_EQ(unit.builderJob->GetTargetBuilding(), village.castle);
    EXPECT_FALSE(village.DetectorOn());
}

TEST_F(Jobs, ACookIdlesWithItsBarHiddenWhileTheKitchenDoesNotCook) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Cook, ActivityName::Job, 30.0f));
    Engine::Object& barObject = village.scene.CreateObject("Bar", &unit.GetObject());
    auto& bar = barObject.AddComponent<ProgressBar>();
    bar.progressBarIndicator = Engine::Handle<Engine::Object>(village.scene.CreateObject("Indicator", &barObject));
    unit.presentor->progressBar = Engine::Handle<ProgressBar>(bar);
    // The bar is asked to show before any time passes, so the hidden indicator at the end has to
    // come from the cook's own 0.1 seconds of work.
    unit.presentor->ShowProgressBar();
    village.Run(0.1f);
    EXPECT_FALSE(bar.progressBarIndicator->ActiveSelf());
    EXPECT_FLOAT_EQ(village.Position().x, 30.0f) << "the cook never moves";
}

}  // namespace
