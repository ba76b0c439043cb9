#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/shop/offer.h"

class Player;

// The hero walks at the offer's speed while it runs; the squad follows at that speed.
class Offer_SpeedBoostHero : public Offer {
public:
    // Scene value.
    Engine::Handle<Player> player;

    Offer_SpeedBoostHero() { _name = OfferName::SpeedBoostHero; }

    // The hero becomes the only target; without one it is logged and the bonus acts on nothing.
    void Setup() override;
    // Switches the boost off for good (the super skin replaces it): it ends now and is never
    // offered again.
    void DisableBonus();

    std::string FullTypeName() const override { return "Offer_SpeedBoostHero"; }

protected:
    float BonusSpeed() const override { return ParamSpeed(); }
};

// The hero's golden armour: the skin for good, with its own walking speed; the hero speed boost
// is switched off for good and neither stays on display. The shop's hero skin grants it too.
class Offer_SuperSkin : public Offer {
public:
    // Scene values.
    Engine::Handle<Player> player;
    Engine::Handle<Offer_SpeedBoostHero> heroSpeedBoost;

    // Raised each time the bonus starts, on restore too: the shop puts the skin on the hero and
    // marks it owned.
    Engine::Event<> OnHeroSkinBought;

    Offer_SuperSkin() { _name = OfferName::SuperSkin; }

    void Setup() override;
    bool RunsForGood() const override { return true; }
    // The entry point for the shop's hero skin as for the offer's video: the hero gets the skin
    // and its speed, the hero speed boost ends for good, and every slot showing either offer empties.
    void StartBonus() override;

    std::string FullTypeName() const override { return "Offer_SuperSkin"; }

protected:
    float BonusSpeed() const override { return ParamSpeed(); }
};
