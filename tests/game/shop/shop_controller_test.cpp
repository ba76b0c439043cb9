/*
 * Exercises the shop's two kinds of sale. Gold packs are settled inside the call: gems leave the
 * wallet and gold, the current reward times the pack's multiplier, comes in. Gem packs and skins
 * go through a scripted store, so the purchase call starts a request and the grant comes when the
 * store is polled at the start of the next frame. A test builds the scene, either new or from a
 * save, prepares the wallet or the store's outcome, makes the purchase, and reads wallet, labels,
 * buttons or saved state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "engine/store/scripted_purchases.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "game/economy/wallet.h"
#include "game/shop/shop_controller.h"
#include "game/shop/shop_presentor.h"
#include "game/startup/economy_settings.h"
#include "game/startup/localized_text.h"
#include "game/ui/caution_case.h"
#include "game/ui/caution_panel.h"
#include "game/units/warriors_skin_name_holder.h"
#include "tests/support/log_capture.h"

namespace {

using Engine::PurchaseOutcome;

constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();

// The shop with its panel, the wallet, the caution panel and the warriors' skin names, on the
// headless store polled at every frame start as the runner does.
class ShopControllerTest : public ::testing::Test {
protected:
    // Runs before the test body, while Build is called from it, so a test can change settings
    // before the shop reads them.
    void SetUp() override {
        Engine::Services services;
        services.purchases = &store;
        scene.SetServices(services);
        scene.AddFrameStartHook([this] { store.Poll(); });
    }

    // The shop is wired in full inside Load, then started in one of two ways: RestoringState with
    // a save, Initialize without one.
    void Build(const std::optional<ShopSave>& saved = std::nullopt) {
        scene.Load([&](Engine::Scene& s) {
            wallet = &s.CreateObject("Wallet").AddComponent<Wallet>();
            Engine::Object& panel = s.CreateObject("Caution");
            caution = &panel.AddComponent<CautionPanel>();
            Engine::Object& message = s.CreateObject("Message", &panel);
            message.AddComponent<Engine::Text>();
            caution->cautionMessage = message.AddComponent<LocalizedText>();
            caution->animator = panel.AddComponent<Engine::UiAnimator>();

            names = &s.CreateObject("Skin names").AddComponent<WarriorsSkinNameHolder>();
            Engine::Object& shopObject = s.CreateObject("Shop");
            presentor = &shopObject.AddComponent<ShopPresentor>();
            presentor->smallCoinsPackTitle = &s.CreateObject("Small gold", &shopObject).AddComponent<Engine::Text>("?");
            presentor->smallGemsPackTitle = &s.CreateObject("Small gems", &shopObject).AddComponent<Engine::Text>("?");
            for (Engine::Button** button : {&hero, &knight, &archer}) {
                *button = &s.CreateObject("Skin button", &shopObject).AddComponent<Engine::Button>();
            }
            presentor->firstSkinPurchase = hero;
            presentor->secondSkinPurchase = knight;
            presentor->thirdSkinPurchase = archer;
            shop = &shopObject.AddComponent<ShopController>();
            shop->presentor = presentor;
            shop->skinNameHolder = names;
            shop->settings = &settings;
        });
        if (saved) {
            ASSERT_TRUE(shop->RestoringState(*saved));
        } else {
            shop->Initialize();
        }
    }

    // Returns the key of the caution shown since the last call, or nothing. The trigger stays set
    // until reset, so clearing it here keeps one case's caution from being counted in the next.
    std::optional<std::string> TakeCaution() {
        if (!caution->animator->IsTriggerSet(CautionPanel::showTrigger)) return std::nullopt;
        caution->animator->ResetTrigger(CautionPanel::showTrigger);
        return caution->cautionMessage->key;
    }

    Testing::LogCapture log;
    ShopSettings settings;
    // Order matters: store is built from outcomes, and scene, declared after both and after
    // settings, is destroyed before the things its objects point to.
    Engine::PurchaseOutcomes outcomes;
    Engine::ScriptedPurchases store{outcomes};
    Engine::Scene scene;
    Wallet* wallet = nullptr;
    CautionPanel* caution = nullptr;
    WarriorsSkinNameHolder* names = nullptr;
    ShopPresentor* presentor = nullptr;
    ShopController* shop = nullptr;
    Engine::Button* hero = nullptr;
    Engine::Button* knight = nullptr;
    Engine::Button* archer = nullptr;
};

TEST_F(ShopControllerTest, AGoldPackSpendsItsPriceForRewardTimesMultiplierOrIsRefusedWithNothingSpent) {
    struct Case {
        const char* what;
        std::int32_t gems, price, reward, multiplier;
        std::int32_t gemsAfter, goldAfter;
        bool notEnoughGems;
        const char* logged;
    };
    // 250 * 3 = 750 gold for 10 gems leaves 90. A product that does not fit, maxInt * 10, becomes
    // maxInt instead of wrapping. A reward of 0 or a multiplier of -2 (250 * -2 = -500) holds no
    // gold, and a price of -5 is refused too, since spending it would add gems. A price of 0 is
    // valid.
    const Case cases[] = {
        {"bought", 100, 10, 250, 3, 90, 750, false, nullptr},
        {"short of gems", 5, 10, 250, 3, 5, 0, true, nullptr},
        {"no battle reward known yet", 100, 10, 0, 3, 100, 0, false, "holds no gold"},
        {"a product past the wallet's range saturates", 100, 10, maxInt, 10, 90, maxInt, false, nullptr},
        {"a negative price from the sheet", 100, -5, 250, 3, 100, 0, false, "price is negative"},
        {"a negative multiplier holds no gold", 100, 10, 250, -2, 100, 0, false, "holds no gold"},
        {"a free pack", 100, 0, 250, 1, 100, 250, false, nullptr},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shop and wallet are shared by the rows, so log and counts are reset; otherwise an
        // earlier line or balance could decide a later row.
        log.lines.clear();
        wallet->gemsCount = c.gems;
        wallet->goldCount = 0;
        shop->SetGoldItem(c.multiplier, 1, 1);
        shop->SetGoldItemPrices(c.price, 1, 1);
        shop->SetCurrentGoldReward(c.reward);
        // Gold starts at 0 in each row, so any gold afterwards means the purchase succeeded.
        EXPECT_EQ(shop->TryPurchaseSmallCoinPack(), c.goldAfter > 0);
        EXPECT_EQ(wallet->gemsCount, c.gemsAfter);
        EXPECT_EQ(wallet->goldCount, c.goldAfter);
        const std::optional<std::string> shown = TakeCaution();
        // The panel is for a lack of gems; the other refusals leave it alone and write a log line.
        if (c.notEnoughGems) {
            EXPECT_EQ(shown, std::string(*CautionMessageKey(CautionCase::NotEnoughDiamonds)));
        } else {
            EXPECT_EQ(shown, std::nullopt);
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

TEST_F(ShopControllerTest, GoldPackLabelsShowTheProductOnceARewardIsKnown) {
    // 250 * 4 = 1000 shows that the coefficient is taken from settings. SetGoldItem(2, 1, 1) then
    // gives 250 * 2 = 500 with no new reward, so the shop remembers the reward and redraws the
    // label.
    settings.smallPackCoinsCoef = 4;
    Build();
    EXPECT_EQ(presentor->smallCoinsPackTitle->text, "?") << "no reward yet: the labels keep what they showed";
    EXPECT_EQ(presentor->smallGemsPackTitle->text, std::to_string(settings.smallPackGemsCount));
    shop->SetCurrentGoldReward(250);
    EXPECT_EQ(presentor->smallCoinsPackTitle->text, "1000");
    shop->SetGoldItem(2, 1, 1);
    EXPECT_EQ(presentor->smallCoinsPackTitle->text, "500");
}

TEST_F(ShopControllerTest, GemPacksAndSkinsAreGrantedOnlyWhenTheStoreReportsAPurchase) {
    struct Case {
        std::optional<PurchaseOutcome> outcome;
        bool granted;
    };
    // Refusals first: a granted skin stays owned.
    const Case cases[] = {{PurchaseOutcome::Cancel, false},
                          {PurchaseOutcome::Fail, false},
                          {std::nullopt, false},
                          {PurchaseOutcome::Buy, true}};
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome ? Engine::PurchaseOutcomeName(*c.outcome) : "nothing chosen");
        wallet->gemsCount = 7;
        if (c.outcome) outcomes.SetNext(*c.outcome);
        ASSERT_TRUE(shop->PurchaseMediumGemsPack());
        EXPECT_EQ(wallet->gemsCount, 7) << "nothing before the store answers";
        EXPECT_FALSE(shop->PurchaseBigGemsPack()) << "one purchase at a time";
        scene.Step(0.02f);
        EXPECT_FALSE(shop->IsPurchasing());
        EXPECT_EQ(wallet->gemsCount, c.granted ? 7 + settings.mediumPackGemsCount : 7);

        if (c.outcome) outcomes.SetNext(*c.outcome);
        ASSERT_TRUE(shop->PurchaseKnightSkin());
        scene.Step(0.02f);
        EXPECT_EQ(shop->knightSkinBought, c.granted);
        EXPECT_EQ(names->GetKnightSkinName(), c.granted ? names->boughtKnightSkinName : names->defaultKnightSkinName);
        EXPECT_EQ(knight->interactable, !c.granted);
        EXPECT_TRUE(archer->interactable);
        // The second flag is the knight's; capturing the state after each outcome shows that a
        // refusal leaves nothing in the save.
        EXPECT_EQ(std::get<ShopSave>(shop->CaptureState()), (ShopSave{false, c.granted, false}));
    }
}

TEST_F(ShopControllerTest, AnOwnedSkinIsNotSoldAgain) {
    Build(ShopSave{false, false, true});
    outcomes.SetNext(PurchaseOutcome::Buy);
    // Buy is set, so a request that reached the store would go through; the empty list shows that
    // the refusal comes before that.
    EXPECT_FALSE(shop->PurchaseArcherSkin());
    EXPECT_TRUE(store.Requested().empty());
}

TEST_F(ShopControllerTest, RestoredOwnedSkinsDisableTheirButtonsAndLeaveTheOthers) {
    Build(ShopSave{false, true, false});
    EXPECT_TRUE(hero->interactable);
    EXPECT_FALSE(knight->interactable);
    EXPECT_TRUE(archer->interactable);
    EXPECT_EQ(names->GetKnightSkinName(), names->defaultKnightSkinName) << "the names keep their own saved state";
    EXPECT_EQ(std::get<ShopSave>(shop->CaptureState()), (ShopSave{false, true, false}));
}

TEST_F(ShopControllerTest, TheHeroSkinIsMarkedOwnedAndItsButtonDisabled) {
    Build();
    outcomes.SetNext(PurchaseOutcome::Buy);
    ASSERT_TRUE(shop->PurchaseHeroSkin());
    // The grant arrives with this frame's poll, and the knight's button shows that another skin is
    // left untouched.
    scene.Step(0.02f);
    EXPECT_TRUE(shop->heroSkinBought);
    EXPECT_FALSE(hero->interactable);
    EXPECT_TRUE(knight->interactable);
}

}  // namespace
