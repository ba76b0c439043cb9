/*
 * Keeps the shop's pack figures and owned flags and turns button presses into goods. A gold pack
 * is settled on the spot against the wallet, while a store purchase runs from StartPurchase
 * through the store's callback to CompletePurchase, which grants the good it was started for. The
 * `purchasing` flag spans that gap. The setters store their values first and then pass them to the
 * panel if there is one, so the figures and flags hold without a panel. Setup restores the owned
 * flags without granting anything again.
 */
#include "game/shop/shop_controller.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/store/purchases.h"
#include "game/economy/wallet.h"
#include "game/hero/player.h"
#include "game/shop/hero_offers.h"
#include "game/shop/shop_presentor.h"
#include "game/startup/economy_settings.h"
#include "game/units/unit.h"
#include "game/units/warriors_skin_name_holder.h"

void ShopController::SetGemsItems(int small, int medium, int big) {
    smallPackGemsCount = small;
    mediumPackGemsCount = medium;
    bigPackGemsCount = big;
    if (ShopPresentor* panel = presentor.Get()) panel->SetGemsItemsTitles(small, medium, big);
}

// While the reward is 0 every amount would be 0, so the labels are left alone. The multipliers are
// still stored, and SetCurrentGoldReward writes the labels from them later; reward and multipliers
// may therefore arrive in either order.
void ShopController::SetGoldItem(int coefForSmall, int coefForMedium, int coefForBig) {
    smallPackCoinsCoef = coefForSmall;
    mediumPackCoinsCoef = coefForMedium;
    bigPackCoinsCoef = coefForBig;
    if (currentGoldReward != 0) ShowGoldItems();
}

void ShopController::SetGoldItemPrices(int priceForSmall, int priceForMedium, int priceForBig) {
    smallPackCoinsPrice = priceForSmall;
    mediumPackCoinsPrice = priceForMedium;
    bigPackCoinsPrice = priceForBig;
    if (ShopPresentor* panel = presentor.Get()) panel->SetGoldItemsPriceTitles(priceForSmall, priceForMedium, priceForBig);
}

void ShopController::SetCurrentGoldReward(int currentBattleGoldReward) {
    currentGoldReward = currentBattleGoldReward;
    ShowGoldItems();
}

// Both factors are widened before they are multiplied. A reward of 50,000 with a multiplier of
// 50,000 gives 2,500,000,000, too much for 32 bits, and comes back as 2,147,483,647. The labels
// and the sale both use this method, so the player gets the amount shown for the same reward.
std::int32_t ShopController::GoldPackAmount(int coef) const {
    const std::int64_t product = static_cast<std::int64_t>(currentGoldReward) * static_cast<std::int64_t>(coef);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(product, 0, std::numeric_limits<std::int32_t>::max()));
}

void ShopController::ShowGoldItems() {
    if (ShopPresentor* panel = presentor.Get()) {
        panel->SetGoldItemsTitles(GoldPackAmount(smallPackCoinsCoef), GoldPackAmount(mediumPackCoinsCoef),
                                  GoldPackAmount(bigPackCoinsCoef));
    }
}

// Every check that can refuse the sale comes before the wallet is touched. `pack` serves only the
// log messages.
bool ShopController::TryPurchaseCoinPack(int coef, int price, const char* pack) {
    if (price < 0) {
        Engine::Log::Error(std::string("The ") + pack + " gold pack's price is negative (" + std::to_string(price) +
                               " gems); it is not sold",
                           &GetObject());
        return false;
    }
    const std::int32_t gold = GoldPackAmount(coef);
    // Gems for nothing would be a loss for the player: before the first battle reward is known a
    // pack holds no gold, and it is not sold.
    if (gold == 0) {
        Engine::Log::Warning(std::string("The ") + pack + " gold pack holds no gold yet; it is not sold", &GetObject());
        return false;
    }
    Wallet* wallet = Wallet::instance;
    if (!wallet) {
        Engine::Log::Error("No wallet in the scene; the gold pack is not sold", &GetObject());
        return false;
    }
    // The gems go first: when the wallet refuses, the method leaves before any gold is added.
    if (!wallet->TrySpendDiamonds(price)) return false;
    wallet->AddCoins(gold);
    return true;
}

bool ShopController::PurchaseSmallGemsPack() { return StartPurchase(Good::SmallGems, store.smallGemsPack); }
bool ShopController::PurchaseMediumGemsPack() { return StartPurchase(Good::MediumGems, store.mediumGemsPack); }
bool ShopController::PurchaseBigGemsPack() { return StartPurchase(Good::BigGems, store.bigGemsPack); }

// The owned flag is tested first, so a skin already owned never reaches the store. The knight and
// archer skins follow the same pattern.
bool ShopController::PurchaseHeroSkin() {
    return !heroSkinBought && StartPurchase(Good::HeroSkin, store.heroSkin);
}

bool ShopController::PurchaseKnightSkin() {
    return !knightSkinBought && StartPurchase(Good::KnightSkin, store.knightSkin);
}

bool ShopController::PurchaseArcherSkin() {
    return !archerSkinBought && StartPurchase(Good::ArcherSkin, store.archerSkin);
}

// True means only that the purchase was handed to the store; whether it succeeded is known in
// CompletePurchase.
bool ShopController::StartPurchase(Good good, const StoreProduct& product) {
    if (purchasing) return false;
    Engine::Purchases* purchases = GetScene().GetServices().purchases;
    if (!purchases) {
        Engine::Log::Error("No store on this platform; " + product.productId + " cannot be bought", &GetObject());
        return false;
    }
    // Set before Buy is called, because a store may answer inside the call. Set afterwards, the
    // flag would overwrite the reset made in CompletePurchase and block every later purchase.
    purchasing = true;
    // The callback can outlive this component, so it holds a handle and resolves it when the
    // answer comes instead of capturing `this`.
    const Engine::Handle<ShopController> self(this);
    purchases->Buy(product.productId, product.priceText, [self, good](Engine::PurchaseResult result) {
        if (ShopController* shop = self.Get()) shop->CompletePurchase(good, result);
    });
    return true;
}

void ShopController::CompletePurchase(Good good, Engine::PurchaseResult result) {
    // Cleared before the result is looked at, so a purchase that was cancelled or failed also lets
    // the next one start.
    purchasing = false;
    if (result != Engine::PurchaseResult::Purchased) {
        Engine::Log::Info(std::string("Purchase ") + Engine::PurchaseResultName(result) + "; nothing is granted",
                          &GetObject());
        return;
    }
    // The gem counts are read here, when the store answers, not when the button was pressed.
    switch (good) {
        case Good::SmallGems: AddGemsPack(smallPackGemsCount); break;
        case Good::MediumGems: AddGemsPack(mediumPackGemsCount); break;
        case Good::BigGems: AddGemsPack(bigPackGemsCount); break;
        case Good::HeroSkin: GrantHeroSkin(); break;
        case Good::KnightSkin: GrantKnightSkin(); break;
        case Good::ArcherSkin: GrantArcherSkin(); break;
    }
}

void ShopController::AddGemsPack(int gems) {
    if (Wallet* wallet = Wallet::instance) wallet->AddDiamonds(gems);
}

// Starting the bonus may already run SetHeroSkinBought through the subscription made in OnEnable.
// The direct call covers a missing offer or subscription; a second run just sets the same skin,
// flag and button state again.
void ShopController::GrantHeroSkin() {
    StartSuperSkinBonus();
    SetHeroSkinBought();
}

void ShopController::StartSuperSkinBonus() {
    if (Offer_SuperSkin* offer = superSkin.Get()) {
        offer->StartBonus();
    } else {
        Engine::Log::Error("ShopController has no super-skin offer; the hero skin comes without its bonus", &GetObject());
    }
}

void ShopController::OnEnable() {
    Offer_SuperSkin* offer = superSkin.Get();
    if (!offer) return;
    // Remembers which offer took the subscription, so OnDisable removes it from that one even if
    // `superSkin` has been pointed elsewhere meanwhile.
    subscribedOffer = superSkin;
    heroSkinSubscription = offer->OnHeroSkinBought.Add([this] { SetHeroSkinBought(); });
}

// An offer that is already gone needs no removal; the local record is reset either way, ready for
// the next OnEnable.
void ShopController::OnDisable() {
    if (Offer_SuperSkin* offer = subscribedOffer.Get()) offer->OnHeroSkinBought.Remove(heroSkinSubscription);
    subscribedOffer.Reset();
    heroSkinSubscription = 0;
}

void ShopController::SetHeroSkinBought() {
    if (Player* hero = player.Get()) hero->SetSkin(heroSkinName);
    heroSkinBought = true;
    if (ShopPresentor* panel = presentor.Get()) panel->HandleBuyingFirstSkin();
}

void ShopController::GrantKnightSkin() {
    // The name holder is told before the units are refreshed, so whatever a unit reads from it in
    // HandleSkinBuying already includes the purchase. GrantArcherSkin keeps the same order.
    if (WarriorsSkinNameHolder* names = skinNameHolder.Get()) names->HandleBuyKnightSkin();
    RefreshAllWarriorSkins();
    knightSkinBought = true;
    if (ShopPresentor* panel = presentor.Get()) panel->HandleBuyingSecondSkin();
}

void ShopController::GrantArcherSkin() {
    if (WarriorsSkinNameHolder* names = skinNameHolder.Get()) names->HandleBuyArcherSkin();
    RefreshAllWarriorSkins();
    archerSkinBought = true;
    if (ShopPresentor* panel = presentor.Get()) panel->HandleBuyingThirdSkin();
}

void ShopController::RefreshAllWarriorSkins() {
    // Pooled units too: they come back out wearing what is owned.
    for (Unit* unit : GetScene().FindObjectsOfType<Unit>(true)) unit->HandleSkinBuying();
}

// A state that holds another type of save is refused with false and changes nothing here.
bool ShopController::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<ShopSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}

void ShopController::Setup(const ShopSave& data) {
    // Without settings the pack figures keep their present values; the owned flags are still taken
    // from the save.
    if (settings) {
        SetGemsItems(settings->smallPackGemsCount, settings->mediumPackGemsCount, settings->bigPackGemsCount);
        SetGoldItem(settings->smallPackCoinsCoef, settings->mediumPackCoinsCoef, settings->bigPackCoinsCoef);
        SetGoldItemPrices(settings->smallPackCoinsPrice, settings->mediumPackCoinsPrice, settings->bigPackCoinsPrice);
    }
    heroSkinBought = data.heroSkinBought;
    knightSkinBought = data.knightSkinBought;
    archerSkinBought = data.archerSkinBought;
    ShopPresentor* panel = presentor.Get();
    // The flags are copied before this return, so the purchase guards and CaptureState see the
    // saved ownership even without a panel.
    if (!panel) return;
    if (heroSkinBought) panel->HandleBuyingFirstSkin();
    if (knightSkinBought) panel->HandleBuyingSecondSkin();
    if (archerSkinBought) panel->HandleBuyingThirdSkin();
}
