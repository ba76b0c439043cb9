/*
 * Checks how building levels turn into limits for the wallet, the settlers and the warriors, and
 * how deliveries and their pop-ups behave at those limits. The fixture reuses the harvest street
 * and reads the limits back from the wallet and the village's counts. Levels are set through saves
 * given to Setup, or reached by a real build that gems cut short.
 */
#include <gtest/gtest.h>

#include "tests/game/units/harvest_street.h"
#include "tests/support/log_capture.h"

namespace {

using Testing::HarvestStreet;

struct StorageAndHouses : ::testing::Test {
    HarvestStreet harvest;
    // Both references are bound to parts of harvest, so harvest has to be declared before them.
    Storage& storage = *harvest.storage;
    Wallet& wallet = harvest.wallet;

    Testing::UnitVillage& village() { return harvest.village; }
    // The gem entry is a fixed 0, which is why the expected amounts end in 0.
    ResourcesAmount Limits() const { return {wallet.MaxCoins(), wallet.MaxWood(), wallet.MaxRocks(), 0}; }
};

TEST_F(StorageAndHouses, TheStoragesLevelSetsTheWalletsLimitsFromLevelZeroAndAfterItsFirstBuild) {
    // The list is indexed by level: an unbuilt storage at level 0 gives 300, 200 and 150, and the
    // first build moves to entry 1 with 800, 600 and 400.
    storage.SetLimits({{300, 200, 150, 0}, {800, 600, 400, 0}, {2000, 1500, 1000, 0}});
    storage.Setup(BuildingSave(BuildState::NotBuilt));
    EXPECT_EQ(Limits(), (ResourcesAmount{300, 200, 150, 0}));

    storage.HandlePlayerClose();
    // A build needs the hero near, a selected builder and a standing castle; these lines provide
    // them before the order.
    harvest.street.SelectBuilder();
    village().castle->Setup(HarvestStreet::Built(1));
    storage.TryBuild();
    ASSERT_EQ(storage.GetBuildingState(), BuildState::InProgress);
    storage.SkipBuildingForGems();
    harvest.village.RunUntil([&] { return storage.IsBuilt(); }, 30.0f);
    ASSERT_EQ(storage.GetCurrentLevel(), 1);
    EXPECT_EQ(Limits(), (ResourcesAmount{800, 600, 400, 0}));
}

TEST_F(StorageAndHouses, ALevelBeyondTheLimitsReadsTheLastEntryAndAnEmptyListKeepsTheLimits) {
    storage.SetLimits({{300, 200, 150, 0}, {800, 600, 400, 0}});
    // Level 5 is past a list whose last index is 1, so the entry of level 1 applies.
    storage.Setup(HarvestStreet::Built(5));
    EXPECT_EQ(Limits(), (ResourcesAmount{800, 600, 400, 0}));

    Testing::LogCapture log;
    storage.SetLimits({});
    EXPECT_EQ(Limits(), (ResourcesAmount{800, 600, 400, 0}));
    EXPECT_TRUE(log.Contains("Storage has no limits"));
}

// Too early is refused before any other gate: nobody selected, no castle, nothing paid.
TEST_F(StorageAndHouses, TooEarlyToBuildTheStorageIsTheFirstGate) {
    storage.Setup(BuildingSave(BuildState::NotBuilt));
    EXPECT_FALSE(storage.tooEarlyToBuild) << "setup clears the flag";
    storage.tooEarlyToBuild = true;
    const ResourcesAmount money = harvest.Money();
    storage.TryBuild();
    EXPECT_EQ(harvest.street.Caution(), Testing::BuildingStreet::Key(CautionCase::TooEarlyToBuildStorage));
    EXPECT_EQ(harvest.Money(), money);
    EXPECT_EQ(storage.GetBuildingState(), BuildState::NotBuilt);
}

TEST_F(StorageAndHouses, PopUpsAreUsedInTurnAndNoneSkipsThePopUp) {
    for (int value : {1, 2, 3, 4}) harvest.popups->ShowNotification(ResourceType::Rock, value);
    // Three pop-ups serve four values, so the fourth wraps round and replaces "+ 1" in the first;
    // the next to be used is index 1.
    EXPECT_EQ(harvest.popupParts[0]->count->text, "+ 4");
    EXPECT_EQ(harvest.popupParts[1]->count->text, "+ 2");
    EXPECT_EQ(harvest.popupParts[2]->count->text, "+ 3");
    EXPECT_EQ(harvest.popupParts[0]->icon->picture, "rocks");
    EXPECT_TRUE(harvest.popupParts[0]->animator->IsTriggerSet(DeliveryNotification::popupTrigger));
    EXPECT_EQ(harvest.popups->CurrentIndex(), 1);

    // With no pop-ups there is nothing to take turns, and the index must stay at 0.
    ResourceDeliveryNotifications none;
    none.iconForCoins = "gold";
    none.ShowNotification(ResourceType::Gold, 5);
    EXPECT_EQ(none.CurrentIndex(), 0);
}

TEST_F(StorageAndHouses, ADeliveryIntoAFullWalletShowsPlusZeroAndHandsEverythingBack) {
    storage.SetLimits({{10, 10, 10, 0}, {10, 10, 10, 0}});
    wallet.SetResourceCount(ResourceType::Gold, 10);
    // Starting at -1 shows that the call really writes the amount handed back. With 10 of 10 gold
    // held, nothing of the 4 fits.
    int cashback = -1;
    storage.DeliverResource(ResourceType::Gold, 4, cashback);
    EXPECT_EQ(cashback, 4);
    EXPECT_EQ(wallet.goldCount, 10);
    EXPECT_EQ(harvest.popupParts[0]->count->text, "+ 0");
    EXPECT_EQ(harvest.popupParts[0]->icon->picture, "gold");
}

// Limits: 2 settlers plus 1 per house level, 3 warriors plus 2 per barrack level.
TEST_F(StorageAndHouses, HouseLevelsRaiseTheSettlerLimitAndBarrackLevelsTheWarriorLimit) {
    Apartment& house = *harvest.house;
    house.Setup(BuildingSave(BuildState::NotBuilt));
    EXPECT_EQ(harvest.village.quantity->currentMaxSettlers, 2);
    house.Setup(HarvestStreet::Built(2));
    EXPECT_EQ(harvest.village.quantity->currentMaxSettlers, 4);

    Barrack& barrack = *harvest.village.barrack;
    barrack.Setup(HarvestStreet::Built(1));
    EXPECT_EQ(harvest.village.quantity->currentMaxWarriors, 5);

    // A finished build counts the new level at once.
    house.HandlePlayerClose();
    // Starts from level 1, a limit of 3, so the finished build must bring it to 2 + 2 * 1 = 4.
    house.Setup(HarvestStreet::Built(1));
    harvest.village.castle->Setup(HarvestStreet::Built(1));
    harvest.street.SelectBuilder(2);
    house.TryBuild();
    ASSERT_EQ(house.GetBuildingState(), BuildState::InProgress);
    house.SkipBuildingForGems();
    ASSERT_TRUE(harvest.village.RunUntil([&] { return house.IsBuilt(); }, 60.0f));
    EXPECT_EQ(house.GetCurrentLevel(), 2);
    EXPECT_EQ(harvest.village.quantity->currentMaxSettlers, 2 + 2 * harvest.limits.settlersPerApartmentLevel);
}

}  // namespace
