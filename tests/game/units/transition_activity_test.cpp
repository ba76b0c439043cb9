/*
 * Follows a unit that goes into a building to be given a role, waits there to be taught, and comes
 * back out to its job. Most tests restore the unit from a record and call StartTransition, then
 * wait for isLearning or for the return to the Job activity; others restore a unit already in the
 * middle of it. The building's finishTeaching event ends the waiting, so the tests check who is
 * subscribed to it as well as the role and level that result. Layer, row and shadow must also
 * return to their outdoor values at the end.
 */
#include <gtest/gtest.h>

#include "tests/game/units/unit_village.h"
#include "tests/support/log_capture.h"

namespace {

using Testing::farRow;

struct Transitions : ::testing::Test {
    Testing::UnitVillage village;
    Unit& unit = village.unit();
    Testing::LogCapture log;

    // Returning to the Job activity is how the tests recognise that a transition is over.
    bool InJob() { return unit.GetCurrentActivity() == ActivityName::Job; }
};

TEST_F(Transitions, FullTransitionWalksInLearnsAndComesOutWithTheRole) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, 4.0f));
    int finished = 0;
    unit.FinishTransitionCallbackForTutorial.Add([&] { ++finished; });
    int started = 0;
    // The counter is attached before StartTransition because the callback fires inside that call,
    // before any frame has run.
    unit.StartTransitionCallbackForTutorial.Add([&] { ++started; });
    unit.StartTransition(village.school);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(village.DetectorOn());

    ASSERT_TRUE(village.RunUntil([&] { return unit.transitionActivity->isLearning; }));
    // Point 2 is where the unit waits for its lesson; points 3 and 4 of the path lead it out
    // again.
    EXPECT_EQ(unit.transitionActivity->pointIndex, 2);
    EXPECT_EQ(village.Layer(), Unit::layerInBuilding);
    EXPECT_FALSE(village.ShadowShown());
    EXPECT_NEAR(village.Position().y, Testing::insideRow, 0.011f);

    ASSERT_TRUE(village.RunUntil([&] { return InJob(); }));
    EXPECT_EQ(unit.GetCurrentRole(), UnitRole::Builder);
    EXPECT_EQ(unit.GetCurrentLevel(), 1);
    EXPECT_EQ(unit.transitionActivity->pointIndex, 0);
    EXPECT_EQ(unit.transitionActivity->TargetProvider(), nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(village.Layer(), Unit::layerUnits);
    EXPECT_TRUE(village.ShadowShown());
    EXPECT_TRUE(village.DetectorOn());
    EXPECT_TRUE(unit.IsInWalkPeriod());
    EXPECT_NEAR(village.Position().x, 5.0f, 0.011f);
    EXPECT_NEAR(village.Position().y, farRow, 0.011f);
    // The subscription ends with the transition, so a later lesson at this school cannot reach a
    // unit that has left.
    EXPECT_FALSE(village.school->finishTeaching.HasSubscribers());
}

TEST_F(Transitions, FullTransitionLevelRule) {
    struct Case {
        UnitRole before;
        int levelBefore;
        UnitRole given;
        UnitRole after;
        int levelAfter;
    };
    // A lesson in the unit's own trade raises the level, from 2 to 3 here. A miner taught building
    // keeps both trade and level, and a settler takes the given trade at level 1.
    for (const Case& teach : {Case{UnitRole::Builder, 2, UnitRole::Builder, UnitRole::Builder, 3},
                              Case{UnitRole::Miner, 2, UnitRole::Builder, UnitRole::Miner, 2},
                              Case{UnitRole::Unemployed, 0, UnitRole::Knight, UnitRole::Knight, 1}}) {
        UnitSave data = Testing::UnitVillage::Record(teach.before, ActivityName::Job, 4.0f);
        data.level = teach.levelBefore;
        village.SetUp(data);
        village.school->givenRole = teach.given;
        unit.StartTransition(village.school);
        ASSERT_TRUE(village.RunUntil([&] { return InJob(); }));
        EXPECT_EQ(unit.GetCurrentRole(), teach.after);
        EXPECT_EQ(unit.GetCurrentLevel(), teach.levelAfter);
    }
}

TEST_F(Transitions, SimpleTransitionToSettlerHidesTheUnitInsideAndShowsItAgain) {
    UnitSave data = Testing::UnitVillage::Record(UnitRole::WoodCutter, ActivityName::Job, -4.0f);
    // The number and the level start above zero, so the zeros checked at the end show that
    // becoming a settler wiped both.
    data.serialNumber = 2;
    data.level = 3;
    village.SetUp(data);
    unit.StartTransition(village.toilet);
    ASSERT_TRUE(village.RunUntil([&] { return unit.transitionActivity->isLearning; }));
    // In this building the role skin itself is hidden while the unit is inside, and it has to be
    // shown again on the way out.
    EXPECT_FALSE(village.RoleSkinShown());
    EXPECT_FALSE(village.ShadowShown());

    ASSERT_TRUE(village.RunUntil([&] { return InJob(); }));
    EXPECT_EQ(unit.GetCurrentRole(), UnitRole::Unemployed);
    EXPECT_EQ(unit.GetCurrentLevel(), 0);
    EXPECT_EQ(unit.GetSerialNumber(), 0);
    EXPECT_TRUE(village.RoleSkinShown());
    EXPECT_TRUE(village.ShadowShown());
    EXPECT_EQ(village.CurrentSkin().GetObject().Name(), "settler");
}

TEST_F(Transitions, RestoredTransitionAfterTheTeachingWalksOutWithoutWaiting) {
    // Both points lie beyond the wait at point 2, so the unit has only the way out left and must
    // not subscribe to the school again.
    for (int index : {3, 4}) {
        UnitSave data = Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Transition, 5.5f);
        data.unitPosition = {5.5f, Testing::insideRow, 0.0f};
        // Point 3's arrival put the unit back on the far row.
        data.lastRowCoord = index == 3 ? Testing::insideRow : farRow;
        data.roleProviderBuildingID = 4;
        data.pointIndex = index;
        village.SetUp(data);
        EXPECT_TRUE(village.ShadowShown()) << index;
        EXPECT_FALSE(village.school->finishTeaching.HasSubscribers()) << index;
        ASSERT_TRUE(village.RunUntil([&] { return InJob(); }, 10.0f)) << index;
        // Zero teaching frames show that the unit left without the school giving another lesson.
        EXPECT_EQ(village.school->teachingFrames, 0);
        EXPECT_EQ(unit.GetCurrentLevel(), 1);
    }
}

TEST_F(Transitions, RestoredTransitionBeforeTheEndHidesTheShadowAndListensAgain) {
    // At these points the lesson is still ahead, so the restored unit has to subscribe again or it
    // would wait for ever. A count of exactly 1 in every round also shows that the previous
    // round's subscription did not pile up.
    for (int index : {0, 1, 2}) {
        UnitSave data = Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Transition, 4.0f);
        data.roleProviderBuildingID = 4;
        data.pointIndex = index;
        village.SetUp(data);
        EXPECT_FALSE(village.ShadowShown()) << index;
        EXPECT_EQ(village.school->finishTeaching.Count(), 1u) << index;
    }
}

TEST_F(Transitions, TeachingTwiceAtOneSchoolListensOnceAndAnOldSchoolIsIgnored) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, 4.0f));
    unit.StartTransition(village.school);
    unit.StartTransition(village.school);
    EXPECT_EQ(village.school->finishTeaching.Count(), 1u);

    // Moving to another building has to drop the school's subscription at once. The event raised
    // next then finds no listener, and the unit stays an untaught settler in its new transition.
    unit.StartTransition(village.toilet);
    EXPECT_FALSE(village.school->finishTeaching.HasSubscribers());
    village.school->finishTeaching.Invoke();
    EXPECT_EQ(unit.GetCurrentRole(), UnitRole::Unemployed);
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Transition);
}

TEST_F(Transitions, AReportAfterTheUnitLeftTheTransitionOnlyUnsubscribes) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, 4.0f));
    unit.StartTransition(village.school);
    // The user cancels the teaching: the unit goes back into the squad.
    village.squad->AddUnitToSquad(unit);
    // Changing the activity empties the list of points at once. The school's report arrives later
    // and must neither give the role nor pull the unit out of Following.
    unit.SetActivity(ActivityName::Following);
    EXPECT_TRUE(unit.transitionActivity->PointsSequence().empty());
    village.school->finishTeaching.Invoke();
    EXPECT_EQ(unit.GetCurrentRole(), UnitRole::Unemployed);
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Following);
    EXPECT_FALSE(village.school->finishTeaching.HasSubscribers());
}

TEST_F(Transitions, WithoutAProviderTheUnitStandsStill) {
    // The record names no building, so there is no path to follow; the unit must keep its place
    // and its activity.
    UnitSave data = Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Transition, 1.0f);
    village.SetUp(data);
    village.Run(1.0f);
    EXPECT_FLOAT_EQ(village.Position().x, 1.0f);
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Transition);
}

TEST_F(Transitions, BadProvidersAreLoggedAndHandled) {
    UnitSave data = Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Transition, 1.0f);
    data.roleProviderBuildingID = 1;  // the castle
    village.SetUp(data);
    EXPECT_TRUE(log.Contains("is not a role provider"));
    EXPECT_EQ(unit.transitionActivity->TargetProvider(), nullptr);

    // No building answers to this ID, which differs from the castle above, a real building of the
    // wrong kind. Both leave the unit without a provider.
    data.roleProviderBuildingID = 99;
    village.SetUp(data);
    EXPECT_EQ(unit.transitionActivity->TargetProvider(), nullptr);

    unit.StartTransition(nullptr);
    EXPECT_TRUE(log.Contains("StartTransition without a role provider"));
}

TEST_F(Transitions, AShortPathIsLoggedAndTheUnitComesOutWhereItEnds) {
    // Three points cover the way in, up to the wait at point 2, but none of the way out. The unit
    // must still get its outdoor layer, row and shadow back, although it never walks through the
    // points where that would normally happen.
    village.school->path.resize(3);
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, 4.0f));
    unit.StartTransition(village.school);
    EXPECT_TRUE(log.Contains("needs 5"));
    ASSERT_TRUE(village.RunUntil([&] { return InJob(); }));
    EXPECT_EQ(village.Layer(), Unit::layerUnits);
    EXPECT_FLOAT_EQ(unit.GetCurrentRowCoord(), farRow);
    EXPECT_TRUE(village.ShadowShown());
}

TEST_F(Transitions, HiringACookIsVisibleToTheKitchen) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, 4.0f));
    village.school->givenRole = UnitRole::Cook;
    EXPECT_FALSE(unit.IsTransitioningToCook());
    unit.StartTransition(village.school);
    // The answer must be yes as soon as the transition starts, while the unit has not yet become a
    // cook and no frame has run.
    EXPECT_TRUE(unit.IsTransitioningToCook());
}

}  // namespace
