/*
 * Runs harvesters frame by frame and checks the loop of order, walk, work, load and delivery, with
 * what starts, interrupts or ends it. Three fields of the job carry that state, and the tests both
 * read and write them: canHarvest is the standing order, harvestTimer the work done so far and
 * currentResourceCarry the load. Writing them directly puts a unit in the middle of the loop
 * without playing the earlier part. Cases in a loop share one unit, so what one case leaves must
 * be cleared or overwritten for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tests/game/units/harvest_street.h"
#include "tests/support/log_capture.h"

namespace {

using Testing::HarvestStreet;

struct Harvesting : ::testing::Test {
    HarvestStreet harvest;
    // Declared after harvest because it refers to a part of it.
    Testing::UnitVillage& village = harvest.village;

    void SetWood(int wood, int woodLimit) {
        // The same limits are given for two levels, and gold and rocks stay at 1000, so that only
        // wood can run out of room.
        harvest.storage->SetLimits({{1000, woodLimit, 1000, 0}, {1000, woodLimit, 1000, 0}});
        harvest.wallet.SetResourceCount(ResourceType::Wood, wood);
    }
    float DistanceX(Unit& unit, float x) { return std::abs(unit.GetTransform().Position().x - x); }
};

// One order, per trade: the walk stops within the trade's reach of the source, the work takes the
// trade's duration (half under the speed offer), the load is the level's (twice under the double
// amount offer), and the load goes to the storage, after which the order is done.
struct CycleCase {
    const char* name;
    UnitRole role;
    ResourceType type;
    float sourceX;
    // Distance along x at which the unit stops walking and begins to work. It differs by trade:
    // 1.0 for wood, 1.4 for rock and 0.1 for gold.
    float reach;
    bool speedOffer;
    bool doubleAmount;
    float workSeconds;
    int load;
};

class OrderCycle : public Harvesting, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(OrderCycle, WalksWorksCarriesAndDelivers) {
    const CycleCase& c = GetParam();
    harvest.storage->SetLimits({{100, 100, 100, 0}, {100, 100, 100, 0}});
    // An empty save brings the wallet to zero, which is why the amount at the end can be compared
    // with the load alone.
    harvest.wallet.Setup(WalletSave{});
    Unit& unit = harvest.Harvester(c.role);
    HarvesterJob& job = HarvestStreet::Job(unit);
    if (c.speedOffer) unit.StartBonus(OfferName::SpeedBoostHarvesters, Testing::unitSpeed);
    if (c.doubleAmount) unit.StartBonus(OfferName::DoubleAmount, 0.0f);
    switch (c.type) {
        case ResourceType::Gold: unit.StartHarvestingGold(); break;
        case ResourceType::Rock: unit.StartHarvestingStone(); break;
        case ResourceType::Wood: unit.StartHarvestingWood(); break;
    }
    ASSERT_TRUE(job.canHarvest);
    EXPECT_FALSE(village.DetectorOn()) << "the unit cannot be taken back before its first load";

    ASSERT_TRUE(village.RunUntil([&] { return job.IsBusy(); }, 60.0f));
    EXPECT_LE(DistanceX(unit, c.sourceX), c.reach);
    // The unit stops on the first frame that brings it within reach, so it can be inside by one
    // frame's stride at most. The 1e-4 allows for float rounding.
    EXPECT_GT(DistanceX(unit, c.sourceX), c.reach - Testing::unitSpeed * Testing::frame - 1e-4f);
    EXPECT_EQ(unit.skin->GetCurrentUnitSkin()->CurrentAnimationName(), "mining");

    // Counts the frames from the start of work to its end. The tolerance of two frames covers the
    // first and the last, which may be only partly spent on work.
    float worked = 0.0f;
    ASSERT_TRUE(village.RunUntil([&] {
        worked += Testing::frame;
        return !job.IsBusy();
    }, 30.0f));
    EXPECT_NEAR(worked, c.workSeconds, 2 * Testing::frame);
    EXPECT_EQ(job.currentResourceCarry, c.load);
    EXPECT_TRUE(village.DetectorOn()) << "a complete load lets the hero take the unit back";

    // The order is cleared by the delivery and not by the finished load, so waiting for canHarvest
    // to drop covers the whole walk back.
    ASSERT_TRUE(village.RunUntil([&] { return !job.canHarvest; }, 60.0f));
    EXPECT_EQ(job.currentResourceCarry, 0);
    const ResourcesAmount money = harvest.Money();
    EXPECT_EQ(c.type == ResourceType::Gold ? money.gold : c.type == ResourceType::Rock ? money.rocks : money.wood, c.load);
    EXPECT_EQ(harvest.deliveries, 1);
    EXPECT_LE(DistanceX(unit, HarvestStreet::storageX), HarvesterJob::deliveryReach + 1e-4f);

    // Five more seconds give a wrongly repeated order time to show: the unit must stay near the
    // storage and the delivery count must remain 1.
    village.Run(5.0f);
    EXPECT_LE(DistanceX(unit, HarvestStreet::storageX), village.unit().woodCuttingJob->patrolingRadius + 0.05f)
        << "the unit waits near the storage";
    EXPECT_EQ(harvest.deliveries, 1) << "one order is one cycle";
}

INSTANTIATE_TEST_SUITE_P(
    Trades, OrderCycle,
    ::testing::Values(CycleCase{"Wood", UnitRole::WoodCutter, ResourceType::Wood, HarvestStreet::treeX, 1.0f, false, false, 10.0f, 4},
                      CycleCase{"Rock", UnitRole::RockCrasher, ResourceType::Rock, HarvestStreet::rockX, 1.4f, false, false, 10.0f, 4},
                      CycleCase{"Gold", UnitRole::Miner, ResourceType::Gold, HarvestStreet::mineX, 0.1f, false, false, 10.0f, 4},
                      CycleCase{"WoodFaster", UnitRole::WoodCutter, ResourceType::Wood, HarvestStreet::treeX, 1.0f, true, false, 5.0f, 4},
                      CycleCase{"WoodDouble", UnitRole::WoodCutter, ResourceType::Wood, HarvestStreet::treeX, 1.0f, false, true, 10.0f, 8}),
    [](const ::testing::TestParamInfo<CycleCase>& tested) { return std::string(tested.param.name); });

TEST_F(Harvesting, ADeliveryStoresWhatFitsShowsItAndTheUnitKeepsTheRest) {
    // Leaves room for 4. Of a load of 10, 4 are stored, which brings the wallet to 200, and 6 stay
    // with the unit.
    SetWood(196, 200);
    Unit& unit = harvest.Harvester(UnitRole::WoodCutter, HarvestStreet::storageX);
    HarvesterJob& job = *unit.woodCuttingJob;
    // Raises the level 1 load to 10, so that the unit counts as full and heads for the storage
    // rather than the tree.
    harvest.stats.maxResourceCarry = {0, 10};
    job.currentResourceCarry = 10;
    job.canHarvest = true;
    village.scene.Step(Testing::frame);

    EXPECT_EQ(harvest.wallet.woodCount, 200);
    EXPECT_EQ(job.currentResourceCarry, 6);
    // The order ends although 6 are left over; a partial delivery still completes the cycle.
    EXPECT_FALSE(job.canHarvest);
    EXPECT_EQ(harvest.popupParts[0]->count->text, "+ 4");
    EXPECT_EQ(harvest.popupParts[0]->icon->picture, "wood");
    EXPECT_EQ(harvest.deliveries, 1);
}

TEST_F(Harvesting, AFullWalletIsNotDeliveredToAndTheLoadWaitsNearTheStorageUntilThereIsRoom) {
    // The wallet is at its limit, so there is no room even for one piece.
    SetWood(200, 200);
    Unit& unit = harvest.Harvester(UnitRole::WoodCutter, 3.0f);
    HarvesterJob& job = *unit.woodCuttingJob;
    job.currentResourceCarry = 4;
    job.canHarvest = true;
    village.Run(10.0f);
    EXPECT_EQ(harvest.deliveries, 0);
    EXPECT_EQ(job.currentResourceCarry, 4);
    EXPECT_LE(DistanceX(unit, HarvestStreet::storageX), job.patrolingRadius + 0.05f);

    // Makes room for 50. The waiting unit must notice this by itself, since nothing gives it a new
    // order, and 150 plus its 4 makes 154.
    harvest.wallet.SetResourceCount(ResourceType::Wood, 150);
    ASSERT_TRUE(village.RunUntil([&] { return harvest.deliveries == 1; }, 10.0f));
    EXPECT_EQ(harvest.wallet.woodCount, 154);
    EXPECT_EQ(job.currentResourceCarry, 0);
}

TEST_F(Harvesting, ALeftoverLoadIsDeliveredWithoutAnOrderOnceTheWalletHasRoom) {
    SetWood(100, 200);
    Unit& unit = harvest.Harvester(UnitRole::WoodCutter, 4.0f);
    // canHarvest is not set, and 3 is less than the full load of 4. Neither an order nor a full
    // load is needed to bring in what is left.
    unit.woodCuttingJob->currentResourceCarry = 3;
    ASSERT_TRUE(village.RunUntil([&] { return harvest.deliveries == 1; }, 10.0f));
    EXPECT_EQ(harvest.wallet.woodCount, 103);
}

// Ending the automatic offer stops at once only a harvester that is neither working nor full.
TEST_F(Harvesting, DisablingAutoHarvestStopsOnlyAnIdleHarvesterThatIsNotFull) {
    struct Case {
        const char* name;
        float timer;
        int load;
        bool keepsOrder;
    };
    // A timer of 3 with no load is work in progress, and a load of 4 is full at level 1. Both keep
    // the order so that the started cycle can end; only the case with neither loses it.
    for (const Case& c : {Case{"timer 0, not full", 0.0f, 0, false}, Case{"working", 3.0f, 0, true},
                          Case{"full", 0.0f, 4, true}}) {
        SCOPED_TRACE(c.name);
        Unit& unit = harvest.Harvester(UnitRole::WoodCutter);
        HarvesterJob& job = *unit.woodCuttingJob;
        job.EnableAutoHarvest();
        EXPECT_TRUE(job.canHarvest) << "the offer starts a harvester that was never ordered";
        // The timer and the load are written after the offer is switched on and just before it is
        // switched off. No frame runs in between, so the job sees exactly these values.
        job.harvestTimer = c.timer;
        job.currentResourceCarry = c.load;
        job.DisableAutoHarvest();
        EXPECT_FALSE(job.autoHarvestModeOn);
        EXPECT_EQ(job.canHarvest, c.keepsOrder);
    }
}

TEST_F(Harvesting, AutomaticHarvestingRepeatsTheCycle) {
    harvest.storage->SetLimits({{100, 100, 100, 0}, {100, 100, 100, 0}});
    harvest.wallet.Setup(WalletSave{});
    harvest.stats.harvestDuration = 1.0f;
    // Starts at the edge of the wood cutter's reach of 1.0 to save the first walk.
    Unit& unit = harvest.Harvester(UnitRole::WoodCutter, HarvestStreet::treeX - 1.0f);
    unit.StartBonus(OfferName::Autoharvest, 0.0f);
    // The second delivery can only come from a cycle the unit began on its own. Two loads of 4
    // make the 8 checked below, and the order is still standing afterwards.
    ASSERT_TRUE(village.RunUntil([&] { return harvest.deliveries == 2; }, 120.0f));
    EXPECT_EQ(harvest.wallet.woodCount, 8);
    EXPECT_TRUE(unit.woodCuttingJob->canHarvest);
}

TEST_F(Harvesting, InterruptedWorkKeepsItsTimerAndResumesFromThere) {
    // Half a unit from the tree is already within reach, so nearly all of the 4 seconds go into
    // work and the timer must pass 3.5.
    Unit& unit = harvest.Harvester(UnitRole::WoodCutter, HarvestStreet::treeX - 0.5f);
    HarvesterJob& job = *unit.woodCuttingJob;
    unit.StartHarvestingWood();
    village.Run(4.0f);
    const float worked = job.harvestTimer;
    ASSERT_GT(worked, 3.5f);

    // The unit joins the squad before it is told to follow. Following stops the work, but both the
    // timer and the order must survive it unchanged.
    village.squad->AddUnitToSquad(unit);
    unit.SetActivity(ActivityName::Following);
    village.Run(2.0f);
    EXPECT_FLOAT_EQ(job.harvestTimer, worked);
    EXPECT_TRUE(job.canHarvest);

    // Leaving the squad sends the unit back to its job, with no second call to
    // StartHarvestingWood.
    unit.KickFromSquad();
    ASSERT_TRUE(village.RunUntil([&] { return job.currentResourceCarry == 4; }, 20.0f));
    // The walk back took some of the time; the work itself was only the rest of the load.
    EXPECT_EQ(job.harvestTimer, 0.0f);
}

TEST_F(Harvesting, AHarvestDurationOfZeroCompletesTheLoadAtOnce) {
    harvest.stats.harvestDuration = 0.0f;
    Unit& unit = harvest.Harvester(UnitRole::WoodCutter, HarvestStreet::treeX);
    HarvesterJob& job = *unit.woodCuttingJob;
    // The unit stands at the tree and has its order, so a single step must be enough. The timer
    // must also end at zero and not keep that step's time.
    job.canHarvest = true;
    village.scene.Step(Testing::frame);
    EXPECT_EQ(job.currentResourceCarry, 4);
    EXPECT_EQ(job.harvestTimer, 0.0f);
}

// Without a built storage a harvester idles at its school, the miner at the castle once built and
// else at the campfire; a missing school falls through to the campfire.
TEST_F(Harvesting, IdlePlacesWithoutAStorage) {
    struct Case {
        const char* name;
        UnitRole role;
        bool castleBuilt;
        bool removeSchools;
        float expectedX;
    };
    const float campfireX = village.campfire->GetEntrancePoint().x;
    const float castleX = village.castle->GetEntrancePoint().x;
    // The row that removes the schools has to stay last, because the destroyed buildings do not
    // come back and their pointers must not be used again.
    for (const Case& c : {Case{"wood cutter", UnitRole::WoodCutter, false, false, 60.0f},
                          Case{"rock crasher", UnitRole::RockCrasher, false, false, 70.0f},
                          Case{"miner, castle built", UnitRole::Miner, true, false, castleX},
                          Case{"miner, no castle", UnitRole::Miner, false, false, campfireX},
                          Case{"wood cutter, no school", UnitRole::WoodCutter, false, true, campfireX}}) {
        SCOPED_TRACE(c.name);
        // Both buildings are set up again for each case, since the castle's state changes from row
        // to row.
        harvest.storage->Setup(BuildingSave(BuildState::NotBuilt));
        village.castle->Setup(c.castleBuilt ? HarvestStreet::Built(1) : BuildingSave(BuildState::NotBuilt));
        if (c.removeSchools) {
            village.scene.Destroy(harvest.loggerSchool->GetObject());
            village.scene.Destroy(harvest.masonSchool->GetObject());
            // A step after Destroy lets the removal take effect before the unit looks for a place
            // to wait.
            village.scene.Step(Testing::frame);
        }
        // Starting 8 to the side means the unit has to walk to the expected place and does not
        // pass by simply standing still.
        Unit& unit = harvest.Harvester(c.role, c.expectedX + 8.0f);
        village.Run(10.0f);
        EXPECT_LE(DistanceX(unit, c.expectedX), unit.woodCuttingJob->patrolingRadius + 0.05f);
    }
}

TEST_F(Harvesting, AFullLoadWithoutAStorageWaitsAtItsSource) {
    village.scene.Destroy(harvest.storage->GetObject());
    village.scene.Step(Testing::frame);
    // The miner starts 6 away from the mine, with a full load and a standing order but nowhere to
    // deliver. It must go to its source and keep the load of 4.
    Unit& unit = harvest.Harvester(UnitRole::Miner, HarvestStreet::mineX - 6.0f);
    unit.minerJob->currentResourceCarry = 4;
    unit.minerJob->canHarvest = true;
    village.Run(8.0f);
    EXPECT_LE(DistanceX(unit, HarvestStreet::mineX), unit.minerJob->patrolingRadius + 0.05f);
    EXPECT_EQ(unit.minerJob->currentResourceCarry, 4);
}

// A pooled unit set up again forgets the offers; a running offer applies them again.
TEST_F(Harvesting, SettingUpAgainTurnsTheOffersEffectsOff) {
    Unit& unit = harvest.Harvester(UnitRole::WoodCutter);
    unit.StartBonus(OfferName::Autoharvest, 0.0f);
    unit.StartBonus(OfferName::DoubleAmount, 0.0f);
    unit.StartBonus(OfferName::SpeedBoostHarvesters, 5.0f);
    // The same unit is set up a second time, so the reference above still points to it. Both
    // multipliers must be back at 1, or a reused unit would keep the bonuses of its earlier life.
    harvest.Harvester(UnitRole::WoodCutter);
    EXPECT_FALSE(unit.woodCuttingJob->autoHarvestModeOn);
    EXPECT_EQ(unit.woodCuttingJob->AmountMultiplier(), 1);
    EXPECT_EQ(unit.woodCuttingJob->DurationMultiplier(), 1.0f);
}

// The source's button by the selected unit: only its own trade, not yet full, sees it.
TEST_F(Harvesting, TheSourceOffersItsButtonToASelectedUnitOfItsTradeThatIsNotFull) {
    struct Case {
        const char* name;
        UnitRole role;
        int load;
        // The outline and the button are separate answers: a full wood cutter still gets the
        // outline, but no button.
        bool outline;
        bool button;
    };
    ResourceTree& tree = *harvest.tree;
    ResourceCanvas& canvas = *tree.presentor;
    const Engine::SpriteRenderer& picture = *canvas.visual;
    HarvestStreet::HeroComes(tree);
    for (const Case& c : {Case{"wood cutter", UnitRole::WoodCutter, 0, true, true},
                          Case{"full wood cutter", UnitRole::WoodCutter, 4, true, false},
                          Case{"rock crasher", UnitRole::RockCrasher, 0, false, false},
                          Case{"builder", UnitRole::Builder, 0, false, false}}) {
        SCOPED_TRACE(c.name);
        Unit& unit = harvest.Harvester(c.role, HarvestStreet::treeX);
        // For the builder this is its wood cutting job, so the checks below also show that the
        // tree gives no order to a unit of another trade.
        HarvestStreet::Job(unit).currentResourceCarry = c.load;
        harvest.street.Select(unit);
        village.scene.Step(Testing::frame);
        EXPECT_EQ(picture.GetMaterial() == canvas.outlineMaterial, c.outline);
        EXPECT_EQ(canvas.harvestButton->ActiveSelf(), c.button);

        tree.StartHarvesting();
        EXPECT_EQ(HarvestStreet::Job(unit).canHarvest, c.button) << "the button acts exactly when it is offered";
        // A unit that takes the order leaves the squad, and one that is refused stays in it.
        EXPECT_EQ(village.squad->HasUnit(unit), !c.button);
        // Clears what this case may have left, an order or a place in the squad, because the next
        // one uses the same unit.
        HarvestStreet::Job(unit).canHarvest = false;
        unit.KickFromSquad();
    }

    // Being in reach with the hero near is not enough: once the selection is cancelled, the next
    // step must take away both the button and the outline.
    Unit& cutter = harvest.Harvester(UnitRole::WoodCutter, HarvestStreet::treeX);
    harvest.street.Select(cutter);
    cutter.CancelSelection();
    village.scene.Step(Testing::frame);
    EXPECT_FALSE(canvas.harvestButton->ActiveSelf());
    EXPECT_NE(picture.GetMaterial(), canvas.outlineMaterial);
}

TEST_F(Harvesting, TheHeroWalkingAwayClosesTheSourceAndItsButtonActsNoMore) {
    ResourceTree& tree = *harvest.tree;
    HarvestStreet::HeroComes(tree);
    Unit& unit = harvest.Harvester(UnitRole::WoodCutter, HarvestStreet::treeX);
    harvest.street.Select(unit);
    village.scene.Step(Testing::frame);
    ASSERT_TRUE(tree.presentor->harvestButton->ActiveSelf());
    HarvestStreet::HeroLeaves(tree);
    // Checked without a step, so the button has to go as soon as the hero leaves.
    EXPECT_FALSE(tree.presentor->harvestButton->ActiveSelf());
    // The unit is still the selected one here. The call must be refused because the hero has gone,
    // even if a press arrives after the button was hidden.
    tree.StartHarvesting();
    EXPECT_FALSE(unit.woodCuttingJob->canHarvest);
}

TEST_F(Harvesting, TheMineOffersItsButtonToAMinerOnceBuilt) {
    Mine& mine = *harvest.mine;
    // The shared street gives the mine no panel, so this test adds one and links it before the
    // mine is used.
    auto& panel = mine.GetObject().AddComponent<MinePresentor>();
    panel.harvestButton = village.scene.CreateObject("Mine harvest button");
    mine.kitchenPresentor = panel;
    mine.HandlePlayerClose();
    Unit& unit = harvest.Harvester(UnitRole::Miner, HarvestStreet::mineX);
    harvest.street.Select(unit);
    village.scene.Step(Testing::frame);
    EXPECT_TRUE(panel.harvestButton->ActiveSelf());
    EXPECT_TRUE(mine.CanInteract());
    mine.StartHarvesting();
    EXPECT_TRUE(unit.minerJob->canHarvest);

    // The first order is cleared by hand, so that a true value at the end could only come from the
    // second StartHarvesting. A load of 4 is full at level 1.
    unit.minerJob->canHarvest = false;
    unit.minerJob->currentResourceCarry = 4;
    harvest.street.Select(unit);
    village.scene.Step(Testing::frame);
    EXPECT_FALSE(panel.harvestButton->ActiveSelf()) << "a full miner is not offered the button";
    mine.StartHarvesting();
    EXPECT_FALSE(unit.minerJob->canHarvest);
}

}  // namespace

namespace {

// Waiting near the storage: slow walks between points within the radius, a pause at each of a
// length between the bounds, which may come in either order.
TEST_F(Harvesting, AnIdleHarvesterWandersWithinTheRadiusAndPausesBetweenTheBoundsInEitherOrder) {
    // The second pair has its bounds swapped and must act like the first: the pause still lies
    // between 1 and 3. With equal bounds it has to be 2.
    for (const auto& [low, high] : {std::pair{1.0f, 3.0f}, std::pair{3.0f, 1.0f}, std::pair{2.0f, 2.0f}}) {
        SCOPED_TRACE(std::to_string(low) + " to " + std::to_string(high));
        Unit& unit = harvest.Harvester(UnitRole::WoodCutter, HarvestStreet::storageX + 0.5f);
        WoodCutterJob& job = *unit.woodCuttingJob;
        job.waitingTimeMin = low;
        job.waitingTimeMax = high;
        float longestPause = 0.0f;
        for (float t = 0.0f; t < 20.0f; t += Testing::frame) {
            village.scene.Step(Testing::frame);
            // The distance is checked on each frame, since a look at the end alone would miss a
            // walk that left the radius and came back.
            EXPECT_LE(DistanceX(unit, HarvestStreet::storageX), job.patrolingRadius + 0.05f);
            // Keeps the highest reading of the waiting timer. Over 20 seconds it must reach the
            // smaller bound, which shows that the unit did pause, and must not pass the larger
            // one.
            longestPause = std::max(longestPause, job.PatrollingWaitingTimer());
        }
        EXPECT_GE(longestPause, std::min(low, high) - 1e-3f);
        EXPECT_LE(longestPause, std::max(low, high) + 1e-3f);
    }
}

}  // namespace
