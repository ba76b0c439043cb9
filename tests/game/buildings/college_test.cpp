#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buildings/college.h"
#include "game/startup/unit_progression.h"
#include "game/units/serial_numbers_holder.h"
#include "game/units/transition_activity.h"
#include "game/units/units_quantity.h"
#include "tests/game/buildings/warrior_street.h"

namespace {

using Testing::frame;

// The building street with a built level-1 school of `role` at x 0, where the hero stands, and
// the first unit set up as a settler by the campfire.
struct SchoolStreet : ::testing::Test {
    Testing::BuildingStreet street;
    // Level L costs L × 10 × serial gold and takes L × 4 × serial seconds.
    UnitProgression trade = Testing::WarriorTrade("char_test");
    BuildingProgression schoolProgression = Testing::Progression("build_school", 3, 50, 20, 30.0f);
    College* school = nullptr;

    SchoolStreet() {
        street.village.scene.Load([&](Engine::Scene& s) {
            Engine::Object& object = s.CreateObject("School");
            object.GetTransform().SetPosition({0.0f, Testing::farRow, 0.0f});
            school = &object.AddComponent<College>();
            Engine::Object& entrance = s.CreateObject("Entrance", &object);
            entrance.GetTransform().SetPosition({0.0f, Testing::farRow, 0.0f});
            school->entrancePoint = Engine::Handle<Engine::Object>(entrance);
            for (const Engine::Vector3& point : Testing::FullPath(0.0f)) {
                Engine::Object& pointObject = s.CreateObject("Point", &object);
                pointObject.GetTransform().SetPosition(point);
                school->pointsSequence.emplace_back(pointObject);
            }
        });
        school->type = BuildingType::RoleDistributor;
        school->squad = street.village.squad;
        school->quantity = street.village.quantity;
        school->serialNumbersHolder = street.village.numbers;
        school->buildingProgression = &schoolProgression;
        school->roleProgression = &trade;
        street.village.numbers->Initialize();
        Open(UnitRole::Builder);
        Learner(UnitRole::Unemployed);
    }

    void Open(UnitRole role, int level = 1) {
        school->givenRole = role;
        SchoolSave data;
        data.building = BuildingSave(BuildState::Finished);
        data.building.level = level;
        school->Setup(data);
        school->HandlePlayerClose();
    }
    Unit& Learner(UnitRole role, int level = -1, int serial = 0) {
        UnitSave data = Testing::UnitVillage::Record(role, ActivityName::Job, 0.0f);
        if (level >= 0) data.level = level;
        data.serialNumber = serial;
        return street.village.SetUp(data);
    }
    Unit& learner() { return street.village.unit(); }
    // Selects the learner and lets the school see it for one frame.
    void SelectLearner() {
        street.Select(learner());
        street.village.scene.Step(frame);
    }
    // Counts in units of `role` that stand for other villagers, without touching the numbers.
    void Count(UnitRole role, int units) {
        const SerialNumbersSave numbers = street.village.numbers->numbers;
        for (int i = 0; i < units; ++i) street.village.quantity->AddUnit(role);
        street.village.numbers->numbers = numbers;
    }
    TransitionActivity& transition() { return *learner().GetObject().GetComponent<TransitionActivity>(); }
};

struct PriceCase {
    const char* name;
    UnitRole school;
    int othersOfTrade;
    UnitRole learner;
    int level;
    int serial;
    int nextSerial;
    ResourcesAmount expected;
};

// The price of the next teaching: the first wood cutter or rock crasher of a village without one
// costs 100 gold and nothing else; a settler pays the list of the serial number it will get; a
// worker pays by its own level and serial number.
TEST_F(SchoolStreet, TheTeachPriceFollowsTheTradeTheSerialNumberAndTheLevel) {
    const std::vector<PriceCase> cases = {
        {"first wood cutter", UnitRole::WoodCutter, 0, UnitRole::Unemployed, -1, 0, 1, {100, 0, 0, 0}},
        {"first rock crasher", UnitRole::RockCrasher, 0, UnitRole::Unemployed, -1, 0, 1, {100, 0, 0, 0}},
        {"wood cutter with none left", UnitRole::WoodCutter, 0, UnitRole::Unemployed, -1, 0, 3, {100, 0, 0, 0}},
        {"second wood cutter", UnitRole::WoodCutter, 1, UnitRole::Unemployed, -1, 0, 2, {20, 1, 0, 0}},
        {"first builder", UnitRole::Builder, 0, UnitRole::Unemployed, -1, 0, 1, {10, 1, 0, 0}},
        {"fourth builder", UnitRole::Builder, 2, UnitRole::Unemployed, -1, 0, 4, {30, 1, 0, 0}},
        {"level-1 miner, serial 2", UnitRole::Miner, 1, UnitRole::Miner, 1, 2, 3, {40, 2, 0, 0}},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.school, 2);
        Learner(c.learner, c.level, c.serial);
        Count(c.school, c.othersOfTrade);
        street.village.numbers->numbers.woodCutterNumber = c.nextSerial;
        street.village.numbers->numbers.masonNumber = c.nextSerial;
        street.village.numbers->numbers.builderNumber = c.nextSerial;
        street.village.numbers->numbers.minerNumber = c.nextSerial;
        SelectLearner();
        EXPECT_EQ(school->GetTeachCost(), c.expected);
        // Leave the counter as it was for the next case.
        for (int i = 0; i < c.othersOfTrade; ++i) street.village.quantity->RemoveUnit(c.school);
        learner().KickFromSquad();
    }
}

struct TeachableCase {
    const char* name;
    UnitRole school;
    int schoolLevel;
    UnitRole learner;
    int level;
    int othersOfTrade;
    bool learns;
    bool teachable;
};

TEST_F(SchoolStreet, WhoCanBeTaughtDependsOnTheTradesRoomAndTheSchoolsLevel) {
    const std::vector<TeachableCase> cases = {
        {"settler, trade has room", UnitRole::Miner, 1, UnitRole::Unemployed, 0, 2, true, true},
        {"settler, trade is full", UnitRole::Miner, 1, UnitRole::Unemployed, 0, 3, true, false},
        {"level-1 miner at a level-1 school", UnitRole::Miner, 1, UnitRole::Miner, 1, 0, true, true},
        {"level-2 miner at a level-1 school", UnitRole::Miner, 1, UnitRole::Miner, 2, 0, true, false},
        {"builder at its level at the builders' school", UnitRole::Builder, 2, UnitRole::Builder, 2, 0, true, true},
        {"builder above the builders' school", UnitRole::Builder, 2, UnitRole::Builder, 3, 0, false, false},
        {"builder at the miners' school", UnitRole::Miner, 2, UnitRole::Builder, 1, 0, false, true},
        {"knight at a settler school", UnitRole::Miner, 2, UnitRole::Knight, 1, 0, false, true},
    };
    for (const TeachableCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.school, c.schoolLevel);
        Learner(c.learner, c.level);
        Count(c.school, c.othersOfTrade);
        SelectLearner();
        EXPECT_EQ(school->IsLearner(learner()), c.learns);
        if (c.learns) {
            EXPECT_EQ(school->CanSelectedUnitBeTeached(), c.teachable);
        }
        EXPECT_EQ(school->CanInteract(), c.learns || (c.learner == UnitRole::Builder && c.level > c.schoolLevel));
        for (int i = 0; i < c.othersOfTrade; ++i) street.village.quantity->RemoveUnit(c.school);
        learner().KickFromSquad();
    }
}

// The settler walks in, the timer runs only while it stands at the learning point, and it comes out
// a level-1 builder with the serial number its price was read for; the school is idle again.
TEST_F(SchoolStreet, ASettlerIsTaughtAtTheLearningPointAndComesOutABuilder) {
    SelectLearner();
    const ResourcesAmount before = street.Money();
    const int serial = street.village.numbers->GetNextSerialNumberFor(UnitRole::Builder);
    school->TryTeach();
    ASSERT_TRUE(school->isTeaching);
    EXPECT_FLOAT_EQ(school->teachingDuration, 4.0f);
    const ResourcesAmount after = street.Money();
    EXPECT_EQ(before.gold - after.gold, 10);
    EXPECT_EQ(before.wood - after.wood, 1);
    ASSERT_TRUE(street.village.RunUntil([&] { return transition().pointIndex == 2; }));
    ASSERT_TRUE(street.village.RunUntil([&] { return transition().isLearning; }));
    EXPECT_FLOAT_EQ(school->teachingTimer, frame) << "the walk in takes no teaching time";
    ASSERT_TRUE(street.village.RunUntil([&] { return !school->isTeaching; }));
    EXPECT_NEAR(school->teachingTimer, school->teachingDuration, frame * 1.5f);
    EXPECT_EQ(learner().GetCurrentRole(), UnitRole::Builder);
    EXPECT_EQ(learner().GetCurrentLevel(), 1);
    EXPECT_EQ(learner().GetSerialNumber(), serial);
    EXPECT_TRUE(street.village.RunUntil([&] { return learner().GetCurrentActivity() == ActivityName::Job; }));
}

TEST_F(SchoolStreet, ASecondTapWhileTeachingIsRefusedAndPaysNothing) {
    SelectLearner();
    school->TryTeach();
    const ResourcesAmount paid = street.Money();
    school->TryTeach();
    EXPECT_EQ(street.Caution(), Testing::BuildingStreet::Key(CautionCase::SchoolIsBusy));
    EXPECT_EQ(street.Money(), paid);
}

TEST_F(SchoolStreet, AStaleTapPaysNothing) {
    SelectLearner();
    const ResourcesAmount before = street.Money();
    learner().KickFromSquad();
    school->TryTeach();
    EXPECT_FALSE(school->isTeaching);
    EXPECT_EQ(street.Money(), before);
    // A settler that became full in its trade since the panel was drawn is refused as well.
    SelectLearner();
    Count(UnitRole::Builder, 3);
    school->TryTeach();
    EXPECT_FALSE(school->isTeaching);
    EXPECT_EQ(street.Money(), before);
}

// The gem skip charges the price shown while the learner was selected, also after a save and
// restore during the teaching; the teaching then ends at the learner's next frame at the point.
TEST_F(SchoolStreet, TheGemSkipChargesTheSavedPriceAfterARestore) {
    SelectLearner();
    const int skipPrice = trade.GetSkipPriceForNextLevel(0);
    ASSERT_GT(skipPrice, 0);
    ASSERT_LE(skipPrice, street.Money().gems);
    school->TryTeach();
    const SaveState saved = school->CaptureState();
    school->cachedSkipPriceForTeaching = 0;
    ASSERT_TRUE(school->RestoringState(saved));
    EXPECT_TRUE(school->isTeaching);
    EXPECT_EQ(school->cachedSkipPriceForTeaching, skipPrice);
    const int gems = street.Money().gems;
    school->SkipLearningForGems();
    EXPECT_EQ(street.Money().gems, gems - skipPrice);
    EXPECT_FLOAT_EQ(school->teachingTimer, school->teachingDuration);
    EXPECT_TRUE(street.village.RunUntil([&] { return !school->isTeaching; }));
    EXPECT_EQ(learner().GetCurrentRole(), UnitRole::Builder);
}

TEST_F(SchoolStreet, ABuilderWorksBesideTheDoorOffTheLearnersPath) {
    const Engine::Vector3 entrance = school->GetEntrancePoint();
    const Engine::Vector3 standing = school->GetStandingPointForBuilder();
    EXPECT_FLOAT_EQ(standing.x, entrance.x + 1.46f);
    EXPECT_FLOAT_EQ(standing.y, entrance.y);
    EXPECT_FLOAT_EQ(standing.z, entrance.z);
}

}  // namespace
