/*
 * Buys skins in the running village through a scripted store and checks what each purchase
 * changes: the skin worn, the shop's buttons and marks, the saved state and the hero's speed. The
 * fixture puts its store into the scene's services before it builds the village, then steps until
 * the game is ready. Buy sets the next outcome, calls a purchase method of the shop and runs one
 * frame, in which the store is polled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/figure/figure.h"
#include "engine/scene/scene.h"
#include "engine/store/scripted_purchases.h"
#include "engine/ui/button.h"
#include "game/hero/player.h"
#include "game/shop/shop_controller.h"
#include "game/shop/shop_presentor.h"
#include "game/startup/game_loader.h"
#include "game/units/spine_motor.h"
#include "game/units/unit.h"
#include "game/units/unit_skin.h"
#include "game/units/unit_skin_controller.h"
#include "game/units/warriors_skin_name_holder.h"
#include "scene/village_scene.h"
#include "tests/support/persistent_scene.h"

namespace {

// The village as the game builds it, on the headless store, played until it is ready.
struct ShopScene : ::testing::Test, Testing::PersistentScene {
    // Declared before the store, which takes it in its constructor: members are initialised in
    // this order.
    Engine::PurchaseOutcomes outcomes;
    Engine::ScriptedPurchases store{outcomes};
    VillageScene village;
    bool ready = false;

    void SetUp() override {
        Engine::Services services = scene.GetServices();
        services.purchases = &store;
        // Must come before BuildVillageScene, so that the village is built with the scripted store
        // already in place.
        scene.SetServices(services);
        scene.AddFrameStartHook([this] { store.Poll(); });
        village = BuildVillageScene(scene);
        village.loader->OnGameReadyToPlay.Add([this] { ready = true; });
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(0.02f);
        ASSERT_TRUE(ready);
    }
    // Takes the purchase as a member pointer so both tests share the sequence. The outcome has to
    // be set before the call, and the step after it lets the poll hook run.
    void Buy(bool (ShopController::*purchase)()) {
        outcomes.SetNext(Engine::PurchaseOutcome::Buy);
        ASSERT_TRUE((village.shop->*purchase)());
        scene.Step(0.02f);
    }
};

TEST_F(ShopScene, TheKnightSkinDressesEveryKnightAndIsSavedWithItsButtonDisabled) {
    Unit& knight = *scene.FindObjectsOfType<Unit>().at(0);
    ASSERT_EQ(knight.GetCurrentRole(), UnitRole::Knight);
    const WarriorsSkinNameHolder& names = *scene.FindObjectOfType<WarriorsSkinNameHolder>(true);
    EXPECT_NE(knight.skin->GetCurrentUnitSkin()->GetSkinName(), names.boughtKnightSkinName);
    Buy(&ShopController::PurchaseKnightSkin);
    EXPECT_EQ(knight.skin->GetCurrentUnitSkin()->GetSkinName(), names.boughtKnightSkinName);
    EXPECT_FALSE(village.shop->presentor->secondSkinPurchase->interactable);
    EXPECT_TRUE(village.shop->presentor->thirdSkinPurchase->interactable);
    EXPECT_TRUE(village.shop->presentor->secondSkinOwnedMark->ActiveSelf());
    EXPECT_FALSE(village.shop->presentor->thirdSkinOwnedMark->ActiveSelf());
    // Only the second flag is set, in line with the second button being the one disabled.
    EXPECT_EQ(std::get<ShopSave>(village.shop->CaptureState()), (ShopSave{false, true, false}));
}

TEST_F(ShopScene, TheHeroSkinPutsOnTheWarArmourWithTheSuperSkinsSpeed) {
    // Read before the purchase, because the check below asks only that the speed differs, not by
    // how much.
    const float before = village.hero->GetWalkSpeed();
    Buy(&ShopController::PurchaseHeroSkin);
    EXPECT_EQ(village.hero->animator->bodyAnimation->SkinName(), ShopController::heroSkinName);
    EXPECT_NE(village.hero->GetWalkSpeed(), before) << "the super skin's bonus runs";
    EXPECT_TRUE(village.shop->heroSkinBought);
    EXPECT_FALSE(village.shop->presentor->firstSkinPurchase->interactable);
}

}  // namespace
