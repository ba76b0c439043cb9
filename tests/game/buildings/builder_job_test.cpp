/*
 * Checks that a builder listens to one building at a time and lets it go when its build ends.
 * StartBuild sets the target and subscribes to that building's OnFinishBuildProcess. The tests
 * fire the event by hand, so no build has to run, and then read the subscriber count, the target
 * and the village's detector.
 */
#include <gtest/gtest.h>

#include "tests/game/units/unit_village.h"

namespace {

struct BuilderTargets : ::testing::Test {
    Testing::UnitVillage village;
    // Bound to the village's own unit, so village has to stay declared before it: members are
    // initialised in declaration order.
    Unit& unit = village.unit();

    void SetUp() override { village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, 3.0f)); }
};

TEST_F(BuilderTargets, OneTargetIsHeardAtATimeAndItsEndFreesTheBuilder) {
    unit.StartBuild(*village.castle);
    unit.StartBuild(*village.castle);
    EXPECT_EQ(village.castle->OnFinishBuildProcess.Count(), 1u);
    unit.StartBuild(*village.barrack);
    EXPECT_FALSE(village.castle->OnFinishBuildProcess.HasSubscribers());
    // An end fired by the building left behind must not free the builder, whose target is the
    // barrack by now.
    village.castle->OnFinishBuildProcess.Invoke();
    EXPECT_EQ(unit.builderJob->GetTargetBuilding(), village.barrack);
    EXPECT_FALSE(village.DetectorOn());

    village.barrack->OnFinishBuildProcess.Invoke();
    EXPECT_EQ(unit.builderJob->GetTargetBuilding(), nullptr);
    EXPECT_FALSE(village.barrack->OnFinishBuildProcess.HasSubscribers());
    EXPECT_TRUE(village.DetectorOn());
    EXPECT_TRUE(unit.IsInWalkPeriod());
}

TEST_F(BuilderTargets, AnInactiveBuilderStopsListeningAndListensAgainWhenActive) {
    unit.StartBuild(*village.castle);
    unit.GetObject().SetActive(false);
    EXPECT_FALSE(village.castle->OnFinishBuildProcess.HasSubscribers());
    unit.GetObject().SetActive(true);
    EXPECT_EQ(village.castle->OnFinishBuildProcess.Count(), 1u);
}

TEST_F(BuilderTargets, StandingPointAndBuiltStates) {
    Engine::Object& entrance = village.scene.CreateObject("Entrance");
    entrance.GetTransform().SetPosition({11.0f, 1.7f, 0.0f});
    village.castle->entrancePoint = entrance;
    unit.StartBuild(*village.castle);
    EXPECT_FLOAT_EQ(unit.builderJob->CachedStandingPoint().x, 11.0f);
    for (BuildState state : {BuildState::NotAvailable, BuildState::NotBuilt, BuildState::InProgress}) {
        village.castle->buildingState = state;
        EXPECT_FALSE(village.castle->IsBuilt());
    }
    village.castle->buildingState = BuildState::NotAvailable;
    village.castle->AppearInWillage();
    EXPECT_EQ(village.castle->GetBuildState(), BuildState::NotBuilt);
}

}  // namespace
