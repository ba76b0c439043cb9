/*
 * Plays the hero in a two-unit village by pressing buttons or keys and stepping the scene, then
 * reads back position, direction, animation and follower speed. The fixture's constructor does the
 * wiring in a fixed order: services, scene load, buttons handed to the hero, the hero switched off
 * and on, Initialize, and last the input attached to the scene. Button presses carry a pointer
 * number, and the tests use it to tell fingers and the key apart. Time passes through the
 * village's Run and RunUntil or through a single scene step, so a change in direction can be read
 * at once but a change in position needs a run.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/hero/movement_button.h"
#include "game/ui/player_ui_presentor.h"
#include "tests/game/units/unit_village.h"

namespace {

using Testing::frame;
using Testing::heroSpeed;

// The test street's hero with its two buttons and its overhead label.
struct Hero : ::testing::Test {
    // Declared before the village, so it is destroyed after the scene that was given its address.
    Engine::Input input;
    Testing::UnitVillage village{2};
    // Bound to the village's hero, so the village must be declared above it.
    Player& hero = *village.hero;
    MovementButton* left = nullptr;
    MovementButton* right = nullptr;
    Engine::Text* label = nullptr;

    Hero() {
        Engine::Services services;
        services.input = &input;
        // The services are in place before the load, so that they are already set when the
        // components are created.
        village.scene.SetServices(services);
        village.scene.Load([&](Engine::Scene& s) {
            left = &s.CreateObject("Left").AddComponent<MovementButton>();
            // Right keeps its default influence, which the tests below see as a direction of 1.
            left->movementInfluence = -1;
            right = &s.CreateObject("Right").AddComponent<MovementButton>();
            // The panel hangs under the hero and the label under the panel, so the text moves with
            // the hero.
            auto& panel = s.CreateObject("Panel", &hero.GetObject()).AddComponent<PlayerUIPresentor>();
            label = &s.CreateObject("Label", &panel.GetObject()).AddComponent<Engine::Text>();
            panel.unitActionDescription = label;
            hero.presentor = panel;
        });
        hero.movementButton_left = left;
        hero.movementButton_right = right;
        // Buttons are taken when the hero becomes active.
        hero.GetObject().SetActive(false);
        hero.GetObject().SetActive(true);
        hero.Initialize();
        input.AttachTo(village.scene);
    }
    float X() const { return hero.GetTransform().Position().x; }
    // World position of the squad's first slot. The squad needs at least one slot by then, as
    // front() on an empty list is undefined; the tests call Recruit first.
    Engine::Vector3 SlotWorld() {
        return village.squad->GetObject().Children().front()->GetTransform().Position();
    }
    // Makes a working knight, adds it to the squad and then sets it to follow, so it has joined
    // before its following starts. The index is 0 or 1, for the two units the village was built
    // with.
    void Recruit(int index) {
        village.SetUp(Testing::UnitVillage::Record(UnitRole::Knight, ActivityName::Job), index);
        village.squad->AddUnitToSquad(village.unit(index));
        village.unit(index).SetActivity(ActivityName::Following);
    }
};

TEST_F(Hero, ButtonsWalkAndFaceAndTheSquadSlotsStayBehind) {
    const float start = X();
    right->Press(0);
    // One second at heroSpeed units a second moves the hero by heroSpeed; the tolerance takes up
    // the rounding of many small steps.
    village.Run(1.0f);
    EXPECT_NEAR(X(), start + heroSpeed, 1e-3f);
    EXPECT_EQ(hero.animator->CurrentAnimation(), "move");
    Recruit(0);
    EXPECT_LT(SlotWorld().x, X()) << "walking right, the slot is on the left";

    // Held together, the influences -1 and 1 cancel to 0. When the right button is let go, the
    // left one's -1 takes effect without a new press.
    left->Press(1);
    EXPECT_EQ(hero.GetMovementDirection(), 0) << "both buttons held stand the hero still";
    EXPECT_EQ(hero.animator->CurrentAnimation(), "idle");
    right->Release(0);
    EXPECT_EQ(hero.GetMovementDirection(), -1);
    EXPECT_EQ(hero.animator->GetfaceDirection(), -1);
    EXPECT_GT(SlotWorld().x, X()) << "turned left, the slot is mirrored to the right";
    left->Release(1);
    EXPECT_EQ(hero.GetMovementDirection(), 0);
    EXPECT_GT(SlotWorld().x, X()) << "standing keeps the side";
}

TEST_F(Hero, AMovementKeyHoldsItsButtonLikeAFinger) {
    input.MovementKey(1, true);
    // The key's change is looked for after a scene step, unlike a direct Press, whose effect is
    // read at once.
    village.scene.Step(frame);
    EXPECT_EQ(hero.GetMovementDirection(), 1);
    // The key already holds the button, so pointer 3 must not replace it. If its release counted,
    // the hero would stop while the key is still down.
    right->Press(3);
    EXPECT_EQ(right->CurrentPointer(), MovementButton::keyPointer) << "a second pointer is ignored";
    right->Release(3);
    EXPECT_EQ(hero.GetMovementDirection(), 1) << "lifting the ignored pointer sends nothing";
    input.MovementKey(1, false);
    village.scene.Step(frame);
    EXPECT_EQ(hero.GetMovementDirection(), 0);
}

TEST_F(Hero, ABlockedSideForgetsItsPressSoTheHeroNeverWalksOffAlone) {
    left->Press(0);
    // The block comes while the button is held, so it must drop the direction and the remembered
    // press together.
    hero.BlockMovementToLeft();
    EXPECT_EQ(hero.GetMovementDirection(), 0);
    EXPECT_EQ(hero.animator->CurrentAnimation(), "idle");
    EXPECT_FALSE(left->WasPressed());
    hero.EnableMovement();
    // If this release still took back the press's -1, the direction would become 0 - (-1) = 1 and
    // the hero would walk right with no button held.
    left->Release(0);
    EXPECT_EQ(hero.GetMovementDirection(), 0) << "the release of the forgotten press reports nothing";
    const float before = X();
    village.Run(0.5f);
    EXPECT_FLOAT_EQ(X(), before);

    // A press while not working takes the pointer but moves nothing, and so does its release.
    hero.DisableMovement();
    right->Press(0);
    right->Release(0);
    hero.EnableMovement();
    EXPECT_EQ(hero.GetMovementDirection(), 0);
}

TEST_F(Hero, WithBothButtonsHeldABlockedSideStaysBlockedWhenTheOtherIsReleased) {
    for (const bool blockLeft : {true, false}) {
        SCOPED_TRACE(blockLeft ? "left blocked" : "right blocked");
        // Lifts the block left by the previous pass, so that both sides start from the same state.
        hero.EnableMovement();
        left->Press(0);
        right->Press(1);
        if (blockLeft) {
            // Before the block the held buttons cancel to 0. Once the right one is released, a
            // left press that still counted would give -1 and walk the hero into the blocked side.
            hero.BlockMovementToLeft();
            right->Release(1);
        } else {
            hero.BlockMovementToRight();
            left->Release(0);
        }
        EXPECT_EQ(hero.GetMovementDirection(), 0);
        const float before = X();
        village.Run(0.5f);
        EXPECT_FLOAT_EQ(X(), before);
        (blockLeft ? left : right)->Release(blockLeft ? 0 : 1);
        EXPECT_EQ(hero.GetMovementDirection(), 0);
    }
}

TEST_F(Hero, AButtonSwitchedOffWhileHeldReleasesAndForgetsItsPointer) {
    right->Press(0);
    // No Release call comes for pointer 0, so switching the button off has to do the release
    // itself. Otherwise the hero would keep walking and the button would refuse pointer 1 below.
    right->GetObject().SetActive(false);
    EXPECT_EQ(hero.GetMovementDirection(), 0);
    EXPECT_EQ(right->CurrentPointer(), MovementButton::noPointer);
    right->GetObject().SetActive(true);
    right->Press(1);
    EXPECT_EQ(hero.GetMovementDirection(), 1);
}

TEST_F(Hero, FollowersTakeTheHerosSpeedAndAnOfferOutlastsADefaultChange) {
    Recruit(0);
    Recruit(1);
    hero.StartBonus(OfferName::SpeedBoostHero, 6.0f);
    EXPECT_FLOAT_EQ(village.unit(1).GetHorizontalSpeed(), 6.0f);
    // With the offer running, the new default is stored but not used: hero and followers stay at
    // 6, and drop to 4 rather than to the old default when the offer ends.
    hero.SetDefautSpeed(4.0f);
    EXPECT_FLOAT_EQ(hero.GetWalkSpeed(), 6.0f);
    EXPECT_FLOAT_EQ(village.unit(0).GetHorizontalSpeed(), 6.0f);
    hero.FinishBonus(OfferName::SpeedBoostHero);
    EXPECT_FLOAT_EQ(hero.GetWalkSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(village.unit(0).GetHorizontalSpeed(), 4.0f);
    // With no offer running, a new default reaches the followers at once.
    hero.SetDefautSpeed(5.0f);
    EXPECT_FLOAT_EQ(village.unit(1).GetHorizontalSpeed(), 5.0f);
    // This offer differs from the speed boost: finishing it does not bring back the default of 5.
    hero.StartBonus(OfferName::SuperSkin, 7.0f);
    hero.FinishBonus(OfferName::SuperSkin);
    EXPECT_FLOAT_EQ(hero.GetWalkSpeed(), 7.0f) << "the skin's speed stays";
}

TEST_F(Hero, WalksToABuildingUntilAButtonTakesOver) {
    village.school->destinationName = "School";
    hero.StartGoingToBuilding(*village.school);
    EXPECT_TRUE(label->GetObject().ActiveSelf());
    EXPECT_EQ(label->text, "School");
    village.Run(1.0f);
    // Takes x = -40 as the start; the 0.01 leaves room for rounding over one second of walking.
    EXPECT_GT(X(), -40.0f + heroSpeed - 0.01f);
    // A press cancels the walk to the building and hides its name, so the two never steer the hero
    // together.
    right->Press(0);
    EXPECT_EQ(hero.GetDestinationBuilding(), nullptr);
    EXPECT_FALSE(label->GetObject().ActiveSelf());

    right->Release(0);
    hero.StartGoingToBuilding(*village.school);
    // Arrival is seen by the destination becoming null; the 20 seconds only keep a hero that never
    // arrives from running the test forever.
    ASSERT_TRUE(village.RunUntil([&] { return hero.GetDestinationBuilding() == nullptr; }, 20.0f));
    // The hero stops within arrivalDistance of the entrance, not exactly on it.
    EXPECT_NEAR(X(), village.school->GetEntrancePoint().x, Player::arrivalDistance);
    EXPECT_EQ(hero.animator->CurrentAnimation(), "idle");
}

TEST_F(Hero, RetreatsOutOfTheEnemyAreaThenWalksAgain) {
    hero.DisableMovement();
    // The retreat point has a y of 9, off the hero's row, so the test can tell that only x is
    // followed.
    hero.HandleEnteringEnemyArea({-44.0f, 9.0f, 3.0f});
    hero.StartRetreat();
    ASSERT_TRUE(village.RunUntil([&] { return !hero.IsRetreating(); }, 5.0f));
    EXPECT_FALSE(hero.IsInEnemyArea());
    EXPECT_NEAR(X(), -44.0f, 0.1f);
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().y, Testing::closeRow) << "the hero keeps its row";
    // Movement was disabled before the retreat, so the end of the retreat must be what turned both
    // buttons on again.
    EXPECT_TRUE(right->isWorking && left->isWorking);
}

TEST_F(Hero, SoupChangesOnlyIdleAndMove) {
    hero.AddFoodResource();
    EXPECT_EQ(hero.animator->CurrentAnimation(), "idle_soup");
    right->Press(0);
    EXPECT_EQ(hero.animator->CurrentAnimation(), "move_soup");
    // A gesture keeps its plain name while food is carried; the soup ending belongs to idle and
    // move.
    hero.SetSecondaryAnimation("invite");
    EXPECT_EQ(village.Gesture()->Name(), "invite");
    hero.blockSecondaryAnimations = true;
    // While blocked, a new gesture is dropped and the earlier one stays in place.
    hero.SetSecondaryAnimation("order");
    EXPECT_EQ(village.Gesture()->Name(), "invite");
    right->Release(0);
    hero.SpendFoodResource();
    EXPECT_EQ(hero.animator->CurrentAnimation(), "idle");
}

TEST_F(Hero, SavesAndRestoresAndComesBackOutOfTheEnemyArea) {
    hero.GetTransform().SetPosition({12.0f, Testing::closeRow, 0.0f});
    hero.AddFoodResource();
    // A press and release leave the hero standing but facing left, so the saved side is -1.
    left->Press(0);
    left->Release(0);
    const SaveState saved = hero.CaptureState();
    hero.Initialize();
    ASSERT_TRUE(hero.RestoringState(saved));
    EXPECT_FLOAT_EQ(X(), 12.0f);
    EXPECT_TRUE(hero.HasFood());
    EXPECT_EQ(hero.animator->GetfaceDirection(), -1);
    // Capturing again after the restore must give an equal record, which covers the fields not
    // checked one by one above.
    EXPECT_EQ(std::get<PlayerSave>(hero.CaptureState()), std::get<PlayerSave>(saved));

    PlayerSave inBattle;
    inBattle.isInEnemyArea = true;
    // Saved in battle at x = 50 with a retreat point at 20, the hero comes back at 20 and outside
    // the enemy area.
    inBattle.position = {50.0f, 1.0f, 0.0f};
    inBattle.retreratPosition = {20.0f, 1.0f, 0.0f};
    ASSERT_TRUE(hero.RestoringState(inBattle));
    EXPECT_FLOAT_EQ(X(), 20.0f);
    EXPECT_FALSE(hero.IsInEnemyArea());
    // A record of another type is refused with false.
    EXPECT_FALSE(hero.RestoringState(WalletSave{}));
}

// No Initialize, buttons or label here: the walking speed must already follow the default set
// during the load.
TEST(HeroSpeed, StartsAtTheDefaultBeforeAnySetup) {
    Engine::Scene scene;
    Player* hero = nullptr;
    scene.Load([&](Engine::Scene& s) {
        hero = &s.CreateObject("Hero").AddComponent<Player>();
        hero->defaultSpeed = 7.5f;
    });
    EXPECT_FLOAT_EQ(hero->GetWalkSpeed(), 7.5f);
}

}  // namespace
