/*
 * Drives the kitchen's loop of hiring, cooking, picking up soup and feeding a newcomer at the
 * campfire, by calling the button methods directly and stepping the scene. One fixture loads the
 * buildings and both panels into the village's scene, wires them by hand and switches units on as
 * a test asks for them. The kitchen changes its flags and the wallet, while timers, unit
 * activities and most panel views follow on the next frames, so many checks come after a step or a
 * bounded run. Records are tested by giving a save to Setup or RestoringState and letting the same
 * loop go on.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ads/scripted_rewarded_videos.h"
#include "game/buildings/apartment.h"
#include "game/buildings/kitchen.h"
#include "game/startup/cook_progression.h"
#include "game/startup/economy_settings.h"
#include "game/ui/campfire_presentor.h"
#include "game/ui/kitchen_presentor.h"
#include "game/shop/ads.h"
#include "game/units/unit_spawner.h"
#include "tests/game/buildings/building_street.h"
#include "tests/support/fixed_device.h"

namespace {

using Testing::farRow;
using Testing::frame;

// Goes into the settings page below. Waits of cookSeconds + 1.0f therefore give a fresh meal one
// second of slack for frames that do not count as cooking.
constexpr float cookSeconds = 4.0f;

// The village's kitchen with its full panel, a wallet and the caution panel, the campfire with its
// own panel, and a house; the hero stands near the kitchen and the campfire. Units are set up by
// each test; the settler limit leaves room unless a test lowers it.
struct KitchenStreet {
    // The scene in this village holds the objects that the raw pointers below refer to. The
    // pointers own nothing and are valid as long as the village is.
    Testing::UnitVillage village{3};
    Wallet* wallet = nullptr;
    LocalizedText* caution = nullptr;
    // The kitchen is given the addresses of progression, meals and settings. A test can thus
    // assign new values to these members after construction and the kitchen reads them without
    // being wired again, but the fixture must not be copied or moved.
    BuildingProgression progression = Testing::Progression("build_kitchen", 1, 50, 20, 10.0f);
    BuildingProgression houseProgression = Testing::Progression("build_house1", 2, 30, 30, 10.0f);
    CookProgression meals;
    KitchenSettings settings;
    Kitchen* kitchen = nullptr;
    KitchenPresentor* panel = nullptr;
    Testing::PanelParts parts;
    Engine::Object* hire = nullptr;
    Engine::Object* cook = nullptr;
    Engine::Object* getFood = nullptr;
    Engine::Object* cookSkips = nullptr;
    Engine::Text* cookSkipPrice = nullptr;
    Engine::SpriteRenderer* food = nullptr;
    Apartment* house = nullptr;
    CampfirePresentor* firePanel = nullptr;
    Engine::Object* fireTitle = nullptr;
    Engine::Object* setFood = nullptr;
    Engine::Object* soup = nullptr;
    Engine::Object* steam = nullptr;

    // Builds and wires the objects first and calls the kitchen's Setup late, because Setup already
    // uses the panel and the settings: for a meal under way it writes the skip price and picks the
    // cooking time.
    explicit KitchenStreet(BuildState state = BuildState::MaxLevel) {
        // Prices are in the order gold, wood, rocks, gems. A new kitchen's nextMealIndex is 1, so
        // the zero entry is not charged: the first meal costs 100 gold, the second 150 gold and 10
        // wood, the third 220 gold, 20 wood and 5 rocks.
        meals.SetData({{0, 0, 0, 0}, {100, 0, 0, 0}, {150, 10, 0, 0}, {220, 20, 5, 0}});
        settings.cookDuration = cookSeconds;
        kitchen = village.kitchen;
        village.scene.Load([&](Engine::Scene& s) {
            wallet = &Testing::AddWallet(s);
            caution = &Testing::AddCautionPanel(s);

            Engine::Object& root = kitchen->GetObject();
            panel = &root.AddComponent<KitchenPresentor>();
            parts = Testing::BuildingStreet::WirePanel(s, *kitchen, *panel);
            auto element = [&](const std::string& name, Engine::Object& parent) -> Engine::Object& {
                return s.CreateObject(name, &parent);
            };
            // Each element is stored both in the panel and in the fixture, so a test looks at the
            // very object that the panel shows or hides.
            panel->hireButton = hire = &element("Hire", root);
            panel->cookButton = cook = &element("Cook", root);
            panel->getFoodButton = getFood = &element("Get food", root);
            panel->skipButtonsForCooking = cookSkips = &element("Cooking skips", root);
            panel->skipCookingPriceNumber = cookSkipPrice = &cookSkips->AddComponent<Engine::Text>();
            panel->foodVisual = food = &element("Soup", root).AddComponent<Engine::SpriteRenderer>("white", Engine::Vector2{1, 1});

            house = &s.CreateObject("House").AddComponent<Apartment>();
            house->type = BuildingType::Apartment;

            Engine::Object& fire = village.campfire->GetObject();
            firePanel = &fire.AddComponent<CampfirePresentor>();
            firePanel->title = fireTitle = &element("Campfire title", fire);
            firePanel->setFoodButton = setFood = &element("Set food", fire);
            firePanel->foodVisual = soup = &element("Campfire soup", fire);
            firePanel->boilingVisual = steam = &element("Campfire steam", fire);
        });
        // Units stay switched off until SetUp turns one on, so a test starts with an empty street
        // and counts just the units it asked for.
        for (Unit* unit : village.units) unit->GetObject().SetActive(false);
        // Ten gems pay for two skips at 5 each. A second charge that should not happen would
        // therefore show as 0 gems instead of being hidden by an empty wallet.
        wallet->Setup(WalletSave{1000, 1000, 1000, 10});
        house->buildingProgression = &houseProgression;
        house->Setup(BuildingSave(BuildState::NotBuilt));
        // An apartment's Setup can write the settler limit itself, so this roomy value has to come
        // after it.
        village.quantity->currentMaxSettlers = 10;

        kitchen->squad = village.squad;
        kitchen->player = village.hero;
        kitchen->quantity = village.quantity;
        kitchen->apartment = *house;
        kitchen->cookProgression = &meals;
        kitchen->settings = &settings;
        kitchen->buildingProgression = &progression;
        kitchen->kitchenPresentor = *panel;
        KitchenSave save;
        save.building = BuildingSave(state);
        // A kitchen at its last state stands at level 1. In the other states the fixture is used
        // with, nothing is built yet and the level is 0.
        save.building.level = state == BuildState::MaxLevel ? 1 : 0;
        kitchen->Setup(save);
        // Nearness is reported by a call, so no test has to walk the hero to the kitchen.
        kitchen->HandlePlayerClose();

        village.campfire->player = village.hero;
        village.campfire->campfirePresentor = *firePanel;
        // The campfire gets an empty save and no HandlePlayerClose here. A test that delivers soup
        // must make that call first, or DeliverFood does nothing.
        village.campfire->Setup(CampfireSave{});
    }

    // The unit is switched on before its record is applied. The record puts it in the Job activity
    // at x, which a test changes when it needs two units side by side.
    Unit& SetUp(int index, UnitRole role, float x = 27.0f) {
        village.unit(index).GetObject().SetActive(true);
        return village.SetUp(Testing::UnitVillage::Record(role, ActivityName::Job, x), index);
    }
    // The extra frame lets the kitchen's panel choose its view for the new selection, so button
    // checks can follow directly.
    void Select(Unit& unit) {
        Testing::SelectInSquad(village, unit);
        village.scene.Step(frame);
    }
    // A cook already at work in the kitchen, as hiring leaves it.
    Unit& HireCook(int index = 0) {
        Unit& settler = SetUp(index, UnitRole::Unemployed);
        Select(settler);
        // Goes through the kitchen's own hiring instead of just giving the role, so that hasWorker
        // and isTeaching end up as they do in play.
        kitchen->HireUnemployedUnit();
        // EXPECT is used because the function returns a reference, and a gtest ASSERT can only
        // stand in a function that returns void. On failure the caller goes on with a settler who
        // is not a cook.
        EXPECT_TRUE(village.RunUntil([&] { return settler.GetCurrentRole() == UnitRole::Cook; }, 10.0f));
        village.scene.Step(frame);
        return settler;
    }
    // Returns with the soup waiting in the kitchen. A failed ASSERT leaves this helper but not the
    // test that called it, so later checks still run.
    void CookMeal() {
        kitchen->TryStartCooking();
        ASSERT_TRUE(village.RunUntil([&] { return kitchen->foodIsReady; }, cookSeconds + 1.0f));
    }
    // Takes all four resources at once, so an equality check on two snapshots also catches a
    // charge in a currency the test did not think of.
    ResourcesAmount Money() const {
        return {wallet->goldCount, wallet->woodCount, wallet->rocksCount, wallet->gemsCount};
    }
    bool On(const Engine::Object* element) const { return element->ActiveSelf(); }
    // The looked-up key is dereferenced unchecked, so pass only caution cases that have a message.
    static std::string Key(CautionCase cautionCase) { return std::string(*CautionMessageKey(cautionCase)); }
};

// The meal's way from the kitchen to the campfire and into a newcomer, with every flag checked at
// each row: at most one meal exists, and the kitchen may cook again only once it has been eaten.
TEST(KitchenMealCycle, EveryStepLeavesTheFlagsOfItsRow) {
    KitchenStreet street;
    Kitchen& kitchen = *street.kitchen;
    Campfire& fire = *street.village.campfire;
    Player& hero = *street.village.hero;
    street.HireCook();
    fire.HandlePlayerClose();

    // The columns are the three kitchen flags, then soup with the hero, soup on the fire, the
    // fire's counting, and the animation name of the campfire soup, empty when there is none.
    struct Row {
        const char* name;
        bool canCook, cooking, ready, heroSoup, fireSoup, counting;
        std::string soupLook;
    };
    auto check = [&](const Row& row) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kitchen.canCookNewFood, row.canCook);
        EXPECT_EQ(kitchen.isCooking, row.cooking);
        EXPECT_EQ(kitchen.foodIsReady, row.ready);
        // The soup sprite in the kitchen has no column of its own: it must be visible exactly when
        // foodIsReady is true.
        EXPECT_EQ(street.On(&street.food->GetObject()), row.ready);
        EXPECT_EQ(hero.HasFood(), row.heroSoup);
        EXPECT_EQ(fire.hasFood, row.fireSoup);
        EXPECT_EQ(fire.isCountingForNewPlayer, row.counting);
        EXPECT_EQ(street.firePanel->FoodAnimation(), row.soupLook);
    };
    check({"can cook", true, false, false, false, false, false, ""});
    kitchen.TryStartCooking();
    street.village.scene.Step(frame);
    // The permission to cook stays true during the cooking and drops when the meal is ready. It is
    // not enough on its own to tell whether an order can start, which also depends on isCooking.
    check({"cooking", true, true, false, false, false, false, ""});
    ASSERT_TRUE(street.village.RunUntil([&] { return kitchen.foodIsReady; }, cookSeconds + 1.0f));
    check({"food ready", false, false, true, false, false, false, ""});
    kitchen.PickUpFood();
    check({"the hero carries soup", false, false, false, true, false, false, ""});
    fire.DeliverFood();
    // Delivery moves the soup in one call: the hero's flag drops, the fire's rises, and the
    // counting for a newcomer starts along with the "idle" look.
    check({"soup on the campfire, counting", false, false, false, false, true, true, "idle"});
    // Boiling ends the counting but keeps the soup. The test starts it by hand and places the
    // newcomer itself, so it need not wait for an arrival.
    fire.SetFoodBoiling();
    check({"soup boiling", false, false, false, false, true, false, "boiling"});

    UnitSave newcomer = Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, 5.0f);
    // With this flag false the settler still has to walk to the campfire; a settler who had
    // already reached it would not eat the soup.
    newcomer.reachedCampfire = false;
    street.village.unit(1).GetObject().SetActive(true);
    street.village.SetUp(newcomer, 1);
    ASSERT_TRUE(street.village.RunUntil([&] { return street.village.unit(1).unemployedJob->reachedCampfire; }));
    // Eating clears the fire and gives the kitchen its permission back, which closes the circle:
    // the row equals the first one.
    check({"the newcomer has eaten", true, false, false, false, false, false, ""});
}

TEST(KitchenMealCycle, EachMealCostsThePriceAtItsIndexAndThePriceListIsReadClamped) {
    KitchenStreet street;
    street.HireCook();
    // The list has four entries, so the fourth meal, at index 4, is past its end and must cost the
    // last entry again. Together the meals take 100 + 150 + 220 + 220 = 690 gold, which the
    // wallet's 1000 covers.
    const std::vector<ResourcesAmount> expected = {
        street.kitchen->cookProgression->costs[1], street.kitchen->cookProgression->costs[2],
        street.kitchen->cookProgression->costs[3], street.kitchen->cookProgression->costs[3]};
    for (std::size_t meal = 0; meal < expected.size(); ++meal) {
        SCOPED_TRACE(meal);
        const ResourcesAmount before = street.Money();
        street.CookMeal();
        const ResourcesAmount after = street.Money();
        EXPECT_EQ(before.gold - after.gold, expected[meal].gold);
        EXPECT_EQ(before.wood - after.wood, expected[meal].wood);
        EXPECT_EQ(before.rocks - after.rocks, expected[meal].rocks);
        // The counter itself is not clamped: it reads 2 after the first meal and 5 after the
        // fourth, although the last valid index is 3.
        EXPECT_EQ(street.kitchen->nextMealIndex, static_cast<int>(meal) + 2);
        // These three calls stand in for the campfire and the newcomer. Without EnableCooking the
        // next order would be refused, and the hero's soup is spent so that he can take the next
        // one.
        street.kitchen->PickUpFood();
        street.village.hero->SpendFoodResource();
        street.kitchen->EnableCooking();
    }
}

TEST(KitchenMealCycle, AnEmptyMealListOffersNoMealAndTakesNoOrder) {
    KitchenStreet street;
    street.HireCook();
    // The list is emptied after the hiring, so the missing price is the one thing that can hide
    // the cook button; the panel falls back to its title.
    street.meals.SetData({});
    street.village.scene.Step(frame);
    EXPECT_FALSE(street.On(street.cook));
    EXPECT_TRUE(street.On(street.parts.title));
    const ResourcesAmount before = street.Money();
    street.kitchen->TryStartCooking();
    EXPECT_FALSE(street.kitchen->isCooking);
    EXPECT_EQ(street.Money(), before);
}

// The cook button acts only when a meal may start; a second tap, or one with soup waiting or
// without a cook, pays nothing.
TEST(KitchenMealCycle, AnOrderThatCannotStartPaysNothing) {
    KitchenStreet street;
    const ResourcesAmount start = street.Money();
    street.kitchen->TryStartCooking();
    EXPECT_FALSE(street.kitchen->isCooking) << "no cook yet";
    EXPECT_EQ(street.Money(), start);

    street.HireCook();
    street.kitchen->TryStartCooking();
    // The snapshot is taken with no frame in between, which shows that the price, 100 gold from
    // entry 1, is charged when the order is given and not when the meal is done.
    const ResourcesAmount paidOnce = street.Money();
    EXPECT_EQ(start.gold - paidOnce.gold, 100);
    street.kitchen->TryStartCooking();
    EXPECT_EQ(street.Money(), paidOnce) << "a second tap while cooking";
    ASSERT_TRUE(street.village.RunUntil([&] { return street.kitchen->foodIsReady; }, cookSeconds + 1.0f));
    street.kitchen->canCookNewFood = true;  // even were it allowed, the waiting soup comes first
    street.kitchen->TryStartCooking();
    EXPECT_EQ(street.Money(), paidOnce) << "soup is waiting";
    EXPECT_FALSE(street.kitchen->isCooking);
}

TEST(KitchenLimit, AtTheSettlerLimitTheCautionNamesWhatToBuildAndNothingIsPaid) {
    struct Case {
        const char* name;
        bool houseBuilt;
        CautionCase caution;
    };
    for (const Case& c : {Case{"with a house", true, CautionCase::HaveMaxSettlers},
                          Case{"without a house", false, CautionCase::NoApartment}}) {
        SCOPED_TRACE(c.name);
        KitchenStreet street;
        street.HireCook();
        // The house decides which caution appears at the same limit: with one standing the message
        // says the village is full, without one it points to the missing house.
        if (c.houseBuilt) {
            BuildingSave built(BuildState::Finished);
            built.level = 1;
            street.house->Setup(built);
        }
        // Set to the present count, the limit is reached exactly, whichever units are counted as
        // settlers. It comes after the house's Setup, which may write the limit too.
        street.village.quantity->currentMaxSettlers = street.village.quantity->GetSettlersCount();
        const ResourcesAmount before = street.Money();
        street.kitchen->TryStartCooking();
        EXPECT_EQ(street.caution->key, KitchenStreet::Key(c.caution));
        EXPECT_FALSE(street.kitchen->isCooking);
        EXPECT_EQ(street.Money(), before);
    }
}

TEST(KitchenHiring, ASettlerBecomesTheCookInTwoSecondsAtTheKitchenAndASecondHireIsIgnored) {
    KitchenStreet street;
    Unit& first = street.SetUp(0, UnitRole::Unemployed, 30.0f);
    Unit& second = street.SetUp(1, UnitRole::Unemployed, 31.0f);
    street.Select(first);
    EXPECT_TRUE(street.On(street.hire));
    EXPECT_TRUE(street.kitchen->CanInteract());
    street.kitchen->HireUnemployedUnit();
    EXPECT_TRUE(street.kitchen->isTeaching);
    EXPECT_TRUE(first.IsTransitioningToCook());

    // Selecting another settler does not disturb the first one's hiring. The call below must be
    // refused because isTeaching is still true, and the second settler keeps following the hero.
    street.Select(second);
    street.kitchen->HireUnemployedUnit();
    EXPECT_EQ(second.GetCurrentActivity(), ActivityName::Following) << "one settler on its way is enough";

    // Already at the kitchen's point: the hiring is the two seconds of the settler's frames there.
    street.village.Run(Kitchen::hiringDuration - 0.1f);
    EXPECT_EQ(first.GetCurrentRole(), UnitRole::Unemployed);
    EXPECT_FALSE(street.kitchen->hasWorker);
    // The two runs enclose the duration: after 1.9 of the two seconds the settler has no new role,
    // and at 2.1 seconds he must be the cook. The role, hasWorker and isTeaching are checked
    // together, as they change together.
    street.village.Run(0.2f);
    EXPECT_EQ(first.GetCurrentRole(), UnitRole::Cook);
    EXPECT_TRUE(street.kitchen->hasWorker);
    EXPECT_FALSE(street.kitchen->isTeaching);
    EXPECT_EQ(street.Money(), (ResourcesAmount{1000, 1000, 1000, 10})) << "hiring is free";

    // With the cook in place another settler is offered no hire.
    street.village.scene.Step(frame);
    EXPECT_FALSE(street.On(street.hire));
}

// With the cook and nobody selected, the kitchen's one view shows what may be done with the meal.
TEST(KitchenPanel, TheMealViewFollowsTheKitchensState) {
    KitchenStreet street;
    street.HireCook();
    street.village.scene.Step(frame);
    EXPECT_TRUE(street.On(street.cook));
    EXPECT_TRUE(street.On(street.parts.price));
    EXPECT_FALSE(street.On(street.getFood));
    EXPECT_TRUE(street.On(street.parts.rows[1])) << "the gold row of the next meal";

    street.kitchen->TryStartCooking();
    // The panel redraws on a frame, not inside TryStartCooking, so without this step the old view
    // would still be seen.
    street.village.scene.Step(frame);
    EXPECT_FALSE(street.On(street.cook));
    EXPECT_FALSE(street.On(street.parts.price));
    EXPECT_TRUE(street.On(street.parts.bar));
    EXPECT_TRUE(street.On(street.cookSkips));

    ASSERT_TRUE(street.village.RunUntil([&] { return street.kitchen->foodIsReady; }, cookSeconds + 1.0f));
    street.village.scene.Step(frame);
    EXPECT_TRUE(street.On(street.getFood));
    EXPECT_FALSE(street.On(street.cook));
    EXPECT_FALSE(street.On(street.cookSkips));
    // Ready soup is not just shown but drawn with the panel's outline material.
    EXPECT_EQ(street.food->GetMaterial(), street.panel->outlineFood);

    street.kitchen->PickUpFood();
    street.village.scene.Step(frame);
    // After the pick-up there is neither soup nor permission to cook, so both buttons are gone and
    // the title takes their place.
    EXPECT_FALSE(street.On(street.getFood));
    EXPECT_FALSE(street.On(street.cook)) << "the next meal waits for the newcomer";
    EXPECT_TRUE(street.On(street.parts.title));
}

TEST(KitchenPanel, ABuilderAtTheBuiltKitchenFindsNothingToBuild) {
    KitchenStreet street;
    Unit& builder = street.SetUp(0, UnitRole::Builder);
    // A level 3 builder makes sure that a missing build button comes from the finished kitchen and
    // not from a builder of too low a level.
    builder.SetLevel(3);
    street.Select(builder);
    EXPECT_FALSE(street.On(street.parts.build));
    EXPECT_FALSE(street.On(street.hire));
    EXPECT_FALSE(street.On(street.parts.price));
    // The call skips the hidden button and shows that the kitchen itself also leaves its state as
    // it is.
    street.kitchen->TryBuild();
    EXPECT_EQ(street.kitchen->GetBuildingState(), BuildState::MaxLevel);
}

// The price page may list further kitchen levels: the kitchen is still built once, and once it
// stands it shows no price of a next level.
TEST(KitchenPanel, ABuilderBuildsTheKitchenOnceWhateverLevelsThePageLists) {
    KitchenStreet street(BuildState::NotBuilt);
    street.progression = Testing::Progression("build_kitchen", 3, 50, 20, 1.0f);
    // Castle and builder are both raised to level 3, so neither of them can be the reason why a
    // second or third kitchen level is not offered later.
    street.village.castle->Setup(BuildingSave(BuildState::Finished));
    street.village.castle->currentLevel = 3;
    Unit& builder = street.SetUp(0, UnitRole::Builder);
    builder.SetLevel(3);
    street.Select(builder);
    EXPECT_TRUE(street.On(street.parts.build));
    EXPECT_FALSE(street.On(street.hire));
    EXPECT_FALSE(street.On(street.cook));
    street.kitchen->TryBuild();
    ASSERT_TRUE(street.village.RunUntil([&] { return street.kitchen->IsBuilt(); }));
    // The first build leads straight to MaxLevel even though the page now lists three levels. A
    // state of Finished would let the panel offer a next one.
    EXPECT_EQ(street.kitchen->GetBuildState(), BuildState::MaxLevel);
    street.village.scene.Step(frame);
    EXPECT_FALSE(street.On(street.parts.price));
    EXPECT_FALSE(street.On(street.parts.build));

    // A record may still say Finished at level 1. Setup has to raise it to MaxLevel, or a loaded
    // kitchen would show a price that a freshly built one does not.
    KitchenSave saved;
    saved.building = BuildingSave(BuildState::Finished);
    saved.building.level = 1;
    street.kitchen->Setup(saved);
    EXPECT_EQ(street.kitchen->GetBuildState(), BuildState::MaxLevel);
}

// The skip price shows 5 gems whenever a meal starts or a running one is restored, and a skip
// charges it only while the meal runs.
TEST(KitchenSkips, TheSkipShowsAndChargesFiveGemsWhileTheMealRuns) {
    KitchenStreet street;
    street.HireCook();
    street.kitchen->SkipCookingForGems();
    EXPECT_EQ(street.wallet->gemsCount, 10) << "nothing to skip yet";

    street.kitchen->TryStartCooking();
    // Read before any frame has run, so TryStartCooking must have written the price itself.
    EXPECT_EQ(street.cookSkipPrice->text, "5");
    street.village.scene.Step(frame);
    street.kitchen->SkipCookingForGems();
    // The gems go at the moment of the call, while foodIsReady follows a frame later.
    EXPECT_EQ(street.wallet->gemsCount, 5);
    street.village.scene.Step(frame);
    EXPECT_TRUE(street.kitchen->foodIsReady) << "the skip ends the meal at the cook's next frame";
    street.kitchen->SkipCookingForGems();
    EXPECT_EQ(street.wallet->gemsCount, 5) << "a finished meal is not charged again";

    // Cleared so that the "5" found after the restore must have been written by Setup and is not
    // left from the earlier meal.
    street.cookSkipPrice->text.clear();
    KitchenSave restored;
    restored.building = BuildingSave(BuildState::MaxLevel);
    restored.building.level = 1;
    restored.hasWorker = true;
    // The values are running, duration and elapsed time: 12 of 30 seconds are done. The 30 differs
    // from the page's 4 seconds, so the check below can tell which of the two was used.
    restored.cooking = BuildingActionSave(true, 30.0f, 12.0f);
    street.kitchen->Setup(restored);
    EXPECT_EQ(street.cookSkipPrice->text, "5");
    EXPECT_FLOAT_EQ(street.kitchen->cookDuration, 30.0f) << "a restored meal keeps its own time";
}

// A watched video finishes the running meal at the cook's next frame; nothing asks for a video
// while no meal runs, and a Russian device is granted the skip at once.
struct KitchenVideoSkip : ::testing::Test {
    // Order matters here: videos is built from outcomes, and the scene in street is given the
    // addresses of device and videos. Members are destroyed in reverse order, so both outlive the
    // scene.
    Testing::FixedDevice device;
    Engine::RewardedVideoOutcomes outcomes;
    Engine::ScriptedRewardedVideos videos{outcomes};
    KitchenStreet street;

    // Leaves a meal running and the ads ready. The services are set before the Ads component is
    // loaded, and polling at the start of each frame is what delivers video results, so a result
    // needs at least one frame to arrive.
    void StartMeal(Engine::SystemLanguage language) {
        device.SetSystemLanguage(language);
        Engine::Services services;
        services.device = &device;
        services.rewardedVideos = &videos;
        street.village.scene.SetServices(services);
        street.village.scene.AddFrameStartHook([this] { videos.Poll(); });
        street.village.scene.Load([&](Engine::Scene& s) { s.CreateObject("Ads").AddComponent<Ads>(); });
        street.HireCook();
        street.kitchen->SkipCookingForAds();
        street.village.Run(0.1f);
        // The one load is made ahead of need. Showing a video would lead to another request, so a
        // count that stays at 1 means none was shown.
        EXPECT_EQ(videos.LoadsRequested(), 1) << "no meal runs yet: no video is shown";
        street.kitchen->TryStartCooking();
        street.village.Run(0.1f);
    }
};

TEST_F(KitchenVideoSkip, AWatchedVideoFinishesTheMeal) {
    StartMeal(Engine::SystemLanguage::English);
    street.kitchen->SkipCookingForAds();
    // A tenth of a second is enough for the video's result to be polled and for the cook's next
    // frame to end the meal, but far too short for the meal to finish by itself.
    street.village.Run(0.1f);
    EXPECT_TRUE(street.kitchen->foodIsReady);
    EXPECT_EQ(street.wallet->gemsCount, 10);
}

TEST_F(KitchenVideoSkip, ARussianDeviceIsGrantedTheSkipAtOnce) {
    StartMeal(Engine::SystemLanguage::Russian);
    street.kitchen->SkipCookingForAds();
    // No frame runs after the skip, so the timer must have been moved to its end within the call.
    // The meal itself becomes ready at the cook's next frame.
    EXPECT_FLOAT_EQ(street.kitchen->cookTimer, street.kitchen->cookDuration);
    EXPECT_EQ(videos.LoadsRequested(), 1) << "no video was shown";
}

TEST(KitchenRecords, ARestoredMealGoesOnWhereItStoppedAndTheNextTakesThePagesTime) {
    KitchenStreet street;
    street.HireCook();
    street.kitchen->TryStartCooking();
    street.village.Run(1.0f);
    const SaveState saved = street.kitchen->CaptureState();
    const auto& record = std::get<KitchenSave>(saved);
    EXPECT_TRUE(record.cooking.isPerforming);
    EXPECT_NEAR(record.cooking.timerValue, 1.0f, 0.05f);
    // Still 1 in the middle of the meal, because the index moves on when a meal ends. A restored
    // meal thus advances it once and not twice.
    EXPECT_EQ(record.nextMealIndex, 1);
    EXPECT_TRUE(record.hasWorker);

    KitchenStreet later;
    // The second village gets its own cook before the record is applied, since somebody has to be
    // at work for the restored meal to go on.
    later.HireCook();
    ASSERT_TRUE(later.kitchen->RestoringState(saved));
    EXPECT_TRUE(later.kitchen->isCooking);
    // About three of the four seconds are left, so this wait has a second to spare.
    ASSERT_TRUE(later.village.RunUntil([&] { return later.kitchen->foodIsReady; }, cookSeconds));
    EXPECT_EQ(later.kitchen->nextMealIndex, 2);
    // Changing the page after the restored meal shows when the duration is read: the next order
    // takes 7 seconds.
    later.settings.cookDuration = 7.0f;
    later.kitchen->PickUpFood();
    later.kitchen->EnableCooking();
    later.kitchen->TryStartCooking();
    EXPECT_FLOAT_EQ(later.kitchen->cookDuration, 7.0f);
}

// Whatever a save holds, a meal ends and its counter stays a number.
TEST(KitchenRecords, AHostileRecordNeitherFreezesAMealNorOverflowsTheCounter) {
    KitchenStreet street;
    street.HireCook();
    KitchenSave hostile;
    hostile.building = BuildingSave(BuildState::MaxLevel);
    hostile.building.level = 1;
    hostile.hasWorker = true;
    // Adding one to the largest int would be undefined behaviour, so finishing the meal must leave
    // the counter where it is. The price is then still read from the last entry.
    hostile.nextMealIndex = std::numeric_limits<int>::max();
    // Comparisons with NaN are false, so a timer that kept this value would never reach its
    // duration. The negative duration must give way to the page's 4 seconds, and the meal must
    // still end in time.
    hostile.cooking = BuildingActionSave(true, -3.0f, std::numeric_limits<float>::quiet_NaN());
    street.kitchen->Setup(hostile);
    EXPECT_FLOAT_EQ(street.kitchen->cookDuration, cookSeconds) << "the page's time, not a negative one";
    ASSERT_TRUE(street.village.RunUntil([&] { return street.kitchen->foodIsReady; }, cookSeconds + 1.0f));
    EXPECT_EQ(street.kitchen->nextMealIndex, std::numeric_limits<int>::max());
    EXPECT_EQ(street.kitchen->NextMealCost(), street.meals.costs.back());
}

TEST(CampfireSoup, TheSetFoodButtonShowsOnlyWhileTheHeroCarriesSoup) {
    KitchenStreet street;
    Campfire& fire = *street.village.campfire;
    fire.HandlePlayerClose();
    street.village.scene.Step(frame);
    EXPECT_TRUE(street.On(street.fireTitle));
    EXPECT_FALSE(street.On(street.setFood));
    fire.DeliverFood();
    EXPECT_FALSE(fire.hasFood) << "no soup to put down";

    // Gives the hero soup directly, so the campfire is tested without a cook or a meal.
    street.village.hero->AddFoodResource();
    street.village.scene.Step(frame);
    EXPECT_TRUE(street.On(street.setFood));
    EXPECT_TRUE(fire.CanInteract());
    // Leaving hides the panel within the call, unlike the view changes above that wait for a
    // frame. The soup stays with the hero, so the refused delivery below is due to distance alone.
    fire.HandlePlayerFar();
    EXPECT_FALSE(street.On(street.setFood)) << "hidden at once when the hero leaves";
    EXPECT_FALSE(street.On(street.fireTitle));
    fire.DeliverFood();
    EXPECT_FALSE(fire.hasFood) << "not from afar";

    fire.HandlePlayerClose();
    fire.DeliverFood();
    EXPECT_TRUE(fire.hasFood);
    EXPECT_FALSE(street.village.hero->HasFood());
    // Read with no frame in between, so the delivery itself must leave the hero's body in its
    // "idle" animation.
    EXPECT_EQ(street.village.heroBody->State().GetCurrent(0)->Name(), "idle");
    street.village.scene.Step(frame);
    EXPECT_FALSE(street.On(street.setFood));
}

// A save taken while the newcomer walks to the boiling soup gives no second newcomer: the campfire
// no longer counts, so the spawner has nothing to count towards.
TEST(CampfireSoup, ASaveWhileTheNewcomerWalksRestoresNoSecondNewcomer) {
    KitchenStreet street;
    Campfire& fire = *street.village.campfire;
    UnitSpawner* spawner = nullptr;
    street.village.scene.Load([&](Engine::Scene& s) { spawner = &s.CreateObject("Spawner").AddComponent<UnitSpawner>(); });
    spawner->campfire = fire;
    // With one second per arrival, the three seconds run below would be ample for a second
    // newcomer if the fire were still counting.
    spawner->timeForNewUnitToArrive = 1.0f;
    street.village.hero->AddFoodResource();
    fire.HandlePlayerClose();
    fire.DeliverFood();
    fire.SetFoodBoiling();
    const SaveState saved = fire.CaptureState();

    // Empties the campfire first, so that the soup and the boiling look checked below can come
    // from the record alone.
    fire.Setup(CampfireSave{});
    ASSERT_TRUE(fire.RestoringState(saved));
    EXPECT_TRUE(fire.hasFood);
    EXPECT_FALSE(fire.isCountingForNewPlayer);
    EXPECT_EQ(street.firePanel->FoodAnimation(), "boiling");
    street.village.Run(3.0f);
    // A timer at exactly zero shows that counting never began, which is stronger than finding no
    // new settler.
    EXPECT_FLOAT_EQ(spawner->Timer(), 0.0f);
    EXPECT_EQ(street.village.quantity->GetSettlersCount(), 0);
}

}  // namespace
