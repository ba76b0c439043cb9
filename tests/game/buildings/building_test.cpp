/*
 * Checks a building's life from the refused tap on its build button to the top level, along with
 * its panel, smoke, saved records and skips for gems or a video. Most tests restore a building
 * with a chosen state, level and timer, select a builder, call TryBuild and step the scene.
 * TryBuild takes the price and sends the builder; the timer advances only through PerformBuilding,
 * and the state changes on a frame of work, not when a skip is paid. Tests that are not about
 * walking put the builder at the door or call PerformBuilding themselves. The video tests run on a
 * scripted service whose answers arrive at the start of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/scripted_rewarded_videos.h"
#include "game/buildings/college.h"
#include "game/buildings/college_for_warriors.h"
#include "game/buildings/toilet.h"
#include "game/buildings/training_place.h"
#include "tests/game/buildings/building_street.h"
#include "game/shop/ads.h"
#include "tests/support/fixed_device.h"
#include "tests/support/log_capture.h"

namespace {

using Testing::BuildingStreet;
using Testing::frame;

struct BuildingFlow : ::testing::Test {
    // Declared first because the references below are bound to objects inside it.
    BuildingStreet street;
    Testing::UnitVillage& village = street.village;
    Castle& castle = *village.castle;
    Barrack& barrack = *village.barrack;

    // Steps until the building leaves InProgress, at most `limit` seconds; the seconds it took.
    float RunBuild(Building& building, float limit = 400.0f) {
        float t = 0.0f;
        // The limit keeps a build that never ends from hanging the test: the loop gives up and
        // returns about the limit, which then fails the caller's check on the time or the state.
        while (building.GetBuildingState() == BuildState::InProgress && t < limit) {
            village.scene.Step(frame);
            t += frame;
        }
        return t;
    }
    // Selects the builder as standing at the castle's door already.
    void BuilderAtCastle(int level) {
        street.SelectBuilder(level);
        // Moved after SelectBuilder, which steps a frame of its own. Standing at the door already,
        // the builder has no walk to make, so the first frame after TryBuild is a frame of work.
        street.builder().GetTransform().SetPosition(castle.GetStandingPointForBuilder());
    }
    void Restore(Building& building, BuildState state, int level, float duration = 0.0f, float timer = 0.0f) {
        BuildingSave save(state);
        save.level = level;
        // The timer counts the work already done, not the work left: a duration of 60 with a timer
        // of 50 has 10 seconds to go.
        save.buildingDuration = duration;
        save.buildingTimer = timer;
        building.Setup(save);
        // Setup alone does not bring the hero back to the building; this call does, so the panel
        // is open for the checks that follow.
        building.HandlePlayerClose();
    }
};

// The gates in their order: the first that fails shows its caution, and nothing is paid.
TEST(BuildingGates, RefuseInOrderWithTheirCautionAndAnUnchangedWallet) {
    struct Case {
        const char* name;
        bool loggerSchool;
        int extraSettlers;  // beside the builder
        BuildState castleState;
        int castleLevel;
        int castleLevelNeeded;
        WalletSave money;
        CautionCase expected;
    };
    // Each row passes the gates before the one it names. The builder counts as a unit, so 2 extra
    // settlers make 3 and are refused, while 3 extra make 4 and get as far as the missing castle.
    // In the last row both 10 gold of 40 and 5 wood of 20 fall short, and the caution for coins is
    // the one shown.
    const std::vector<Case> cases = {
        {"logger school, 3 units", true, 2, BuildState::Finished, 1, 1, {1000, 1000, 1000, 0},
         CautionCase::TooEarlyToBuildLoggerSchool},
        {"logger school, 4 units goes on to the castle", true, 3, BuildState::NotBuilt, 0, 1, {1000, 1000, 1000, 0},
         CautionCase::NoCastle},
        {"castle not built, even with level 0 needed", false, 0, BuildState::NotBuilt, 0, 0, {1000, 1000, 1000, 0},
         CautionCase::NoCastle},
        {"castle being built", false, 0, BuildState::InProgress, 0, 0, {1000, 1000, 1000, 0}, CautionCase::NoCastle},
        {"castle level too low", false, 0, BuildState::Finished, 1, 2, {1000, 1000, 1000, 0},
         CautionCase::NeedUpgradeCastle},
        {"short on gold and wood", false, 0, BuildState::Finished, 1, 1, {10, 5, 1000, 0},
         CautionCase::NotEnoughCoins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A street for each row, so a caution or a target left by one case cannot pass for the
        // result of the next.
        BuildingStreet fresh;
        Testing::UnitVillage& v = fresh.village;
        for (int i = 0; i < c.extraSettlers; ++i) v.quantity->AddUnit(UnitRole::Unemployed);
        v.barrack->loggerCollege = c.loggerSchool;
        // Every entry gets the same needed level, so the row holds whichever building level the
        // gate looks up.
        fresh.barrackProgression.castleLevel.assign(fresh.barrackProgression.castleLevel.size(), c.castleLevelNeeded);
        BuildingSave castleSave(c.castleState);
        castleSave.level = c.castleLevel;
        v.castle->Setup(castleSave);
        fresh.wallet->Setup(c.money);
        fresh.SelectBuilder(1);
        // Taken after the wallet's Setup and the selection, so that only TryBuild lies between the
        // two readings.
        const ResourcesAmount before = fresh.Money();

        v.barrack->TryBuild();
        EXPECT_EQ(fresh.Caution(), BuildingStreet::Key(c.expected));
        EXPECT_EQ(fresh.Money(), before);
        EXPECT_EQ(v.barrack->GetBuildingState(), BuildState::NotBuilt);
        EXPECT_EQ(v.unit().builderJob->GetTargetBuilding(), nullptr);
    }
}

TEST_F(BuildingFlow, TheCastleIsNeverRefusedForNoCastleAndComparesItsOwnLevel) {
    street.SelectBuilder(1);
    // The castle is itself not built here, the very state that refuses the barrack with NoCastle.
    // It starts all the same and pays its first level: 1000 - 100 gold and 1000 - 50 wood.
    castle.TryBuild();
    EXPECT_EQ(street.Caution(), "");
    EXPECT_EQ(castle.GetBuildingState(), BuildState::InProgress);
    EXPECT_EQ(street.Money(), (ResourcesAmount{900, 950, 1000, 10}));
}

TEST(BuildingGates, TheCastlesLevelGateComparesItsOwnLevel) {
    BuildingStreet street;
    // Entry 1 asks for castle level 1 to build level 1, and the castle stands at level 0. The
    // refusal is the one for a low level, not the one for a missing castle.
    street.castleProgression.castleLevel = {0, 1, 1, 1};
    street.SelectBuilder(1);
    street.village.castle->TryBuild();
    EXPECT_EQ(street.Caution(), BuildingStreet::Key(CautionCase::NeedUpgradeCastle));
}

TEST_F(BuildingFlow, ADoubleTapAndAStaleSelectionPayOnce) {
    street.SelectBuilder(1);
    castle.TryBuild();
    castle.TryBuild();
    EXPECT_EQ(street.Money(), (ResourcesAmount{900, 950, 1000, 10}));

    // The barrack's panel still caches the builder, who has left the squad for the castle.
    Restore(castle, BuildState::Finished, 1);
    // With the castle finished at level 1 and plenty of money left, neither the castle nor the
    // price stands in the way; the absent builder is what stops this build.
    barrack.TryBuild();
    EXPECT_EQ(barrack.GetBuildingState(), BuildState::NotBuilt);
    EXPECT_EQ(street.Money(), (ResourcesAmount{900, 950, 1000, 10}));
}

TEST_F(BuildingFlow, TheBuildButtonFollowsTheBuildersLevel) {
    struct Case {
        int builderLevel;
        BuildState state;
        int buildingLevel;
        bool offered;
    };
    // A builder can raise a building only to a level no higher than his own: builder 2 may take
    // level 1 to 2 but not level 2 to 3. At MaxLevel even a builder of level 5 is offered nothing.
    const std::vector<Case> cases = {
        {1, BuildState::NotBuilt, 0, true},  {2, BuildState::Finished, 2, false}, {2, BuildState::Finished, 1, true},
        {1, BuildState::Finished, 1, false}, {5, BuildState::MaxLevel, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "builder " << c.builderLevel << " at level " << c.buildingLevel);
        Restore(castle, c.state, c.buildingLevel);
        street.SelectBuilder(c.builderLevel);
        EXPECT_EQ(street.castlePanel.On(street.castlePanel.build), c.offered);
        EXPECT_EQ(castle.CanStartBuild(), c.offered);
        // Interaction does not depend on the offer: a building the builder cannot raise still
        // answers the hero.
        EXPECT_TRUE(castle.CanInteract());
        if (c.offered) {
            EXPECT_EQ(street.castlePanel.caption->key, c.state == BuildState::Finished ? "button_upgrade" : "button_build");
        }
    }
}

TEST_F(BuildingFlow, TheBuilderWalksThereAndTheTimerRunsOnlyWhileItWorks) {
    Engine::Object& entrance = village.scene.CreateObject("Entrance");
    entrance.GetTransform().SetPosition({6.0f, Testing::farRow, 0.0f});
    castle.entrancePoint = entrance;
    street.SelectBuilder(1);
    castle.TryBuild();
    // The walk from x 0 to 6 takes 3 s at 2 units a second: no work yet.
    village.Run(1.0f);
    EXPECT_EQ(castle.buildingTimer, 0.0f);
    EXPECT_FALSE(street.castlePanel.On(street.castlePanel.bar));
    const float seconds = RunBuild(castle);
    // One of the three seconds of walking has passed, so 2 remain before the 60 seconds of level 1
    // begin. A timer that also ran during the walk would end the build about 2 seconds early.
    EXPECT_NEAR(seconds, 2.0f + 60.0f, 0.2f);
    EXPECT_EQ(castle.GetBuildingState(), BuildState::Finished);
    EXPECT_EQ(castle.GetCurrentLevel(), 1);
    EXPECT_EQ(village.unit().builderJob->GetTargetBuilding(), nullptr);
    EXPECT_TRUE(street.castlePanel.On(street.castlePanel.visual));
    EXPECT_FALSE(street.castlePanel.On(street.castlePanel.placeholder));
    EXPECT_FALSE(street.castlePanel.On(street.castlePanel.bar));
    EXPECT_TRUE(street.castlePanel.On(street.castlePanel.level));
}

TEST_F(BuildingFlow, ARestoredBuildFinishesAfterTheRestOfItsWork) {
    Restore(castle, BuildState::InProgress, 0, 60.0f, 50.0f);
    UnitSave record = Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, castle.GetEntrancePoint().x);
    // Target 1 is the castle. The unit is restored after the building and stands at its entrance,
    // so no walk is added to the 10 seconds left of 60.
    record.builderJobTargetID = 1;
    village.SetUp(record);
    EXPECT_NEAR(RunBuild(castle), 10.0f, 0.05f);
    EXPECT_EQ(castle.GetBuildingState(), BuildState::Finished);
}

TEST_F(BuildingFlow, ABuildOfNoLengthAndASkippedOneFinishAtTheNextFrameOfWork) {
    // Indexed by the level being built: level 1 takes no time and level 2 takes 10 seconds. The
    // first half of the test needs the one, the skip in the second half needs the other.
    street.castleProgression.upgradeDurations = {0.0f, 0.0f, 10.0f, 10.0f};
    BuilderAtCastle(1);
    castle.TryBuild();
    // Even a build of no length starts as InProgress; it is the builder's next frame of work that
    // finds the timer full and finishes it.
    EXPECT_EQ(castle.GetBuildingState(), BuildState::InProgress);
    village.scene.Step(frame);
    EXPECT_EQ(castle.GetBuildingState(), BuildState::Finished);

    Restore(barrack, BuildState::Finished, 1);
    castle.buildingState = BuildState::Finished;
    BuilderAtCastle(2);
    castle.TryBuild();
    village.scene.Step(frame);
    // Finished at level 1: the next skip price is entry 2.
    castle.SkipBuildingForGems();
    // 10 gems less a price of 2. The skip fills the timer but leaves finishing to the builder.
    EXPECT_EQ(street.Money().gems, 8);
    EXPECT_EQ(castle.GetBuildingState(), BuildState::InProgress) << "paid, but the builder has not worked yet";
    castle.SkipBuildingForGems();
    EXPECT_EQ(street.Money().gems, 8) << "a skipped build is not charged twice";
    village.scene.Step(frame);
    EXPECT_EQ(castle.GetBuildingState(), BuildState::Finished);
    castle.SkipBuildingForGems();
    EXPECT_EQ(street.Money().gems, 8) << "no build runs";
}

TEST(BuildingGates, SkipPricesFollowTheZeroStartSwitch) {
    for (const bool startsWithZero : {false, true}) {
        BuildingStreet fresh;
        fresh.castleProgression.skipPricesStartsWithZero = startsWithZero;
        // SetCosts is called again with the same costs because the switch was changed after the
        // tables were made. At level 1 the next price is then 1 with a zero start and 2 without,
        // which leaves 9 or 8 of the 10 gems.
        fresh.castleProgression.SetCosts(fresh.castleProgression.costs);
        BuildingSave save(BuildState::InProgress);
        save.level = 1;
        save.buildingDuration = 100.0f;
        fresh.village.castle->Setup(save);
        fresh.village.castle->SkipBuildingForGems();
        EXPECT_EQ(fresh.Money().gems, startsWithZero ? 9 : 8);
        EXPECT_EQ(fresh.castlePanel.skipPrice->text, startsWithZero ? "1" : "2");
    }
}

TEST_F(BuildingFlow, AGemSkipWithoutGemsShowsTheCautionAndKeepsTheTimer) {
    street.wallet->Setup(WalletSave{1000, 1000, 1000, 0});
    Restore(castle, BuildState::InProgress, 1, 100.0f, 5.0f);
    castle.SkipBuildingForGems();
    EXPECT_EQ(street.Caution(), BuildingStreet::Key(CautionCase::NotEnoughDiamonds));
    // The price is checked before the timer is touched, so a refused skip loses no progress and
    // gives none.
    EXPECT_EQ(castle.buildingTimer, 5.0f);
}

TEST_F(BuildingFlow, ThreeLevelsEndAtTheTopWithNoFurtherBuild) {
    // Two levels after level 0 make three entries, so level 2 is the last. The castle holds the
    // address of this progression and sees the new tables without another Setup.
    street.castleProgression = Testing::Progression("build_castle", 2, 10, 10, 0.0f);
    BuilderAtCastle(5);
    castle.TryBuild();
    village.Run(0.1f);
    EXPECT_EQ(castle.GetBuildingState(), BuildState::Finished);
    // Starting a build takes the builder out of the squad, so he is selected and placed again for
    // the second one. His level of 5 keeps the level rule from being the reason when the button
    // disappears at the top.
    BuilderAtCastle(5);
    castle.TryBuild();
    village.Run(0.1f);
    EXPECT_EQ(castle.GetBuildingState(), BuildState::MaxLevel);
    EXPECT_EQ(castle.GetCurrentLevel(), 2);
    street.SelectBuilder(5);
    EXPECT_FALSE(street.castlePanel.On(street.castlePanel.build));
    EXPECT_FALSE(street.castlePanel.On(street.castlePanel.price));
    const ResourcesAmount before = street.Money();
    castle.TryBuild();
    EXPECT_EQ(castle.GetBuildingState(), BuildState::MaxLevel);
    EXPECT_EQ(street.Money(), before);
}

TEST_F(BuildingFlow, ALevelAtOrPastTheLastEntryIsTheTop) {
    // The tables end at entry 3, so level 5 lies past them. The timer is already full, so the
    // first frame of work completes the build, and it has to end at MaxLevel without a look at an
    // entry that does not exist.
    Restore(castle, BuildState::InProgress, 5, 1.0f, 1.0f);
    UnitSave record = Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, castle.GetEntrancePoint().x);
    record.builderJobTargetID = 1;
    village.SetUp(record);
    village.scene.Step(frame);
    EXPECT_EQ(castle.GetBuildingState(), BuildState::MaxLevel);
}

TEST_F(BuildingFlow, ABuilderSentToABuildingThatIsNoLongerBeingBuiltIsLetGo) {
    Restore(castle, BuildState::Finished, 1);
    UnitSave record = Testing::UnitVillage::Record(UnitRole::Builder, ActivityName::Job, castle.GetEntrancePoint().x);
    record.builderJobTargetID = 1;
    village.SetUp(record);
    // The restored record is believed at first: the builder keeps his target until his first frame
    // of work shows that no build is running.
    ASSERT_EQ(village.unit().builderJob->GetTargetBuilding(), &castle);
    village.scene.Step(frame);
    EXPECT_EQ(village.unit().builderJob->GetTargetBuilding(), nullptr);
    EXPECT_EQ(castle.GetCurrentLevel(), 1) << "no work is taken outside a running build";
    EXPECT_TRUE(village.DetectorOn());
}

TEST_F(BuildingFlow, AnEmptyPriceTableMakesTheBuildingUnbuildableWithALogLine) {
    // Created before Restore, during which the line about the price table is written.
    Testing::LogCapture log;
    BuildingProgression empty;
    empty.id = "build_barracks";
    barrack.buildingProgression = &empty;
    Restore(barrack, BuildState::NotBuilt, 0);
    EXPECT_TRUE(log.Contains("has no price table"));
    // Level 3 is more than enough for a first build, so the missing prices are what hide the
    // button.
    street.SelectBuilder(3);
    EXPECT_FALSE(street.barrackPanel.On(street.barrackPanel.build));
    barrack.TryBuild();
    EXPECT_EQ(barrack.GetBuildingState(), BuildState::NotBuilt);
}

TEST_F(BuildingFlow, WalkingAwayClosesThePanelButTheWorkKeepsShowingItsBar) {
    Restore(castle, BuildState::InProgress, 0, 60.0f, 0.0f);
    street.SelectBuilder(1);
    castle.HandlePlayerFar();
    for (Engine::Object* element : {street.castlePanel.title, street.castlePanel.price, street.castlePanel.build,
                                    street.castlePanel.skips}) {
        EXPECT_FALSE(element->ActiveSelf()) << element->Name();
    }
    EXPECT_FALSE(castle.CanInteract());
    // One step of work, called directly as no builder has been sent. The hero is still far away,
    // so the bar, the skips and the timer come from the work and not from his approach.
    castle.PerformBuilding();
    EXPECT_TRUE(street.castlePanel.On(street.castlePanel.bar));
    EXPECT_TRUE(street.castlePanel.On(street.castlePanel.skips));
    EXPECT_TRUE(street.castlePanel.timer->GetObject().ActiveSelf());
    castle.CanSkipBuilding = false;
    castle.PerformBuilding();
    EXPECT_FALSE(street.castlePanel.On(street.castlePanel.skips));
}

TEST_F(BuildingFlow, TheSmokeRisesAtTheFirstFrameOfWorkAndSettlesAfterTheEnd) {
    street.castleProgression.upgradeDurations = {0.0f, 1.0f, 1.0f, 1.0f};
    Engine::Object& smoke = *street.castlePanel.smoke;
    EXPECT_FALSE(smoke.ActiveSelf());
    Restore(castle, BuildState::InProgress, 0, 1.0f, 0.0f);
    castle.PerformBuilding();
    EXPECT_TRUE(smoke.ActiveSelf());
    // A full timer makes the next PerformBuilding finish the build, with no need to wait out the
    // second of work.
    castle.buildingTimer = 1.0f;
    castle.PerformBuilding();
    EXPECT_EQ(castle.GetBuildingState(), BuildState::Finished);
    // The smoke outlives the build by a delay that ends between 0.8 and 0.9 seconds, and the two
    // checks stand on either side of it.
    village.Run(0.8f);
    EXPECT_TRUE(smoke.ActiveSelf());
    village.Run(0.1f);
    EXPECT_FALSE(smoke.ActiveSelf());

    // A new build started before the old smoke has settled keeps its own smoke.
    castle.PerformBuilding();
    street.SelectBuilder(2);
    castle.TryBuild();
    ASSERT_EQ(castle.GetBuildingState(), BuildState::InProgress);
    castle.buildingTimer = 1.0f;
    castle.PerformBuilding();
    // Less than the delay, so the hide of the build that has just ended is still pending when the
    // next one starts. The later run of 1 second goes past the moment it was due.
    village.Run(0.4f);
    Restore(castle, BuildState::Finished, 2);
    street.SelectBuilder(3);
    castle.TryBuild();
    castle.PerformBuilding();
    village.Run(1.0f);
    EXPECT_TRUE(smoke.ActiveSelf()) << "the last build's pending hide was cancelled";
}

TEST_F(BuildingFlow, AppearingOpensTheSiteAndNeedsNoDetector) {
    Restore(barrack, BuildState::NotAvailable, 0);
    EXPECT_FALSE(street.barrackPanel.On(street.barrackPanel.visual));
    EXPECT_FALSE(street.barrackPanel.On(street.barrackPanel.placeholder));
    // Guards the premise: without a detector wired, AppearInWillage has to work on the building
    // alone.
    ASSERT_FALSE(barrack.detector);
    barrack.AppearInWillage();
    EXPECT_EQ(barrack.GetBuildingState(), BuildState::NotBuilt);
    EXPECT_TRUE(street.barrackPanel.On(street.barrackPanel.placeholder));
    EXPECT_FALSE(street.barrackPanel.On(street.barrackPanel.visual));
    EXPECT_FALSE(street.barrackPanel.On(street.barrackPanel.title));
    // Appearing only opens a site that was not available; a finished building keeps its state and
    // is not set back to NotBuilt.
    Restore(castle, BuildState::Finished, 2);
    castle.AppearInWillage();
    EXPECT_EQ(castle.GetBuildingState(), BuildState::Finished);
}

TEST_F(BuildingFlow, AnUnavailableBuildingNeverNoticesTheHero) {
    Engine::Object& detectorObject = village.scene.CreateObject("Detector");
    barrack.detector = detectorObject.AddComponent<PlayerDetector>();
    // The detector is wired before Restore, since restoring the NotAvailable state is what
    // switches its object off.
    Restore(barrack, BuildState::NotAvailable, 0);
    EXPECT_FALSE(detectorObject.ActiveSelf());
    barrack.AppearInWillage();
    EXPECT_TRUE(detectorObject.ActiveSelf());
}

// Each kind saves its own record, the building's part inside it, and takes the same kind back.
TEST(BuildingRecords, EveryKindRoundTripsItsRecordAndRefusesAnother) {
    Engine::Scene scene;
    BuildingProgression progression = Testing::Progression("build_x", 3, 1, 1, 1.0f);
    std::vector<Building*> kinds;
    scene.Load([&](Engine::Scene& s) {
        kinds = {&s.CreateObject("Castle").AddComponent<Castle>(),
                 &s.CreateObject("College").AddComponent<College>(),
                 &s.CreateObject("Warriors").AddComponent<CollegeForWarriors>(),
                 &s.CreateObject("Kitchen").AddComponent<Kitchen>(),
                 &s.CreateObject("Toilet").AddComponent<Toilet>(),
                 &s.CreateObject("Training").AddComponent<TrainingPlace>()};
    });
    const std::vector<std::string> names = {"Castle", "College", "CollegeForWarriors", "Kitchen", "Toilet",
                                            "TrainingPlace"};
    BuildingSave building(BuildState::InProgress);
    building.level = 2;
    building.buildingDuration = 30.0f;
    building.buildingTimer = 12.5f;
    KitchenSave kitchen;
    kitchen.building = building;
    kitchen.nextMealIndex = 4;
    kitchen.foodIsReady = true;
    // With no meal under way the next one takes the configured time: the default without settings.
    kitchen.cooking = BuildingActionSave(false, Kitchen::defaultCookDuration, 0.0f);
    kitchen.teaching = BuildingActionSave(false, Kitchen::hiringDuration, 0.0f);
    SchoolSave school;
    school.building = building;
    school.teaching = BuildingActionSave(true, 9.0f, 3.0f);
    school.skipPrice = 7;
    ToiletSave toilet;
    toilet.building = building;
    // The duration is the configured one, whatever the file says: the default without settings.
    toilet.suspending = BuildingActionSave(true, Toilet::defaultSuspendingDuration, 2.0f);
    TrainingFieldSave training;
    training.building = building;
    training.skipPriceForUpgrading = 5;
    // Matched to kinds and names by index, so the three lists have to keep one order. The school
    // record appears twice because College and CollegeForWarriors save the same type.
    const std::vector<SaveState> records = {building, school, school, kitchen, toilet, training};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(names[i]);
        kinds[i]->buildingProgression = &progression;
        EXPECT_EQ(kinds[i]->FullTypeName(), names[i]);
        // A refusal is tried first with a campfire's record, a type that none of these kinds
        // takes.
        EXPECT_FALSE(kinds[i]->RestoringState(CampfireSave{}));
        ASSERT_TRUE(kinds[i]->RestoringState(records[i]));
        EXPECT_EQ(kinds[i]->CaptureState(), records[i]);
        EXPECT_EQ(kinds[i]->CaptureBuildingState(), building);
        // Initialize drops what was restored and returns to the state of a new game, in which
        // these six kinds are not available yet.
        kinds[i]->Initialize();
        EXPECT_EQ(kinds[i]->GetBuildingState(), BuildState::NotAvailable);
    }
}

TEST(BuildingRecords, TheCampfireStartsAtTheTopAndKeepsItsSoup) {
    Engine::Scene scene;
    Campfire* campfire = nullptr;
    scene.Load([&](Engine::Scene& s) { campfire = &s.CreateObject("Campfire").AddComponent<Campfire>(); });
    campfire->Initialize();
    // Unlike the other kinds, the campfire has nothing to build: a new game starts with it at the
    // top level.
    EXPECT_EQ(campfire->GetBuildingState(), BuildState::MaxLevel);
    EXPECT_EQ(campfire->FullTypeName(), "Campfire");
    // Both flags are set, so a field lost on the way through restoring and capturing would show in
    // the comparison. The plain building record below is refused, as the campfire has a type of
    // its own.
    ASSERT_TRUE(campfire->RestoringState(CampfireSave{BuildState::MaxLevel, true, true}));
    EXPECT_EQ(campfire->CaptureState(), SaveState(CampfireSave{BuildState::MaxLevel, true, true}));
    EXPECT_FALSE(campfire->RestoringState(BuildingSave{}));
}

TEST(BuildingRecords, SchoolBuildersStandBesideTheDoor) {
    Engine::Scene scene;
    College* college = nullptr;
    CollegeForWarriors* warriors = nullptr;
    scene.Load([&](Engine::Scene& s) {
        college = &s.CreateObject("College").AddComponent<College>();
        warriors = &s.CreateObject("Warriors").AddComponent<CollegeForWarriors>();
    });
    college->GetTransform().SetPosition({10.0f, 1.7f, 0.0f});
    warriors->GetTransform().SetPosition({-4.0f, 1.7f, 0.0f});
    // Both schools place the builder 1.46 to the right of their own position: 10 + 1.46 and -4 +
    // 1.46. No entrance is set here, so the point comes from the building alone.
    EXPECT_FLOAT_EQ(college->GetStandingPointForBuilder().x, 11.46f);
    EXPECT_FLOAT_EQ(warriors->GetStandingPointForBuilder().x, -2.54f);
}

}  // namespace

namespace {

using Testing::BuildingStreet;

// The castle's build skipped for a video, on the headless video service with a chosen language.
struct VideoSkip : ::testing::Test {
    Testing::FixedDevice device;
    Engine::RewardedVideoOutcomes outcomes;
    // Built on outcomes and therefore declared after it. The device and the videos also come
    // before the street, so they are destroyed after the scene that holds pointers to them.
    Engine::ScriptedRewardedVideos videos{outcomes};
    BuildingStreet street;
    Castle& castle = *street.village.castle;
    Ads* ads = nullptr;

    void Build(Engine::SystemLanguage language, bool skipAd = false) {
        device.SetSystemLanguage(language);
        Engine::Services services;
        services.device = &device;
        services.rewardedVideos = &videos;
        // Set before the Load that creates Ads, so the services are there from its first frame.
        street.village.scene.SetServices(services);
        // Polling at the start of a frame is what delivers a video's result, so a reward never
        // arrives inside the SkipBuildingForAds call that asked for it.
        street.village.scene.AddFrameStartHook([this] { videos.Poll(); });
        street.village.scene.Load([&](Engine::Scene& s) {
            ads = &s.CreateObject("Ads").AddComponent<Ads>();
            ads->_skipAd = skipAd;
        });
        BuildingSave save(BuildState::InProgress);
        save.buildingDuration = 60.0f;
        castle.Setup(save);
        Step(2);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) street.village.scene.Step(Testing::frame);
    }
    // Looks at the timer and not at the state: no builder works here, so a skipped castle stays
    // InProgress with a full timer.
    bool Skipped() const { return castle.buildingTimer >= castle.buildDuration; }
};

TEST_F(VideoSkip, ARussianDeviceGrantsItAtOnce) {
    Build(Engine::SystemLanguage::Russian);
    castle.SkipBuildingForAds();
    EXPECT_TRUE(Skipped());
    // The one load is the request made while the fixture was starting; granting the skip adds
    // none.
    EXPECT_EQ(videos.LoadsRequested(), 1) << "no video was shown";
}

TEST_F(VideoSkip, SkipAdGrantsItWithoutAVideo) {
    Build(Engine::SystemLanguage::English, /*skipAd=*/true);
    castle.SkipBuildingForAds();
    EXPECT_TRUE(Skipped());
}

TEST_F(VideoSkip, AWatchedVideoSkipsAndAClosedOrMissingOneDoesNot) {
    Build(Engine::SystemLanguage::English);
    outcomes.SetNext(Engine::RewardedVideoOutcome::Close);
    castle.SkipBuildingForAds();
    Step(3);
    EXPECT_FALSE(Skipped());
    // Set some frames ahead of the tap, so that the load after the closed video already meets this
    // outcome and the next tap finds no video to show.
    outcomes.SetNext(Engine::RewardedVideoOutcome::Unavailable);
    Step(3);
    castle.SkipBuildingForAds();
    Step(3);
    EXPECT_FALSE(Skipped());
    Step(3);
    castle.SkipBuildingForAds();
    EXPECT_FALSE(Skipped()) << "the reward comes with the end of the video";
    Step(1);
    EXPECT_TRUE(Skipped());
}

TEST_F(VideoSkip, AConfirmationForAnEarlierBuildNeverSkipsALaterOne) {
    Build(Engine::SystemLanguage::English);
    castle.SkipBuildingForAds();
    // The build ends and a new one starts before the video's reward arrives.
    BuildingSave finished(BuildState::Finished);
    finished.level = 1;
    castle.Setup(finished);
    castle.HandlePlayerClose();
    street.SelectBuilder(2);
    castle.TryBuild();
    ASSERT_EQ(castle.GetBuildingState(), BuildState::InProgress);
    // Level 2 takes 120 seconds, so two frames of work could not fill the timer by themselves;
    // only a misplaced reward could.
    Step(2);
    EXPECT_FALSE(Skipped());
}

}  // namespace
