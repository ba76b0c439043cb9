#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/units/unit_skin_controller.h"
#include "tests/game/buildings/warrior_street.h"
#include "tests/support/log_capture.h"

namespace {

using Testing::frame;

struct TrainingGround : ::testing::Test {
    Testing::WarriorStreet street;
    TrainingPlace& ground = *street.ground;

    // Unit 0 as a warrior of `role`, selected at the ground for one frame.
    Unit& Warrior(UnitRole role, int level = 1, int serial = 1, float x = 0.0f) {
        Unit& warrior = street.SetUp(role, level, serial, 0, x);
        street.SelectAndLook(warrior);
        return warrior;
    }
    bool InPosition() { return street.training().IsAttacking(); }
};

struct TrainingPriceCase {
    const char* name;
    UnitRole role;
    int level;
    int serial;
    ResourcesAmount expected;
    float duration;
    int skipPrice;
};

// The price, duration and skip price of the next level come from the warrior kind's record, by the
// warrior's level and serial number.
TEST_F(TrainingGround, TheTrainingPriceIsTheNextLevelOfTheKindsRecord) {
    const std::vector<TrainingPriceCase> cases = {
        {"level-1 knight, the village's second", UnitRole::Knight, 1, 2, {40, 2, 0, 0}, 16.0f, 2},
        {"level-5 knight pays level 6", UnitRole::Knight, 5, 1, {60, 6, 0, 0}, 24.0f, 6},
        {"level-2 archer, a later one", UnitRole::Archer, 2, 5, {90, 3, 0, 0}, 36.0f, 3},
        {"level-1 wizard", UnitRole::Wizard, 1, 1, {20, 2, 0, 0}, 8.0f, 2},
    };
    for (const TrainingPriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Warrior(c.role, c.level, c.serial);
        EXPECT_TRUE(ground.CanInteract());
        EXPECT_EQ(ground.cachedTrainingCost, c.expected);
        EXPECT_EQ(ground.cachedSkipTrainingCost, c.skipPrice);
        EXPECT_TRUE(street.groundControls.action->ActiveSelf());
        EXPECT_TRUE(street.groundPanel.On(street.groundPanel.price));
        EXPECT_TRUE(street.groundPanel.On(street.groundPanel.nextLevel));
        EXPECT_EQ(street.groundControls.skipPrice->text, std::to_string(c.skipPrice));
        const ResourcesAmount before = street.Money();
        ground.TryStartTraining();
        ASSERT_TRUE(ground.isTraining);
        EXPECT_FLOAT_EQ(ground.trainingDuration, c.duration);
        const ResourcesAmount after = street.Money();
        EXPECT_EQ(before.gold - after.gold, c.expected.gold);
        EXPECT_EQ(before.wood - after.wood, c.expected.wood);
        ground.isTraining = false;
    }
}

// At the last level of its record a warrior has nothing more to train: the ground shows its plain
// name plate and a tap pays nothing.
TEST_F(TrainingGround, AWarriorAtItsLastLevelIsOfferedNoTraining) {
    Warrior(UnitRole::Knight, 6);
    EXPECT_FALSE(ground.CanInteract());
    EXPECT_FALSE(street.groundControls.action->ActiveSelf());
    EXPECT_FALSE(street.groundPanel.On(street.groundPanel.price));
    EXPECT_TRUE(street.groundPanel.On(street.groundPanel.title));
    const ResourcesAmount before = street.Money();
    ground.TryStartTraining();
    EXPECT_FALSE(ground.isTraining);
    EXPECT_EQ(street.Money(), before);
    EXPECT_EQ(street.unit().GetCurrentLevel(), 6);
}

// Settlers and workers have nothing to learn here: a built ground shows the plain view to them and
// to nobody, and offers a builder no upgrade.
TEST_F(TrainingGround, ASettlerOrABuilderSeesThePlainView) {
    for (UnitRole role : {UnitRole::Unemployed, UnitRole::Builder, UnitRole::WoodCutter}) {
        SCOPED_TRACE(static_cast<int>(role));
        Warrior(role, 3);
        EXPECT_FALSE(ground.CanInteract());
        EXPECT_TRUE(street.groundPanel.On(street.groundPanel.title));
        EXPECT_FALSE(street.groundPanel.On(street.groundPanel.price));
        EXPECT_FALSE(street.groundPanel.On(street.groundPanel.build));
        EXPECT_FALSE(street.groundControls.action->ActiveSelf());
        const ResourcesAmount before = street.Money();
        ground.TryStartTraining();
        ground.TryBuild();
        EXPECT_FALSE(ground.isTraining);
        EXPECT_EQ(ground.GetBuildingState(), BuildState::Finished);
        EXPECT_EQ(street.Money(), before);
        street.unit().KickFromSquad();
    }
}

// The warrior walks to the training position, where its first frame only starts the attacks; the
// timer runs from the next frame on. It trains facing right, whichever side it came from, and at
// the end it is one level up, back on the far row and at its job.
TEST_F(TrainingGround, TheTimerRunsOnlyInPositionAndTheEndGivesOneLevel) {
    Unit& knight = Warrior(UnitRole::Knight, 1, 2, 2.0f);
    ground.TryStartTraining();
    ASSERT_TRUE(ground.isTraining);
    EXPECT_EQ(knight.GetCurrentActivity(), ActivityName::Upgrading);
    EXPECT_FALSE(street.village.squad->HasUnit(knight));
    ASSERT_TRUE(street.village.RunUntil([&] { return InPosition(); }));
    EXPECT_FLOAT_EQ(ground.trainingTimer, 0.0f) << "the walk and the first frame in position take no time";
    EXPECT_EQ(knight.skin->GetFaceDirection(), 1);
    street.village.scene.Step(frame);
    EXPECT_FLOAT_EQ(ground.trainingTimer, frame);
    EXPECT_TRUE(street.groundControls.skips->ActiveSelf());
    ASSERT_TRUE(street.village.RunUntil([&] { return !ground.isTraining; }));
    EXPECT_EQ(knight.GetCurrentLevel(), 2);
    EXPECT_EQ(knight.GetCurrentActivity(), ActivityName::Job);
    EXPECT_FLOAT_EQ(knight.GetCurrentRowCoord(), Testing::farRow);
    EXPECT_FALSE(street.groundControls.skips->ActiveSelf());
    // Nothing of the training is left listening: the ground's next end raises no second level.
    street.village.Run(2.0f);
    EXPECT_EQ(knight.GetCurrentLevel(), 2);
}

// While a warrior trains, the train button is hidden and a second tap (another warrior, or none
// selected) pays nothing; a training started twice for the same warrior still gives one level.
TEST_F(TrainingGround, ASecondStartOrNoSelectionIsRefusedAndOneTrainingIsOneLevel) {
    const ResourcesAmount before = street.Money();
    ground.TryStartTraining();
    EXPECT_FALSE(ground.isTraining) << "nobody selected";
    EXPECT_EQ(street.Money(), before);

    Unit& knight = Warrior(UnitRole::Knight);
    ground.TryStartTraining();
    const ResourcesAmount paid = street.Money();
    Unit& archer = street.SetUp(UnitRole::Archer, 1, 1, 1);
    street.SelectAndLook(archer);
    EXPECT_FALSE(street.groundControls.action->ActiveSelf());
    ground.TryStartTraining();
    EXPECT_EQ(street.Money(), paid);
    EXPECT_EQ(archer.GetCurrentActivity(), ActivityName::Following);

    // A restore of the training order while it runs listens once more, not twice.
    street.training().StartTraining();
    ASSERT_TRUE(street.village.RunUntil([&] { return !ground.isTraining; }));
    street.village.Run(0.5f);
    EXPECT_EQ(knight.GetCurrentLevel(), 2);
    // Nor does anything of the first training listen to the next one.
    street.SelectAndLook(knight);
    ground.TryStartTraining();
    ASSERT_TRUE(ground.isTraining);
    ASSERT_TRUE(street.village.RunUntil([&] { return !ground.isTraining; }));
    EXPECT_EQ(knight.GetCurrentLevel(), 3);
}

// The gem skip charges the training's skip price once while it runs, also after a save and a
// restore during the training; the training then ends at the warrior's next frame in position.
TEST_F(TrainingGround, TheSkipChargesTheSavedPriceAfterARestore) {
    Unit& knight = Warrior(UnitRole::Knight, 2);
    const int skipPrice = street.knights.GetSkipPriceForNextLevel(2);
    ASSERT_GT(skipPrice, 0);
    ground.TryStartTraining();
    ASSERT_TRUE(street.village.RunUntil([&] { return InPosition(); }));
    street.village.Run(0.2f);
    const SaveState saved = ground.CaptureState();
    ground.cachedSkipTrainingCost = 0;
    ASSERT_TRUE(ground.RestoringState(saved));
    EXPECT_TRUE(ground.isTraining);
    EXPECT_EQ(street.groundControls.skipPrice->text, std::to_string(skipPrice));
    const int gems = street.Money().gems;
    ground.SkipTrainingForGems();
    EXPECT_EQ(street.Money().gems, gems - skipPrice);
    ground.SkipTrainingForGems();
    EXPECT_EQ(street.Money().gems, gems - skipPrice) << "a skipped training is not paid twice";
    street.village.scene.Step(frame);
    EXPECT_FALSE(ground.isTraining);
    EXPECT_EQ(knight.GetCurrentLevel(), 3);
    ground.SkipTrainingForGems();
    EXPECT_EQ(street.Money().gems, gems - skipPrice) << "nothing runs any more";
}

// A warrior restored while training walks back to its place and trains on; one restored into a
// ground that trains nobody (an edited save) goes back to its job without a level instead of
// attacking the dummy for good.
TEST_F(TrainingGround, ARestoredTraineeTrainsOnOnlyWhileTheGroundTrains) {
    Unit& knight = Warrior(UnitRole::Knight, 2);
    ground.TryStartTraining();
    ASSERT_TRUE(street.village.RunUntil([&] { return InPosition(); }));
    street.village.Run(0.2f);
    const UnitSave saved = knight.GetDataForSave(street.village.converter);
    ASSERT_EQ(saved.currentActivity, ActivityName::Upgrading);
    UnitSave elsewhere = saved;
    elsewhere.unitPosition = SerializableVector(3.0f, Testing::farRow, 0.0f);
    street.village.SetUp(elsewhere);
    EXPECT_EQ(knight.GetCurrentActivity(), ActivityName::Upgrading);
    ASSERT_TRUE(street.village.RunUntil([&] { return !ground.isTraining; }));
    EXPECT_EQ(knight.GetCurrentLevel(), 3);

    Testing::LogCapture log;
    street.village.SetUp(saved);
    EXPECT_EQ(knight.GetCurrentActivity(), ActivityName::Job);
    EXPECT_EQ(knight.GetCurrentLevel(), 2);
    EXPECT_FLOAT_EQ(knight.GetCurrentRowCoord(), Testing::farRow);
}

// With the skip switch off (a guided training) the skip buttons stay hidden and a skip does nothing.
TEST_F(TrainingGround, WithoutTheSkipSwitchNoSkipIsOffered) {
    Warrior(UnitRole::Knight);
    ground.TryStartTraining();
    ground.CanSkipTraining = false;
    ASSERT_TRUE(street.village.RunUntil([&] { return InPosition(); }));
    street.village.Run(0.1f);
    EXPECT_FALSE(street.groundControls.skips->ActiveSelf());
    const int gems = street.Money().gems;
    ground.SkipTrainingForGems();
    EXPECT_EQ(street.Money().gems, gems);
    EXPECT_LT(ground.trainingTimer, ground.trainingDuration);
}

// Archers and wizards release one harmless shot at the ground's target at each "shoot" of their
// attack, also in a second training; a knight releases none, and after the training the warrior's
// "shoot" (as in a battle) releases nothing from the training.
TEST_F(TrainingGround, ArchersAndWizardsReleaseOneHarmlessShotPerShoot) {
    struct ShotCase {
        UnitRole role;
        std::vector<FakeAllyProjectile*>* shots;
        std::vector<FakeAllyProjectile*>* others;
        Engine::Vector3 target;
    };
    const std::vector<ShotCase> cases = {
        {UnitRole::Archer, &street.trainingArrows, &street.trainingFireballs, ground.GetTargetForArchers()},
        {UnitRole::Wizard, &street.trainingFireballs, &street.trainingArrows, ground.GetTargetForWizards()},
        {UnitRole::Knight, nullptr, nullptr, {}},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        Unit& warrior = Warrior(c.role);
        Engine::Figure& body = *warrior.skin->GetCurrentUnitSkin()->bodyAnimator;
        int shoots = 0;
        const Engine::SubscriptionId counting = body.State().OnEvent.Add(
            [&shoots](Engine::TrackEntry&, const Engine::AnimationEvent& event) { shoots += event.name == "shoot"; });
        std::vector<bool> launched(Testing::WarriorStreet::shotPoolSize, false);
        std::vector<bool> otherLaunched(Testing::WarriorStreet::shotPoolSize, false);
        const auto watch = [&] {
            for (int i = 0; i < Testing::WarriorStreet::shotPoolSize; ++i) {
                const auto slot = static_cast<std::size_t>(i);
                if (c.shots && (*c.shots)[slot]->GetObject().ActiveSelf()) {
                    if (!launched[slot]) {
                        EXPECT_EQ((*c.shots)[slot]->GetTarget(), c.target);
                    }
                    launched[slot] = true;
                }
                if (c.others && (*c.others)[slot]->GetObject().ActiveSelf()) otherLaunched[slot] = true;
            }
        };
        const auto count = [](const std::vector<bool>& flags) {
            return static_cast<int>(std::count(flags.begin(), flags.end(), true));
        };
        for (int training = 0; training < 2; ++training) {
            street.SelectAndLook(warrior);
            ground.TryStartTraining();
            ASSERT_TRUE(ground.isTraining);
            ASSERT_TRUE(street.village.RunUntil([&] {
                watch();
                return !ground.isTraining;
            }));
        }
        if (c.shots) {
            EXPECT_GT(shoots, 2) << "several attacks in each training";
        }
        EXPECT_EQ(count(launched), c.shots ? shoots : 0);
        EXPECT_EQ(count(otherLaunched), 0);

        // Back at its job the warrior's own "shoot" is none of the training's business.
        const int before = count(launched);
        warrior.skin->GetCurrentUnitSkin()->SetAnimation("attack");
        street.village.RunUntil([&] {
            watch();
            return false;
        }, 2.0f);
        EXPECT_EQ(count(launched), before);
        body.State().OnEvent.Remove(counting);
        street.unit().SetLevel(1);
    }
}

}  // namespace
