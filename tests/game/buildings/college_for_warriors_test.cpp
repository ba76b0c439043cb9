#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/units/transition_activity.h"
#include "tests/game/buildings/warrior_street.h"

namespace {

using Testing::frame;

struct WarriorSchool : ::testing::Test {
    Testing::WarriorStreet street;
    CollegeForWarriors& knights = *street.knightSchool;
    CollegeForWarriors& archers = *street.archerSchool;

    Unit& settler(int index = 0) { return street.unit(index); }
    TransitionActivity& transition(int index = 0) {
        return *settler(index).GetObject().GetComponent<TransitionActivity>();
    }
    void SetBarrack(BuildState state) {
        BuildingSave data(state);
        data.level = state == BuildState::NotBuilt ? 0 : 1;
        street.village.barrack->Setup(data);
    }
};

struct LimitCase {
    const char* name;
    int warriors;
    int limit;
    bool otherSchoolTeaching;
    BuildState barrack;
    CautionCase expected;
};

// At the warrior limit the school refuses, and names the barrack when there is none yet; a settler
// already on its way into another warrior school counts towards the limit. Nothing is paid and the
// settler stays in the squad.
TEST_F(WarriorSchool, AtTheWarriorLimitNothingIsPaidAndTheCautionNamesTheBarrack) {
    const std::vector<LimitCase> cases = {
        {"at the limit, barrack built", 3, 3, false, BuildState::Finished, CautionCase::HaveMaxWarriors},
        {"at the limit, barrack at its top", 3, 3, false, BuildState::MaxLevel, CautionCase::HaveMaxWarriors},
        {"at the limit, no barrack", 3, 3, false, BuildState::NotBuilt, CautionCase::NoBarrack},
        {"beyond the limit, barrack site in the street", 4, 3, false, BuildState::NotBuilt, CautionCase::NoBarrack},
        {"one short, but a settler walks into the archers' school", 2, 3, true, BuildState::Finished,
         CautionCase::HaveMaxWarriors},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBarrack(c.barrack);
        street.village.quantity->currentMaxWarriors = c.limit;
        street.Count(UnitRole::Wizard, c.warriors);
        archers.isTeaching = c.otherSchoolTeaching;
        street.SelectAndLook(settler());
        const ResourcesAmount before = street.Money();
        knights.TryTeach();
        EXPECT_EQ(street.Caution(), Testing::BuildingStreet::Key(c.expected));
        EXPECT_FALSE(knights.isTeaching);
        EXPECT_EQ(street.Money(), before);
        EXPECT_EQ(settler().GetCurrentActivity(), ActivityName::Following);
        street.Uncount(UnitRole::Wizard, c.warriors);
        archers.isTeaching = false;
        street.caution->key.clear();
    }
    // Under the limit the same settler is taught.
    street.SelectAndLook(settler());
    knights.TryTeach();
    EXPECT_TRUE(knights.isTeaching);
}

struct PriceCase {
    const char* name;
    UnitRole role;
    int nextSerial;
    ResourcesAmount expected;
    float duration;
};

// A settler pays the teaching price of the serial number it will get; knights' numbers start at 2
// in a new village, so the first knight taught pays the second unit's list.
TEST_F(WarriorSchool, TheTeachPriceFollowsTheSerialNumberTheSettlerWillGet) {
    const std::vector<PriceCase> cases = {
        {"first knight taught in a new village", UnitRole::Knight, -1, {20, 1, 0, 0}, 8.0f},
        {"first archer", UnitRole::Archer, -1, {10, 1, 0, 0}, 4.0f},
        {"fourth knight ever", UnitRole::Knight, 4, {30, 1, 0, 0}, 12.0f},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        street.village.numbers->Initialize();
        if (c.nextSerial > 0) street.village.numbers->numbers.knightNumber = c.nextSerial;
        CollegeForWarriors& school = c.role == UnitRole::Knight ? knights : archers;
        street.SelectAndLook(settler());
        EXPECT_EQ(school.GetTeachCostForUnemployed(), c.expected);
        EXPECT_FLOAT_EQ(school.GetTeachDurationForUnemployed(), c.duration);
        EXPECT_TRUE(school.CanInteract());
    }
}

// With three archers a fourth settler cannot become one: the price, the teach button and the
// outline stay hidden and a tap pays nothing; with two it can.
TEST_F(WarriorSchool, AFourthArcherCannotBeTaught) {
    street.village.quantity->currentMaxWarriors = 10;
    street.Count(UnitRole::Archer, 3);
    street.SelectAndLook(settler());
    EXPECT_FALSE(archers.CanSelectedUnitBeTeached());
    EXPECT_FALSE(street.archerControls.action->ActiveSelf());
    const ResourcesAmount before = street.Money();
    archers.TryTeach();
    EXPECT_FALSE(archers.isTeaching);
    EXPECT_EQ(street.Money(), before);

    street.Uncount(UnitRole::Archer, 1);
    street.village.scene.Step(frame);
    EXPECT_TRUE(archers.CanSelectedUnitBeTeached());
    EXPECT_TRUE(street.archerControls.action->ActiveSelf());
}

// Only settlers learn here: a warrior or a worker selected at a built warrior school sees the
// plain view, a built school shows no next-level price, and a builder is offered no upgrade.
TEST_F(WarriorSchool, AnyoneButASettlerSeesThePlainViewOfABuiltSchool) {
    for (UnitRole role : {UnitRole::Knight, UnitRole::Builder, UnitRole::Miner}) {
        SCOPED_TRACE(static_cast<int>(role));
        street.SetUp(role, 3);
        street.SelectAndLook(settler());
        EXPECT_FALSE(knights.CanInteract());
        EXPECT_TRUE(street.knightPanel.On(street.knightPanel.title));
        EXPECT_FALSE(street.knightPanel.On(street.knightPanel.price));
        EXPECT_FALSE(street.knightPanel.On(street.knightPanel.build));
        EXPECT_FALSE(street.knightControls.action->ActiveSelf());
        settler().KickFromSquad();
    }
    const ResourcesAmount before = street.Money();
    street.SelectAndLook(street.builder());
    knights.TryBuild();
    EXPECT_EQ(knights.GetBuildingState(), BuildState::Finished);
    EXPECT_EQ(street.Money(), before);
}

// The settler walks in, the timer runs only while it stands at the learning point, and it comes out
// a level-1 knight with the serial number its price was read for. A second tap meanwhile is
// refused with SchoolIsBusy and pays nothing.
TEST_F(WarriorSchool, ASettlerIsTaughtAtTheLearningPointAndComesOutAKnight) {
    street.SelectAndLook(settler());
    const ResourcesAmount before = street.Money();
    knights.TryTeach();
    ASSERT_TRUE(knights.isTeaching);
    EXPECT_FLOAT_EQ(knights.teachingDuration, 8.0f);
    EXPECT_EQ(before.gold - street.Money().gold, 20);
    EXPECT_EQ(before.wood - street.Money().wood, 1);

    const ResourcesAmount paid = street.Money();
    street.SelectAndLook(settler(1));
    knights.TryTeach();
    EXPECT_EQ(street.Caution(), Testing::BuildingStreet::Key(CautionCase::SchoolIsBusy));
    EXPECT_EQ(street.Money(), paid);
    EXPECT_EQ(settler(1).GetCurrentActivity(), ActivityName::Following);

    ASSERT_TRUE(street.village.RunUntil([&] { return transition().isLearning; }));
    EXPECT_FLOAT_EQ(knights.teachingTimer, frame) << "the walk in takes no teaching time";
    EXPECT_TRUE(street.knightControls.skips->ActiveSelf()) << "the skips always show while teaching";
    ASSERT_TRUE(street.village.RunUntil([&] { return !knights.isTeaching; }));
    EXPECT_EQ(settler().GetCurrentRole(), UnitRole::Knight);
    EXPECT_EQ(settler().GetCurrentLevel(), 1);
    EXPECT_EQ(settler().GetSerialNumber(), 2);
    EXPECT_EQ(street.village.numbers->GetNextSerialNumberFor(UnitRole::Knight), 3);
    EXPECT_FALSE(street.knightControls.skips->ActiveSelf());
    EXPECT_TRUE(street.village.RunUntil([&] { return settler().GetCurrentActivity() == ActivityName::Job; }));
}

// The gem skip charges only while the teaching runs and is not yet skipped, at the price shown
// when it started, also after a save and restore during the teaching.
TEST_F(WarriorSchool, TheGemSkipChargesOnceWhileTheTeachingRunsAlsoAfterARestore) {
    const int gems = street.Money().gems;
    knights.SkipLearningForGems();
    EXPECT_EQ(street.Money().gems, gems) << "nothing runs yet";

    street.SelectAndLook(settler());
    const int skipPrice = street.knights.GetSkipPriceForNextLevel(0);
    ASSERT_GT(skipPrice, 0);
    knights.TryTeach();
    const SaveState saved = knights.CaptureState();
    knights.cachedSkipPriceForTeaching = 0;
    ASSERT_TRUE(knights.RestoringState(saved));
    EXPECT_TRUE(knights.isTeaching);
    EXPECT_EQ(street.knightControls.skipPrice->text, std::to_string(skipPrice));
    knights.SkipLearningForGems();
    EXPECT_EQ(street.Money().gems, gems - skipPrice);
    EXPECT_FLOAT_EQ(knights.teachingTimer, knights.teachingDuration);
    knights.SkipLearningForGems();
    EXPECT_EQ(street.Money().gems, gems - skipPrice) << "a skipped teaching is not paid twice";
    EXPECT_TRUE(street.village.RunUntil([&] { return !knights.isTeaching; }));
    EXPECT_EQ(settler().GetCurrentRole(), UnitRole::Knight);
}

}  // namespace
