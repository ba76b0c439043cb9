/*
 * Checks what the wallet does when it spends, adds, takes harvester deliveries and battle rewards,
 * and saves, together with the sums and fill ratios of Money. The fixture builds a scene with a
 * wallet, its counters and usually a caution panel; a test writes the counts directly, calls the
 * wallet and compares counts, texts, bars, cautions and log. Writing a count directly redraws
 * nothing, so a counter text that is still empty proves the wallet left that counter alone. The
 * scene is never stepped, so what is checked happens inside the calls themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "game/economy/money.h"
#include "game/economy/wallet.h"
#include "game/startup/localized_text.h"
#include "game/ui/caution_panel.h"
#include "game/ui/resource_presentor.h"
#include "tests/support/log_capture.h"

namespace {

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

struct Counter {
    Engine::Text* number = nullptr;
    Engine::Image* bar = nullptr;
};

// A wallet with its four counters on screen and the caution panel.
class WalletTest : public ::testing::Test {
protected:
    // Must run first in each test, since the pointers of the fixture are null until then. With
    // false, caution stays null and TakeCaution must not be called, because it reads through that
    // pointer.
    void Build(bool withCautionPanel = true) {
        scene.Load([&](Engine::Scene& s) {
            wallet = &s.CreateObject("Wallet").AddComponent<Wallet>();
            wallet->coinsPresentor = AddCounter(s, "Gold", gold);
            wallet->woodPresentor = AddCounter(s, "Wood", wood);
            wallet->rockPresentor = AddCounter(s, "Rocks", rocks);
            wallet->diamondsPresentor = AddCounter(s, "Gems", gems);
            if (withCautionPanel) {
                Engine::Object& panel = s.CreateObject("Caution");
                caution = &panel.AddComponent<CautionPanel>();
                Engine::Object& message = s.CreateObject("Message", &panel);
                message.AddComponent<Engine::Text>();
                caution->cautionMessage = message.AddComponent<LocalizedText>();
                caution->animator = panel.AddComponent<Engine::UiAnimator>();
            }
        });
    }
    static ResourcePresentor* AddCounter(Engine::Scene& s, const char* name, Counter& counter) {
        Engine::Object& object = s.CreateObject(name);
        auto& presentor = object.AddComponent<ResourcePresentor>();
        counter.number = &s.CreateObject("Number", &object).AddComponent<Engine::Text>();
        counter.bar = &s.CreateObject("Bar", &object).AddComponent<Engine::Image>();
        counter.bar->fillMethod = Engine::FillMethod::Horizontal;
        presentor.number = counter.number;
        presentor.fillImage = counter.bar;
        return &presentor;
    }
    // Bypasses the wallet's methods: no counter is redrawn and no maximum applies, so a test can
    // start with 21 rocks held and a maximum of 20.
    void Hold(ResourcesAmount held) {
        wallet->goldCount = held.gold;
        wallet->woodCount = held.wood;
        wallet->rocksCount = held.rocks;
        wallet->gemsCount = held.gems;
    }
    ResourcesAmount Held() const { return {wallet->goldCount, wallet->woodCount, wallet->rocksCount, wallet->gemsCount}; }
    // The key of the caution last shown, if one was asked for since the last call.
    std::optional<std::string> TakeCaution() {
        // The label may still carry the key of an earlier caution, so the trigger tells whether a
        // new one was asked for. Nothing steps the animator here, so the trigger is reset by hand,
        // or the next case would see it again.
        if (!caution->animator->IsTriggerSet(CautionPanel::showTrigger)) return std::nullopt;
        caution->animator->ResetTrigger(CautionPanel::showTrigger);
        return caution->cautionMessage->key;
    }

    void TearDown() override {
        // The wallet and caution panel are single instances; the next test builds its own.
        EXPECT_EQ(Wallet::instance, wallet);
    }

    // Declared before the scene, so it is destroyed after it and still exists while the scene's
    // components go away.
    Testing::LogCapture log;
    Engine::Scene scene;
    Wallet* wallet = nullptr;
    CautionPanel* caution = nullptr;
    Counter gold, wood, rocks, gems;
};

struct SpendCase {
    const char* what;
    ResourcesAmount held;
    ResourcesAmount cost;
    std::optional<std::string> caution;  // nothing: the spend goes through
    ResourcesAmount after;
};

// Gold is reported before wood and rocks before gems: 5 gold and 5 wood against a price of 10 and
// 10 name only the coins. A refusal leaves even the affordable part unpaid, so the 10 gold stay
// when wood is short.
TEST_F(WalletTest, SpendIsAllOrNothingAndReportsTheFirstShortResource) {
    Build();
    const std::vector<SpendCase> cases = {
        {"exact amounts", {10, 20, 30, 5}, {10, 20, 30, 5}, std::nullopt, {0, 0, 0, 0}},
        {"less than held", {10, 20, 30, 5}, {1, 2, 3, 4}, std::nullopt, {9, 18, 27, 1}},
        {"short in gold and wood", {5, 5, 50, 5}, {10, 10, 0, 0}, "caution_need_coins", {5, 5, 50, 5}},
        {"short in wood", {10, 5, 50, 5}, {10, 10, 0, 0}, "caution_need_wood", {10, 5, 50, 5}},
        {"short in rocks and gems", {10, 10, 1, 0}, {0, 0, 2, 1}, "caution_need_rocks", {10, 10, 1, 0}},
        {"short only in gems", {10, 10, 10, 1}, {10, 10, 10, 2}, "caution_need_gems", {10, 10, 10, 1}},
        {"nothing held, free", {0, 0, 0, 0}, {0, 0, 0, 0}, std::nullopt, {0, 0, 0, 0}},
        {"negative gold price pays nothing", {0, 4, 0, 0}, {-50, 4, 0, 0}, std::nullopt, {0, 0, 0, 0}},
        {"negative price does not hide a short one", {0, 3, 0, 0}, {-50, 4, 0, 0}, "caution_need_wood", {0, 3, 0, 0}},
        {"minimum price", {0, 0, 0, 0}, {std::numeric_limits<std::int32_t>::min(), 0, 0, 0}, std::nullopt, {0, 0, 0, 0}},
    };
    for (const SpendCase& c : cases) {
        Hold(c.held);
        EXPECT_EQ(wallet->TrySpendResources(c.cost), !c.caution) << c.what;
        EXPECT_EQ(TakeCaution(), c.caution) << c.what;
        EXPECT_EQ(Held(), c.after) << c.what;
    }
    // Two cases ask for -50 gold, and the refused one logs it as well.
    EXPECT_EQ(log.Count("Negative gold price -50 taken as 0"), 2);
}

TEST_F(WalletTest, SpendRefreshesAllFourCounters) {
    Build();
    Hold({7, 8, 9, 10});
    ASSERT_TRUE(wallet->TrySpendResources({1, 1, 1, 1}));
    EXPECT_EQ(gold.number->text, "6");
    EXPECT_EQ(wood.number->text, "7");
    EXPECT_EQ(rocks.number->text, "8");
    EXPECT_EQ(gems.number->text, "9");
}

// A price of 6 against 5 gems is refused, while 5 against 5 pays the last gem. A price of -3
// counts as 0, so it succeeds with nothing held, adds no gems and raises no caution.
TEST_F(WalletTest, DiamondSpend) {
    Build();
    Hold({0, 0, 0, 5});
    EXPECT_FALSE(wallet->TrySpendDiamonds(6));
    EXPECT_EQ(TakeCaution(), "caution_need_gems");
    EXPECT_TRUE(wallet->TrySpendDiamonds(5));
    EXPECT_EQ(wallet->gemsCount, 0);
    EXPECT_EQ(gems.number->text, "0");
    EXPECT_EQ(gold.number->text, "");  // only the gem counter is refreshed
    EXPECT_TRUE(wallet->TrySpendDiamonds(-3));
    EXPECT_EQ(wallet->gemsCount, 0);
    EXPECT_TRUE(log.Contains("Negative gems price -3 taken as 0"));
    EXPECT_EQ(TakeCaution(), std::nullopt);
}

// The counters keep the empty text they were built with, so an amount of zero or less causes no
// redraw at all.
TEST_F(WalletTest, AddingZeroOrLessChangesAndRefreshesNothing) {
    Build();
    Hold({10, 10, 10, 10});
    for (std::int32_t value : {0, -5, std::numeric_limits<std::int32_t>::min()}) {
        wallet->AddCoins(value);
        wallet->AddWood(value);
        wallet->AddRocks(value);
        wallet->AddDiamonds(value);
    }
    EXPECT_EQ(Held(), (ResourcesAmount{10, 10, 10, 10}));
    for (const Counter* counter : {&gold, &wood, &rocks, &gems}) EXPECT_EQ(counter->number->text, "");
}

// No maximum was set, yet the amounts are taken: these methods stop at the 32-bit limit, so
// int32Max - 1 plus 5 ends at int32Max instead of wrapping to a negative count.
TEST_F(WalletTest, AddingRefreshesOnlyItsOwnCounterAndSaturates) {
    Build();
    wallet->AddWood(3);
    EXPECT_EQ(wood.number->text, "3");
    EXPECT_EQ(gold.number->text, "");
    Hold({int32Max - 1, 0, 0, int32Max});
    wallet->AddCoins(5);
    wallet->AddDiamonds(int32Max);
    EXPECT_EQ(wallet->goldCount, int32Max);
    EXPECT_EQ(wallet->gemsCount, int32Max);
    EXPECT_EQ(gold.number->text, std::to_string(int32Max));
}

struct DeliveryCase {
    std::int32_t count;
    std::int32_t maximum;
    std::int32_t amount;
    std::int32_t countAfter;
    std::int32_t remainder;
};

// Only the room below the maximum is filled: 95 held of 100 takes 5 out of 10 and returns 5. A
// count already above the maximum is not cut down, so at 150 of 100 the whole 20 comes back. At
// int32Max - 1 there is room for 1 of 5, and adding before comparing would overflow.
TEST_F(WalletTest, HarvesterDeliveryFillsUpToTheMaximumAndHandsBackTheRest) {
    Build();
    const std::vector<DeliveryCase> cases = {
        {95, 100, 10, 100, 5},
        {95, 100, 5, 100, 0},
        {0, 100, 30, 30, 0},
        {150, 100, 20, 150, 20},  // above the maximum after a battle reward
        {100, 100, 1, 100, 1},
        {0, 0, 7, 0, 7},  // before the storage has set the maximum
        {int32Max - 1, int32Max, 5, int32Max, 4},
        {10, 100, 0, 10, 0},
        {10, 100, -3, 10, 0},
    };
    for (ResourceType type : {ResourceType::Gold, ResourceType::Wood, ResourceType::Rock}) {
        for (const DeliveryCase& c : cases) {
            Hold({});
            wallet->SetMaxResources({c.maximum, c.maximum, c.maximum, 0});
            // Takes no account of the maximum, which the case of 150 held with a maximum of 100
            // depends on.
            wallet->SetResourceCount(type, c.count);
            const std::int32_t remainder = wallet->AddResourceFromHarvester(type, c.amount);
            const ResourcesAmount held = Held();
            const std::int32_t count = type == ResourceType::Gold ? held.gold
                                       : type == ResourceType::Wood ? held.wood
                                                                    : held.rocks;
            EXPECT_EQ(count, c.countAfter) << static_cast<int>(type) << ": " << c.count << "+" << c.amount << " of " << c.maximum;
            EXPECT_EQ(remainder, c.remainder) << static_cast<int>(type) << ": " << c.count << "+" << c.amount << " of " << c.maximum;
            EXPECT_EQ(held.gems, 0);
        }
    }
    EXPECT_TRUE(log.Contains("Negative harvested delivery -3 taken as 0"));
}

// A type other than the three returns 0 and not the 10 offered, so the caller sees no remainder
// although nothing was stored.
TEST_F(WalletTest, DeliveryOfAnotherTypeAddsNothing) {
    Build();
    wallet->SetMaxResources({100, 100, 100, 100});
    EXPECT_EQ(wallet->AddResourceFromHarvester(static_cast<ResourceType>(5), 10), 0);
    EXPECT_EQ(Held(), (ResourcesAmount{}));
}

// The answer turns at equality: 99 of 100 still needs gold, while 50 of 50 wood and 21 of 20 rocks
// need no more. One added coin closes the gold too.
TEST_F(WalletTest, NeedToHarvestIsFalseOnceTheMaximumIsReached) {
    Build();
    wallet->SetMaxResources({100, 50, 20, 999});
    Hold({99, 50, 21, 0});
    EXPECT_TRUE(wallet->NeedToHarvestResource(ResourceType::Gold));
    EXPECT_FALSE(wallet->NeedToHarvestResource(ResourceType::Wood));
    EXPECT_FALSE(wallet->NeedToHarvestResource(ResourceType::Rock));
    wallet->AddCoins(1);
    EXPECT_FALSE(wallet->NeedToHarvestResource(ResourceType::Gold));
    EXPECT_FALSE(wallet->NeedToHarvestResource(static_cast<ResourceType>(3)));
}

// The reward ignores the maximum: 90 + 60 gives 150 of 100, the text shows 150 and the bar stops
// at 1. The gem bar stays empty with 3 gems held, so only the number tells how many there are.
TEST_F(WalletTest, BattleRewardGoesAboveTheMaximaWithAFullBarAndTheRealCount) {
    Build();
    wallet->SetMaxResources({100, 100, 100, 0});
    Hold({90, 0, 0, 0});
    wallet->ReceiveBattleReward({60, 10, 0, 3});
    EXPECT_EQ(Held(), (ResourcesAmount{150, 10, 0, 3}));
    EXPECT_EQ(gold.number->text, "150");
    EXPECT_FLOAT_EQ(gold.bar->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(wood.bar->FillAmount(), 0.1f);
    EXPECT_FLOAT_EQ(gems.bar->FillAmount(), 0.0f);
    EXPECT_EQ(gems.number->text, "3");
}

TEST_F(WalletTest, NegativeOrHugeRewardNeverLowersOrWrapsACount) {
    Build();
    Hold({10, int32Max - 2, 10, 10});
    wallet->ReceiveBattleReward({-100, 100, 0, -1});
    EXPECT_EQ(Held(), (ResourcesAmount{10, int32Max, 10, 10}));
    EXPECT_TRUE(log.Contains("Negative gold reward -100 taken as 0"));
    EXPECT_TRUE(log.Contains("Negative gems reward -1 taken as 0"));
}

// With no maximum to divide by, a resource bar is full for a positive count and empty at zero.
// Setting the maxima redraws the bars without a change of count: 5 wood of 20 turns the full bar
// into 0.25.
TEST_F(WalletTest, BarsBeforeTheMaximaAreSetAreEmptyAtZeroAndFullAbove) {
    Build();
    wallet->Setup({0, 5, 0, 9});
    EXPECT_FLOAT_EQ(gold.bar->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(wood.bar->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(rocks.bar->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(gems.bar->FillAmount(), 0.0f);
    wallet->SetMaxResources({10, 20, 0, 0});
    EXPECT_FLOAT_EQ(wood.bar->FillAmount(), 0.25f);
}

TEST_F(WalletTest, DeveloperSetsACountDirectly) {
    Build();
    wallet->SetResourceCount(ResourceType::Rock, 1234);
    EXPECT_EQ(wallet->rocksCount, 1234);
    EXPECT_EQ(rocks.number->text, "1234");
    EXPECT_EQ(gems.number->text, "0");  // every counter is refreshed
    wallet->SetResourceCount(static_cast<ResourceType>(9), 5);
    EXPECT_EQ(Held(), (ResourcesAmount{0, 0, 1234, 0}));
}

// Initialize zeroes and redraws the counts but keeps the maxima, so the 100 read after restoring
// is the value set at the start and not one taken from the save.
TEST_F(WalletTest, SavesAndRestoresTheFourCountsButNotTheMaxima) {
    Build();
    wallet->SetMaxResources({100, 100, 100, 0});
    Hold({1, 2, 3, 4});
    const SaveState saved = wallet->CaptureState();
    ASSERT_TRUE(std::holds_alternative<WalletSave>(saved));
    EXPECT_EQ(std::get<WalletSave>(saved), (WalletSave{1, 2, 3, 4}));

    wallet->Initialize();
    EXPECT_EQ(Held(), (ResourcesAmount{}));
    EXPECT_EQ(gold.number->text, "0");
    ASSERT_TRUE(wallet->RestoringState(saved));
    EXPECT_EQ(Held(), (ResourcesAmount{1, 2, 3, 4}));
    EXPECT_EQ(gems.number->text, "4");
    EXPECT_EQ(wallet->MaxCoins(), 100);

    // A save of another kind must be refused without touching a count, so the values restored
    // above survive it.
    EXPECT_FALSE(wallet->RestoringState(std::int32_t{5}));
    EXPECT_EQ(Held(), (ResourcesAmount{1, 2, 3, 4}));
}

TEST_F(WalletTest, WithoutACautionPanelARefusedSpendIsLoggedAndNothingBreaks) {
    Build(false);
    EXPECT_FALSE(wallet->TrySpendResources({1, 0, 0, 0}));
    EXPECT_FALSE(wallet->TrySpendDiamonds(1));
    EXPECT_EQ(log.Count("Caution panel is missing"), 2);
}

// Counting must not depend on having a counter to draw on: 4 coins plus 1 from the reward make 5,
// and the wood counter is still redrawn.
TEST_F(WalletTest, MissingCountersAreSkipped) {
    Build();
    wallet->coinsPresentor = nullptr;
    wallet->AddCoins(4);
    wallet->ReceiveBattleReward({1, 1, 1, 1});
    EXPECT_EQ(wallet->goldCount, 5);
    EXPECT_EQ(wood.number->text, "1");
}

struct RatioCase {
    std::int32_t count;
    std::int32_t maximum;
    float ratio;
};

// With a maximum of zero or less the ratio is 1 for a positive count and 0 otherwise, so 5 of -10
// gives 1 and not -0.5. Above the maximum it is not clamped: 150 of 100 gives 1.5.
TEST(Money, FillRatioIsAlwaysANumber) {
    const std::vector<RatioCase> cases = {
        {0, 0, 0.0f}, {1, 0, 1.0f}, {-1, 0, 0.0f}, {5, -10, 1.0f}, {50, 100, 0.5f}, {150, 100, 1.5f},
        {int32Max, 1, static_cast<float>(int32Max)}, {1, int32Max, 1.0f / static_cast<float>(int32Max)},
    };
    for (const RatioCase& c : cases) {
        const float ratio = Money::FillRatio(c.count, c.maximum);
        EXPECT_TRUE(std::isfinite(ratio)) << c.count << "/" << c.maximum;
        EXPECT_FLOAT_EQ(ratio, c.ratio) << c.count << "/" << c.maximum;
    }
}

// Signed overflow is undefined in C++, so sums stop at both limits; inside the range, as with -5 +
// 10, they are exact.
TEST(Money, SumsSaturateAtTheThirtyTwoBitLimits) {
    EXPECT_EQ(Money::Add(int32Max, 1), int32Max);
    EXPECT_EQ(Money::Add(std::numeric_limits<std::int32_t>::min(), -1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Money::Add(-5, 10), 5);
}

}  // namespace
