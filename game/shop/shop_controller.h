#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/persistence/progress_saves.h"
#include "game/persistence/saveable.h"
#include "game/shop/store_settings.h"

namespace Engine {
enum class PurchaseResult;
}
class Offer_SuperSkin;
class Player;
class ShopPresentor;
struct ShopSettings;
class WarriorsSkinNameHolder;

// The shop: gold packs bought with gems, sized by the current battle's gold reward; gem packs and
// the hero's, knights' and archers' skins bought with real money through the platform's store.
// Goods bought with money are credited only when the store reports the purchase as made; one
// purchase runs at a time. Owned skins are saved; the pack figures come from the sheets each start.
class ShopController : public Engine::Component, public ISaveable, public IInitializable {
public:
    // The hero's skin that the shop's hero skin puts on.
    static constexpr const char* heroSkinName = "war";

    // Scene values.
    Engine::Handle<ShopPresentor> presentor;
    Engine::Handle<WarriorsSkinNameHolder> skinNameHolder;
    Engine::Handle<Player> player;
    // The super-skin offer: the hero skin starts its bonus, and whenever that bonus starts (its
    // video, or its restore) the shop marks the skin owned.
    Engine::Handle<Offer_SuperSkin> superSkin;
    // The pack figures the shop pages write; taken at every setup, after the pages are parsed.
    const ShopSettings* settings = nullptr;
    // The store's goods (data/store_settings.json).
    StoreSettings store;

    int smallPackGemsCount = 0;
    int mediumPackGemsCount = 0;
    int bigPackGemsCount = 0;
    int currentGoldReward = 0;
    int smallPackCoinsCoef = 0;
    int mediumPackCoinsCoef = 0;
    int bigPackCoinsCoef = 0;
    int smallPackCoinsPrice = 0;
    int mediumPackCoinsPrice = 0;
    int bigPackCoinsPrice = 0;
    bool heroSkinBought = false;
    bool knightSkinBought = false;
    bool archerSkinBought = false;

    // --- Called by the shop pages and the battle controller ---
    void SetGemsItems(int small, int medium, int big);
    void SetGoldItem(int coefForSmall, int coefForMedium, int coefForBig);
    void SetGoldItemPrices(int priceForSmall, int priceForMedium, int priceForBig);
    void SetCurrentGoldReward(int currentBattleGoldReward);

    // Gold in a pack of this multiplier now: reward × multiplier in 64 bits, saturated to the
    // wallet's range; a negative product is 0.
    std::int32_t GoldPackAmount(int coef) const;

    // --- Bound to the gold pack buttons ---
    // Spends the pack's gem price and adds its gold. Refused, with nothing spent, when the pack
    // holds no gold (no battle reward known yet) or its price is negative (a bad sheet value,
    // logged); without enough gems the wallet shows its caution. True when bought.
    bool TryPurchaseSmallCoinPack() { return TryPurchaseCoinPack(smallPackCoinsCoef, smallPackCoinsPrice, "small"); }
    bool TryPurchaseMediumCoinPack() { return TryPurchaseCoinPack(mediumPackCoinsCoef, mediumPackCoinsPrice, "medium"); }
    bool TryPurchaseBigCoinPack() { return TryPurchaseCoinPack(bigPackCoinsCoef, bigPackCoinsPrice, "big"); }

    // --- Bound to the gem pack and skin buttons: each starts a purchase at the store ---
    // False when the purchase could not start (another one runs, no store, a skin already owned).
    bool PurchaseSmallGemsPack();
    bool PurchaseMediumGemsPack();
    bool PurchaseBigGemsPack();
    bool PurchaseHeroSkin();
    bool PurchaseKnightSkin();
    bool PurchaseArcherSkin();
    bool IsPurchasing() const { return purchasing; }

    // What a confirmed purchase grants.
    void AddGemsPack(int gems);
    void GrantHeroSkin();
    void GrantKnightSkin();
    void GrantArcherSkin();
    // Puts the "war" skin on the hero, marks it owned and disables its button.
    void SetHeroSkinBought();

    // --- Saving ---
    std::string FullTypeName() const override { return "ShopController"; }
    SaveState CaptureState() override { return ShopSave{heroSkinBought, knightSkinBought, archerSkinBought}; }
    bool RestoringState(const SaveState& state) override;
    void Initialize() override { Setup(ShopSave{}); }
    // Takes the pack figures, copies the owned flags and disables the owned skins' buttons. Puts no
    // skin on anybody: the hero and the warriors keep their own skin names.
    void Setup(const ShopSave& data);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Good { SmallGems, MediumGems, BigGems, HeroSkin, KnightSkin, ArcherSkin };

    bool TryPurchaseCoinPack(int coef, int price, const char* pack);
    bool StartPurchase(Good good, const StoreProduct& product);
    void CompletePurchase(Good good, Engine::PurchaseResult result);
    void ShowGoldItems();
    // The super-skin offer's bonus on the hero (its speed; the hero speed boost off for good).
    void StartSuperSkinBonus();
    void RefreshAllWarriorSkins();

    bool purchasing = false;
    Engine::Handle<Offer_SuperSkin> subscribedOffer;
    Engine::SubscriptionId heroSkinSubscription = 0;
};
