/*
 * Supplies the two offers that act on the hero, where starting the super skin ends the speed boost
 * for good.
 */
#include "game/shop/hero_offers.h"

#include "engine/log/log.h"
#include "game/hero/player.h"
#include "game/shop/offers_controller.h"

namespace {

void TargetTheHero(Offer& offer, std::vector<OfferTarget>& targets, const Engine::Handle<Player>& player) {
    targets.clear();
    if (Player* hero = player.Get()) {
        targets.push_back(OfferTarget::Of(*hero));
        return;
    }
    Engine::Log::Error(offer.FullTypeName() + " has no hero; its bonus acts on nothing", &offer.GetObject());
}

}  // namespace

void Offer_SpeedBoostHero::Setup() { TargetTheHero(*this, targets, player); }

void Offer_SpeedBoostHero::DisableBonus() {
    // Disabled before finishing: the finish event empties the slot and clears alreadyShowen, and
    // only isDisabled then keeps the offer from being picked again.
    Disable();
    FinishBonus();
}

void Offer_SuperSkin::Setup() { TargetTheHero(*this, targets, player); }

void Offer_SuperSkin::StartBonus() {
    MarkActive();
    if (Offer_SpeedBoostHero* boost = heroSpeedBoost.Get()) {
        // Comes before StartBonusOnTargets, so the boost's end reaches the hero ahead of the
        // skin's start and cannot undo it.
        boost->DisableBonus();
    } else {
        Engine::Log::Error("Offer_SuperSkin has no hero speed boost offer to switch off", &GetObject());
    }
    StartBonusOnTargets();
    OnHeroSkinBought.Invoke();
    if (OffersController* slots = controller.Get()) slots->ForceClearHeroSlots();
}
