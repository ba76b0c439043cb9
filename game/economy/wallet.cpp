/*
 * Keeps the four counts and pushes them to the presenters after a change. Spending checks the
 * whole price before it touches a count, while income goes through saturating sums. Deliveries
 * from harvesters are first split by Money::CreditUpTo against the maxima, which stay 0 until
 * SetMaxResources is called. Saves pass through Setup, which replaces the counts and leaves the
 * maxima alone, so the counts come out the same whichever of the two runs first.
 */
#include "game/economy/wallet.h"

#include "engine/log/log.h"
#include "game/economy/money.h"
#include "game/ui/caution_panel.h"
#include "game/ui/resource_presentor.h"

using Engine::Log;

Wallet* Wallet::instance = nullptr;

void Wallet::OnCreate() {
    if (instance && instance != this) {
        // The second wallet only logs; it is not destroyed and still holds counts of its own, but
        // the static pointer does not lead to it.
        Log::Error("A second wallet was created; the first one stays in use", &GetObject());
        return;
    }
    instance = this;
}

void Wallet::OnDestroy() {
    // The test keeps a wallet that was never registered from clearing the pointer to the one in
    // use.
    if (instance == this) instance = nullptr;
}

// Returns the amount to use, so callers must take the result; `what` and `purpose` only word the
// warning.
std::int32_t Wallet::NonNegative(std::int32_t amount, const char* what, const char* purpose) const {
    if (amount >= 0) return amount;
    Log::Warning(std::string("Negative ") + what + " " + purpose + " " + std::to_string(amount) + " taken as 0",
                 &GetObject());
    return 0;
}

// A missing panel costs only the message: the spending methods return false either way.
void Wallet::ShowCaution(CautionCase cautionCase) const {
    if (!CautionPanel::instance) {
        Log::Error("Caution panel is missing; caution " + std::to_string(static_cast<std::int32_t>(cautionCase)) +
                       " is not shown",
                   &GetObject());
        return;
    }
    CautionPanel::instance->ShowCautionMessage(cautionCase);
}

// The price is taken by value, so cleaning it up here does not alter the caller's copy. With gold
// 50 and wood 5 against a price of 40 and 10, the gold test passes, the wood test fails, and the
// gold stays 50.
bool Wallet::TrySpendResources(ResourcesAmount costs) {
    costs.gold = NonNegative(costs.gold, "gold", "price");
    costs.wood = NonNegative(costs.wood, "wood", "price");
    costs.rocks = NonNegative(costs.rocks, "rocks", "price");
    costs.gems = NonNegative(costs.gems, "gems", "price");

    // All four tests must come before the first subtraction, or a late shortage would leave the
    // price half paid.
    if (goldCount < costs.gold) {
        ShowCaution(CautionCase::NotEnoughCoins);
        return false;
    }
    if (woodCount < costs.wood) {
        ShowCaution(CautionCase::NotEnoughWood);
        return false;
    }
    if (rocksCount < costs.rocks) {
        ShowCaution(CautionCase::NotEnoughRock);
        return false;
    }
    if (gemsCount < costs.gems) {
        ShowCaution(CautionCase::NotEnoughDiamonds);
        return false;
    }
    // Each count is at least its cost, so the differences cannot overflow.
    goldCount -= costs.gold;
    woodCount -= costs.wood;
    rocksCount -= costs.rocks;
    gemsCount -= costs.gems;
    RefreshAll();
    return true;
}

bool Wallet::TrySpendDiamonds(std::int32_t amount) {
    amount = NonNegative(amount, "gems", "price");
    // A count equal to the price is enough and leaves 0.
    if (gemsCount < amount) {
        ShowCaution(CautionCase::NotEnoughDiamonds);
        return false;
    }
    gemsCount -= amount;
    RefreshDiamonds();
    return true;
}

// The sum stops at the 32-bit maximum: 2,147,483,000 plus 1,000 gives 2,147,483,647.
void Wallet::AddCoins(std::int32_t value) {
    if (value <= 0) return;
    goldCount = Money::Add(goldCount, value);
    RefreshCoins();
}

void Wallet::AddWood(std::int32_t value) {
    if (value <= 0) return;
    woodCount = Money::Add(woodCount, value);
    RefreshWood();
}

void Wallet::AddRocks(std::int32_t value) {
    if (value <= 0) return;
    rocksCount = Money::Add(rocksCount, value);
    RefreshRocks();
}

void Wallet::AddDiamonds(std::int32_t value) {
    if (value <= 0) return;
    gemsCount = Money::Add(gemsCount, value);
    RefreshDiamonds();
}

// The caller keeps the returned remainder; the wallet does not store it anywhere.
std::int32_t Wallet::AddResourceFromHarvester(ResourceType type, std::int32_t amount) {
    amount = NonNegative(amount, "harvested", "delivery");
    switch (type) {
        case ResourceType::Gold: {
            // With 90 gold, a maximum of 100 and a delivery of 25, 10 is added and 15 handed back.
            // When the store is full, `added` is 0 and AddCoins returns without a refresh.
            const Money::HarvesterCredit credit = Money::CreditUpTo(goldCount, maxCoins, amount);
            AddCoins(credit.added);
            return credit.remainder;
        }
        case ResourceType::Rock: {
            const Money::HarvesterCredit credit = Money::CreditUpTo(rocksCount, maxRocks, amount);
            AddRocks(credit.added);
            return credit.remainder;
        }
        case ResourceType::Wood: {
            const Money::HarvesterCredit credit = Money::CreditUpTo(woodCount, maxWood, amount);
            AddWood(credit.added);
            return credit.remainder;
        }
    }
    return 0;
}

// The comparison is strict, so a full store gives false, and so does a count of 0 while its
// maximum is still 0.
bool Wallet::NeedToHarvestResource(ResourceType type) const {
    switch (type) {
        case ResourceType::Wood: return woodCount < maxWood;
        case ResourceType::Rock: return rocksCount < maxRocks;
        case ResourceType::Gold: return goldCount < maxCoins;
    }
    return false;
}

// Updates all four counts before the single refresh, so no presenter is drawn from a half-applied
// reward.
void Wallet::ReceiveBattleReward(ResourcesAmount reward) {
    goldCount = Money::Add(goldCount, NonNegative(reward.gold, "gold", "reward"));
    woodCount = Money::Add(woodCount, NonNegative(reward.wood, "wood", "reward"));
    rocksCount = Money::Add(rocksCount, NonNegative(reward.rocks, "rocks", "reward"));
    gemsCount = Money::Add(gemsCount, NonNegative(reward.gems, "gems", "reward"));
    RefreshAll();
}

// Counts above a new maximum are not cut down; the refresh is needed because the fill bars depend
// on the maxima.
void Wallet::SetMaxResources(ResourcesAmount amount) {
    maxCoins = amount.gold;
    maxWood = amount.wood;
    maxRocks = amount.rocks;
    RefreshAll();
}

// Writes the count as given, without the sign check or the maximum; a type outside the three cases
// only causes a refresh.
void Wallet::SetResourceCount(ResourceType type, std::int32_t count) {
    switch (type) {
        case ResourceType::Gold: goldCount = count; break;
        case ResourceType::Rock: rocksCount = count; break;
        case ResourceType::Wood: woodCount = count; break;
    }
    RefreshAll();
}

void Wallet::Setup(const WalletSave& data) {
    goldCount = data.gold;
    woodCount = data.wood;
    rocksCount = data.rocks;
    gemsCount = data.gems;
    RefreshAll();
}

// A fresh start takes WalletSave's default values along the same path as a restored save.
void Wallet::Initialize() { Setup(WalletSave{}); }

// The values are matched by position, so their order must follow WalletSave's fields; swapped
// integers would still compile.
SaveState Wallet::CaptureState() { return WalletSave{goldCount, woodCount, rocksCount, gemsCount}; }

bool Wallet::RestoringState(const SaveState& state) {
    // get_if gives null when the variant holds another kind of save; the wallet is then left
    // unchanged and false is returned.
    const auto* data = std::get_if<WalletSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}

void Wallet::RefreshAll() const {
    RefreshCoins();
    RefreshWood();
    RefreshRocks();
    RefreshDiamonds();
}

namespace {

void Show(const Engine::Handle<ResourcePresentor>& presentor, std::int32_t count, float fill) {
    if (ResourcePresentor* shown = presentor.Get()) shown->DisplayResourceCount(count, fill);
}

}  // namespace

void Wallet::RefreshCoins() const { Show(coinsPresentor, goldCount, Money::FillRatio(goldCount, maxCoins)); }

void Wallet::RefreshWood() const { Show(woodPresentor, woodCount, Money::FillRatio(woodCount, maxWood)); }

void Wallet::RefreshRocks() const { Show(rockPresentor, rocksCount, Money::FillRatio(rocksCount, maxRocks)); }

// Gems have no maximum, so their bar stays empty.
void Wallet::RefreshDiamonds() const { Show(diamondsPresentor, gemsCount, 0.0f); }
