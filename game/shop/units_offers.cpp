/*
 * Keeps the offer's targets in step with the village by rebuilding them from the scene, then
 * adding each unit the spawner reports.
 */
#include "game/shop/units_offers.h"

#include "engine/scene/scene.h"
#include "game/units/unit.h"
#include "game/units/unit_spawner.h"

void UnitsOffer::Setup() {
    ClearTargets();
    for (Unit* unit : GetScene().FindObjectsOfType<Unit>()) AddTarget(OfferTarget::Of(*unit));
    UnitSpawner* source = spawner.Get();
    // The handle check catches a replaced spawner, whose old subscription is dropped below before
    // a new one is made.
    if (source && listenedSpawner == source && spawnSubscription != 0) return;
    StopListening();
    if (!source) return;
    spawnSubscription = source->OnUnitSpawned.Add([this](Unit& unit) { HandleUnitSpawned(unit); });
    listenedSpawner = Engine::Handle<UnitSpawner>(source);
}

void UnitsOffer::HandleUnitSpawned(Unit& unit) {
    AddTarget(OfferTarget::Of(unit));
    // A pooled unit comes back with its jobs set up afresh, so a running bonus applies again.
    if (IsActive()) unit.StartBonus(_name, BonusSpeed());
}

void UnitsOffer::StopListening() {
    if (UnitSpawner* source = listenedSpawner.Get()) source->OnUnitSpawned.Remove(spawnSubscription);
    listenedSpawner.Reset();
    spawnSubscription = 0;
}

// The subscribed lambda holds a bare this, so it must be removed before the object goes.
void UnitsOffer::OnDestroy() { StopListening(); }
