#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/shop/offer.h"

class Unit;
class UnitSpawner;

// An offer whose bonus acts on every unit of the village: the ones there when it is set up, and
// every unit the spawner makes or restores later, which gets a running bonus at once.
class UnitsOffer : public Offer {
public:
    // Scene value.
    Engine::Handle<UnitSpawner> spawner;

    // Takes the units now in the scene as the targets; listens to the spawner once, however often
    // it runs.
    void Setup() override;
    void OnDestroy() override;

private:
    void HandleUnitSpawned(Unit& unit);
    void StopListening();

    Engine::Handle<UnitSpawner> listenedSpawner;
    Engine::SubscriptionId spawnSubscription = 0;
};

// Harvesters repeat their cycle on their own, without orders.
class Offer_AutoHarvest : public UnitsOffer {
public:
    Offer_AutoHarvest() { _name = OfferName::Autoharvest; }
    std::string FullTypeName() const override { return "Offer_AutoHarvest"; }
};

// Harvesters work in half the time and walk at the offer's speed.
class Offer_SpeedBoostHarvesters : public UnitsOffer {
public:
    Offer_SpeedBoostHarvesters() { _name = OfferName::SpeedBoostHarvesters; }
    std::string FullTypeName() const override { return "Offer_SpeedBoostHarvesters"; }

protected:
    float BonusSpeed() const override { return ParamSpeed(); }
};

// Harvesters carry twice their load.
class Offer_DoubleHarvestedResouces : public UnitsOffer {
public:
    Offer_DoubleHarvestedResouces() { _name = OfferName::DoubleAmount; }
    std::string FullTypeName() const override { return "Offer_DoubleHarvestedResouces"; }
};
