/*
 * Drives one unit of a small test village through its activities and checks what each switch
 * leaves behind. A test builds a UnitSave record, hands it to village.SetUp, gives the unit
 * orders, then reads its activity, speed, row, drawing layer, the hero's gesture and the detector.
 * Time passes only when a test runs the village or steps its scene, so checks right after an order
 * see the state on entry. Hero contact and finished harvests are raised by invoking the events
 * directly. SetUp may be called again within a test and reuses the same unit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/units/unit_village.h"
#include "tests/support/log_capture.h"

namespace {

using Testing::farRow;
using Testing::frame;

// The village is declared before the reference because members are initialised in that order. The
// reference is bound once and still names the right unit after later SetUp calls.
struct UnitActivities : ::testing::Test {
    Testing::UnitVillage village;
    Unit& unit = village.unit();

    // Recruits the unit into the squad the way a tap does.
    void Recruit() {
        // Membership and activity are separate: joining the squad does not by itself stand for
        // Following. Tests that need just the membership make this call alone.
        village.squad->AddUnitToSquad(unit);
        unit.SetActivity(ActivityName::Following);
    }
};

TEST_F(UnitActivities, SettingTheCurrentActivityAgainRunsNoExitOrEntryAction) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job));
    Recruit();
    // The gesture is kept so that it can be compared by identity. A replayed invite would have the
    // same name, so the name alone could not show it.
    const auto gesture = village.Gesture();
    ASSERT_TRUE(gesture);
    EXPECT_EQ(gesture->Name(), "invite");
    // A new hero speed that the members are not told of: only a second entry would pick it up.
    village.hero->defaultSpeed = 5.0f;
    village.hero->Initialize();

    unit.SetActivity(ActivityName::Following);

    // A real switch from Following would have recorded Following here. Job shows that the repeated
    // call left the history untouched.
    EXPECT_EQ(unit.GetLastActivity(), ActivityName::Job);
    EXPECT_EQ(village.Gesture(), gesture);
    EXPECT_FALSE(village.DetectorOn());
    // Entry takes the hero's speed times the catch-up factor of 1.2. A second entry would have
    // read the new hero speed and given 5 × 1.2 = 6.
    EXPECT_FLOAT_EQ(unit.GetHorizontalSpeed(), Testing::heroSpeed * Unit::catchUpFactor);
}

TEST_F(UnitActivities, FollowerCatchesUpFasterThanTheHeroThenKeepsItsSpeedAndLeavesAtItsOwn) {
    // The start at x -30 leaves the unit ground to cover, so the faster catch-up speed and the
    // speed after arrival can be checked as two phases.
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, -30.0f));
    Recruit();
    EXPECT_FLOAT_EQ(unit.GetHorizontalSpeed(), Testing::heroSpeed * 1.2f);
    EXPECT_FLOAT_EQ(unit.GetCurrentRowCoord(), Testing::closeRow);
    EXPECT_EQ(village.Layer(), Unit::layerFollowing);

    // An assertion that stops the test, because the speed and the distance to the slot mean
    // nothing until the unit has arrived.
    ASSERT_TRUE(village.RunUntil([&] { return unit.followingActivity->reachedSquad; }));
    EXPECT_FLOAT_EQ(unit.GetHorizontalSpeed(), Testing::heroSpeed);
    const Engine::Vector3 slot = unit.followingActivity->FollowingTransform()->GetTransform().Position();
    // Arrival is a matter of coming close: the unit may stop up to 0.15 from its slot instead of
    // exactly on it.
    EXPECT_LE(Engine::Vector3::PlaneDistance(village.Position(), slot), 0.15f);

    unit.KickFromSquad();
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Job);
    // Leaving Following undoes what entering it set: the hero's speed gives way to the unit's own,
    // and the close row to the far one.
    EXPECT_FLOAT_EQ(unit.GetHorizontalSpeed(), Testing::unitSpeed);
    EXPECT_FLOAT_EQ(unit.GetCurrentRowCoord(), farRow);
    EXPECT_EQ(village.Gesture()->Name(), "order");
    EXPECT_TRUE(village.DetectorOn());
    EXPECT_FALSE(village.squad->HasUnit(unit));
}

TEST_F(UnitActivities, HeroGesturesStayOffWhileBlocked) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job));
    // Set before recruiting, so it covers both the invite on joining and the order on leaving.
    // Either gesture would otherwise still be there for the check at the end.
    village.hero->blockSecondaryAnimations = true;
    Recruit();
    unit.KickFromSquad();
    EXPECT_FALSE(village.Gesture());
}

TEST_F(UnitActivities, KickReturnsToTheLastActivityButNeverToStandingFollowingOrTransition) {
    struct Case {
        ActivityName last;
        ActivityName after;
    };
    // Standing, Following, Transition and Undefined are no place to send a kicked unit, so they
    // fall back to Job. The other four cases return to exactly the activity that was recorded.
    for (const Case& kick : {Case{ActivityName::Standing, ActivityName::Job}, Case{ActivityName::Following, ActivityName::Job},
                             Case{ActivityName::Transition, ActivityName::Job}, Case{ActivityName::Undefined, ActivityName::Job},
                             Case{ActivityName::Job, ActivityName::Job}, Case{ActivityName::Upgrading, ActivityName::Upgrading},
                             Case{ActivityName::ReturnFromBattle, ActivityName::ReturnFromBattle},
                             Case{ActivityName::Battle, ActivityName::Battle}}) {
        // The record starts the unit in Following with a chosen last activity. Reaching the same
        // state by switching could not produce pairs such as Following after Following, since
        // setting the current activity again does nothing.
        UnitSave data = Testing::UnitVillage::Record(UnitRole::Knight, ActivityName::Following);
        data.lastActivity = kick.last;
        village.SetUp(data);
        // The record restores the activity, so the squad is told separately. Without this the
        // membership check after the kick would prove nothing.
        village.squad->AddUnitToSquad(unit);
        unit.KickFromSquad();
        EXPECT_EQ(unit.GetCurrentActivity(), kick.after) << EnumMemberName(kick.last).value_or("?");
        // The kick is itself a switch, so the activity it leaves becomes the last one, whatever
        // the record held before.
        EXPECT_EQ(unit.GetLastActivity(), ActivityName::Following);
        EXPECT_FALSE(village.squad->HasUnit(unit));
    }
}

TEST_F(UnitActivities, OrdersKickFirstAndEndInTheirOwnActivity) {
    UnitSave data = Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Following);
    // With Standing as the last activity, the kick inside the order lands in Job and not back in
    // Standing.
    data.lastActivity = ActivityName::Standing;
    village.SetUp(data);
    village.squad->AddUnitToSquad(unit);
    unit.StartBuild(*village.castle);
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Job);
    // The kick moves Following to Job and records Following. The build order then asks for Job,
    // which is already current, so the history stays as the kick left it.
    EXPECT_EQ(unit.GetLastActivity(), ActivityName::Following);
    EXPECT_EQ(unit.builderJob->GetTargetBuilding(), village.castle);
    EXPECT_FALSE(village.DetectorOn());

    data.currentRole = UnitRole::Knight;
    data.lastActivity = ActivityName::Job;
    village.SetUp(data);
    unit.StartUpgrading();
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Upgrading);
    // Job, not Following, is the proof of the kick: the unit went from Following to Job and from
    // there to Upgrading. A direct switch would have recorded Following.
    EXPECT_EQ(unit.GetLastActivity(), ActivityName::Job);
    EXPECT_EQ(village.Layer(), Unit::layerInBuilding);

    unit.StandStill();
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Standing);
    EXPECT_TRUE(unit.IsInWalkPeriod()) << "leaving Upgrading starts the walk gait";
}

TEST_F(UnitActivities, HarvestOrdersSwitchTheDetectorOffUntilTheFirstLoad) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::WoodCutter, ActivityName::Job));
    unit.StartHarvestingWood();
    // Each harvesting job has its own permission, so an order for wood must leave the miner's job
    // closed.
    EXPECT_TRUE(unit.woodCuttingJob->canHarvest);
    EXPECT_FALSE(unit.minerJob->canHarvest);
    EXPECT_FALSE(village.DetectorOn());
    // Invoking the event stands in for a completed load, so no walking or harvesting time has to
    // be simulated.
    unit.woodCuttingJob->OnFinishHarvest.Invoke();
    EXPECT_TRUE(village.DetectorOn());
}

TEST_F(UnitActivities, SettlerTakingATradeEndsAtLevelOneAndTheSettlerRoleResetsLevelAndSerial) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job));
    // Level 4 makes the reset visible: a unit already at level 1 would pass the check below even
    // if the trade kept the old level.
    unit.SetLevel(4);
    EXPECT_EQ(village.quantity->GetCountForRole(UnitRole::Unemployed), 1);

    unit.SetNewRole(UnitRole::Builder);
    EXPECT_EQ(unit.GetCurrentLevel(), 1);
    // The first builder takes number 1, which moves the next free number to 2. The role counts
    // move with it: one builder more, one settler fewer.
    EXPECT_EQ(unit.GetSerialNumber(), 1);
    EXPECT_EQ(village.numbers->GetNextSerialNumberFor(UnitRole::Builder), 2);
    EXPECT_EQ(village.quantity->GetCountForRole(UnitRole::Builder), 1);
    EXPECT_EQ(village.quantity->GetCountForRole(UnitRole::Unemployed), 0);
    EXPECT_EQ(village.CurrentSkin().GetObject().Name(), "builder");
    EXPECT_EQ(unit.GetActivity(), static_cast<UnitActivity*>(unit.unemployedJob.Get()))
        << "a role change leaves the current activity alone";

    // Raised again so that the return to level 0 comes from the settler role and not from a level
    // that was low anyway.
    unit.SetLevel(3);
    unit.SetNewRole(UnitRole::Unemployed);
    EXPECT_EQ(unit.GetCurrentLevel(), 0);
    EXPECT_EQ(unit.GetSerialNumber(), 0);
    EXPECT_EQ(village.numbers->GetNextSerialNumberFor(UnitRole::Builder), 2) << "numbers are never given back";
}

TEST_F(UnitActivities, CookIgnoresTheHeroFacesRightAndStaysInsideTheBuilding) {
    // Starting in Transition makes the later switch to Job a real one. From Job it would be a
    // repeat and would run no entry action.
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Transition));
    // Turned left first, so that facing right afterwards can only come from taking the cook's
    // role.
    unit.skin->SetFacingSide(-1.0f);
    unit.SetNewRole(UnitRole::Cook);
    EXPECT_TRUE(village.kitchen->hasWorker);
    EXPECT_EQ(village.Layer(), Unit::layerInBuilding);
    EXPECT_EQ(unit.skin->GetFaceDirection(), 1);

    unit.SetActivity(ActivityName::Job);
    // Entering Job must not bring the cook out of the building, so the layer is checked again
    // after the switch.
    EXPECT_EQ(village.Layer(), Unit::layerInBuilding);

    unit.detector->OnPlayerEnter.Invoke();
    EXPECT_FALSE(unit.CanInteract());
    EXPECT_FALSE(unit.presentor->roleTitle->ActiveSelf());
    EXPECT_FALSE(village.CurrentSkin().HasInteractionOutline());
}

TEST_F(UnitActivities, HeroNearShowsTitleLevelAndOutlineAndLetsTheUserRecruit) {
    struct Case {
        UnitRole role;
        bool levelShown;
    };
    // The settler has no level to show while the miner does. The levels 0 and 3 also let the text
    // check tell the two apart.
    for (const Case& near : {Case{UnitRole::Unemployed, false}, Case{UnitRole::Miner, true}}) {
        UnitSave data = Testing::UnitVillage::Record(near.role, ActivityName::Job);
        data.level = near.role == UnitRole::Miner ? 3 : 0;
        village.SetUp(data);
        unit.detector->OnPlayerEnter.Invoke();
        EXPECT_TRUE(unit.CanInteract());
        EXPECT_TRUE(unit.presentor->roleTitle->ActiveSelf());
        EXPECT_EQ(unit.presentor->level->ActiveSelf(), near.levelShown);
        // The number is written even where the level display stays hidden: the settler's text
        // reads "0".
        EXPECT_EQ(unit.presentor->levelNumber->text, std::to_string(data.level));
        EXPECT_TRUE(village.CurrentSkin().HasInteractionOutline());

        unit.detector->OnPlayerExit.Invoke();
        EXPECT_FALSE(unit.CanInteract());
        EXPECT_FALSE(unit.presentor->roleTitle->ActiveSelf());
        EXPECT_FALSE(village.CurrentSkin().HasInteractionOutline());
    }
}

TEST_F(UnitActivities, RoleNameKeys) {
    // The keys follow their own wording and not the enumerator names, so they cannot be derived
    // from the role: RockCrasher maps to a stonemason and WoodCutter to a logger.
    EXPECT_EQ(Unit::RoleNameKey(UnitRole::RockCrasher), "char_stonemason_name");
    EXPECT_EQ(Unit::RoleNameKey(UnitRole::WoodCutter), "char_logger_name");
    EXPECT_EQ(Unit::RoleNameKey(UnitRole::Undefined), "");
    // A value outside the enumeration must give the empty key, the same as Undefined.
    EXPECT_EQ(Unit::RoleNameKey(static_cast<UnitRole>(42)), "");
}

TEST_F(UnitActivities, SelectionShowsButtonsAndCancellingTellsTheSquad) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job));
    village.squad->AddUnitToSquad(unit);
    // The squad's choice and the unit's display are two steps: this records the selected unit,
    // HandleSelection shows it.
    village.squad->SelectUnit(unit);
    unit.HandleSelection();
    EXPECT_TRUE(unit.presentor->actionButtons->ActiveSelf());
    EXPECT_TRUE(village.CurrentSkin().HasSelectionOutline());

    // Cancelling on the unit works both ways: it takes off the buttons and outline and also clears
    // the squad's selected unit, so the two cannot disagree.
    unit.CancelSelection();
    EXPECT_FALSE(unit.presentor->actionButtons->ActiveSelf());
    EXPECT_FALSE(village.CurrentSkin().HasSelectionOutline());
    EXPECT_EQ(village.squad->GetSelectedUnit(), nullptr);
}

TEST_F(UnitActivities, MovementKeepsTheRowAndIgnoresTheDestinationsHeight) {
    Testing::LogCapture quiet;  // the unit has no activity of its own here
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Undefined));
    for (int i = 0; i < 200; ++i) {
        // The height 5 and depth 4 are bait. Only x may come from the destination, so the unit
        // ends at x 3 on its own row with z still 0.
        unit.MoveTowards({3.0f, 5.0f, 4.0f});
        village.scene.Step(frame);
    }
    EXPECT_FLOAT_EQ(village.Position().x, 3.0f);
    EXPECT_FLOAT_EQ(village.Position().y, farRow);
    EXPECT_FLOAT_EQ(village.Position().z, 0.0f);
    EXPECT_EQ(unit.skin->GetFaceDirection(), 1);

    // The row is what moves a unit in height. It is set once, and the moves that follow bring y to
    // it within a small tolerance.
    unit.SetRowCoord(UnitRowCase::insideBuilding);
    for (int i = 0; i < 200; ++i) {
        unit.MoveTowards({3.0f, 0.0f, 0.0f});
        village.scene.Step(frame);
    }
    EXPECT_NEAR(village.Position().y, Testing::insideRow, 1e-4f);
    EXPECT_FLOAT_EQ(village.Position().x, 3.0f);
    EXPECT_EQ(unit.skin->GetFaceDirection(), 1) << "standing at the destination's x keeps the facing";
}

TEST_F(UnitActivities, OneFrameStepsAtTheGivenSpeedAndTheWalkGaitIgnoresTheAlternative) {
    Testing::LogCapture quiet;
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Undefined));
    village.scene.Step(frame);  // the frame time the movement reads
    struct Case {
        bool walking;
        float altSpeed;
        float expectedStep;
        const char* animation;
    };
    // Running takes the alternative speed as given, 5 × frame. Walking ignores the same 5 and
    // moves at half the unit's own speed.
    for (const Case& move : {Case{false, 5.0f, 5.0f * frame, "move"},
                             Case{true, 5.0f, Testing::unitSpeed * 0.5f * frame, "walk"}}) {
        // Set up afresh so that each case starts from x 0 and without a walk gait; the expected
        // step is measured from there.
        village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Undefined));
        if (move.walking) unit.StartWalkPeriod();
        // The move acts at once, with no scene step in between, so the position shows exactly one
        // frame of movement.
        unit.MoveTowards({-10.0f, farRow, 0.0f}, move.altSpeed);
        EXPECT_NEAR(village.Position().x, -move.expectedStep, 1e-5f);
        EXPECT_EQ(village.CurrentSkin().CurrentAnimationName(), move.animation);
        EXPECT_EQ(unit.skin->GetFaceDirection(), -1);
    }
}

TEST_F(UnitActivities, WalkGaitEndsWithItsFirstTimer) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job));
    unit.StartWalkPeriod();
    village.Run(2.0f);
    // The second start falls inside the running gait and must not extend it. The first timer lasts
    // 3 s: at 2 + 0.96 = 2.96 s the gait still holds, at 3.02 s it is over. A restarted timer
    // would have held until 5 s.
    unit.StartWalkPeriod();
    village.Run(0.96f);
    EXPECT_TRUE(unit.IsInWalkPeriod());
    village.Run(0.06f);
    EXPECT_FALSE(unit.IsInWalkPeriod());
}

TEST_F(UnitActivities, EnteringFollowingEndsTheWalkGait) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job));
    // The gait is on when the unit joins. Were it kept, the follower would move at half its own
    // speed instead of the catch-up speed.
    unit.StartWalkPeriod();
    Recruit();
    EXPECT_FALSE(unit.IsInWalkPeriod());
}

TEST_F(UnitActivities, StandingWalksBackToItsPointAndIdles) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, 2.0f));
    unit.StandStill();
    // StandStill has taken x 2 as the standing point. Moving the unit away afterwards gives it a
    // way back to walk.
    unit.GetTransform().SetPosition({0.0f, farRow, 0.0f});
    ASSERT_TRUE(village.RunUntil([&] { return village.CurrentSkin().CurrentAnimationName() == "idle"; }));
    EXPECT_NEAR(village.Position().x, 2.0f, 0.011f);
}

TEST_F(UnitActivities, ReturningWarriorGoesToTheBarrackBeforeTheCastleBeforeTheCampfire) {
    struct Case {
        BuildState castle;
        BuildState barrack;
        float homeX;
    };
    // The campfire is at x -10, the castle at 10 and the barrack at 20. A building counts once it
    // is Finished or MaxLevel, so a barrack in progress leaves the castle as home, and a finished
    // one wins even without a castle.
    for (const Case& home : {Case{BuildState::NotBuilt, BuildState::NotBuilt, -10.0f},
                             Case{BuildState::Finished, BuildState::InProgress, 10.0f},
                             Case{BuildState::MaxLevel, BuildState::Finished, 20.0f},
                             Case{BuildState::NotBuilt, BuildState::MaxLevel, 20.0f}}) {
        // The states are set before the unit is, because the returning warrior picks its home from
        // them.
        village.castle->buildingState = home.castle;
        village.barrack->buildingState = home.barrack;
        village.SetUp(Testing::UnitVillage::Record(UnitRole::Knight, ActivityName::ReturnFromBattle, 0.0f));
        // One frame lets the activity choose its destination before it is read, while the unit is
        // still well away from each home.
        village.scene.Step(frame);
        EXPECT_FLOAT_EQ(unit.returnFromBattleActivity->CurrentEntrancePoint().x, home.homeX);
        ASSERT_TRUE(village.RunUntil([&] { return unit.GetCurrentActivity() == ActivityName::Job; }, 60.0f));
        EXPECT_LE(std::fabs(village.Position().x - home.homeX), 0.5f);
        EXPECT_EQ(unit.GetActivity(), static_cast<UnitActivity*>(unit.knightJob.Get()));
    }
}

TEST_F(UnitActivities, ReturningWarriorAlreadyHomeTakesItsJobOnTheFirstFrame) {
    // With no buildings up, home is the campfire at x -10. The unit starts 0.2 from it, close
    // enough to count as arrived without a step.
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Archer, ActivityName::ReturnFromBattle, -10.2f));
    village.scene.Step(frame);
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Job);
}

TEST_F(UnitActivities, MissingActivityIsLoggedEveryFrameAndOfflineReplayDrivesTheUnit) {
    Testing::LogCapture log;
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Undefined));
    village.Run(3 * frame);
    // Three frames give three messages: a unit without an activity is reported each frame, not
    // once.
    EXPECT_EQ(log.Count("Activity is null"), 3);

    village.SetUp(Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Standing, 1.0f));
    // The point is taken at x 1 before the unit is moved to 0, so the replay has somewhere to go.
    unit.standingActivity->SetStandingPointAtCurrentPosition();
    unit.GetTransform().SetPosition({0.0f, farRow, 0.0f});
    unit.StartOfflineAccomplish();
    village.Run(10 * frame);
    EXPECT_FLOAT_EQ(village.Position().x, 0.0f) << "the frame loop leaves a replayed unit alone";
    bool useful = false;
    // During a replay the caller advances the unit itself. The flag comes back true because this
    // update had something to do, here a step towards the standing point.
    unit.SingleUpdate(useful);
    EXPECT_TRUE(useful);
    EXPECT_GT(village.Position().x, 0.0f);
    unit.FinishOfflineAccomplish();
    EXPECT_FALSE(unit.IsOfflineAccomplishing());
}

TEST_F(UnitActivities, BoostsReachAllThreeHarvesters) {
    village.SetUp(Testing::UnitVillage::Record(UnitRole::Miner, ActivityName::Job));
    // The value is the new speed itself, not a factor: 7 gives a movement speed of 7.
    unit.StartBonus(OfferName::SpeedBoostHarvesters, 7.0f);
    unit.StartBonus(OfferName::DoubleAmount, 0.0f);
    unit.StartBonus(OfferName::Autoharvest, 0.0f);
    // The boosts go to all three harvesting jobs whatever the unit's role, so a miner's other two
    // jobs are checked too.
    for (HarvesterJob* job : {static_cast<HarvesterJob*>(unit.minerJob.Get()), static_cast<HarvesterJob*>(unit.woodCuttingJob.Get()),
                              static_cast<HarvesterJob*>(unit.rockCrasherJob.Get())}) {
        EXPECT_FLOAT_EQ(job->currentMovementSpeed, 7.0f);
        EXPECT_FLOAT_EQ(job->DurationMultiplier(), 0.5f);
        EXPECT_EQ(job->AmountMultiplier(), 2);
        EXPECT_TRUE(job->canHarvest);
    }
    unit.FinishBonus(OfferName::SpeedBoostHarvesters);
    unit.FinishBonus(OfferName::DoubleAmount);
    unit.FinishBonus(OfferName::Autoharvest);
    // The hero's boost must pass the harvesters by. It starts after the others have ended, so a
    // miner moving at 9 would give it away.
    unit.StartBonus(OfferName::SpeedBoostHero, 9.0f);
    EXPECT_FLOAT_EQ(unit.minerJob->currentMovementSpeed, Testing::unitSpeed);
    EXPECT_FLOAT_EQ(unit.minerJob->DurationMultiplier(), 1.0f);
    EXPECT_EQ(unit.minerJob->AmountMultiplier(), 1);
    EXPECT_FALSE(unit.minerJob->canHarvest);
}

TEST_F(UnitActivities, FullLoadIsReadWithAClampedLevel) {
    UnitSave data = Testing::UnitVillage::Record(UnitRole::WoodCutter, ActivityName::Job);
    // The level of 500 is far out of range and must be clamped before the capacity is looked up. A
    // load of 15 is full at the clamped level.
    data.woodCount = 15;
    data.level = 500;
    village.SetUp(data);
    EXPECT_TRUE(unit.HaveMaxResource(ResourceType::Wood));
    // A negative level clamps to 0, where the capacity is 0, so even an empty load counts as full.
    unit.SetLevel(-3);
    unit.woodCuttingJob->currentResourceCarry = 0;
    EXPECT_TRUE(unit.HaveMaxResource(ResourceType::Wood)) << "level 0 carries nothing";
    unit.SetLevel(1);
    EXPECT_FALSE(unit.HaveMaxResource(ResourceType::Wood));
    // A resource type outside the known ones also reads as full.
    EXPECT_TRUE(unit.HaveMaxResource(static_cast<ResourceType>(9)));
}

}  // namespace
