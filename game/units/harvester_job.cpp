/*
 * Runs the harvesting cycle as a decision made anew each frame from the order flag, the load and
 * the state of storage and wallet. With an order, a unit that isn't full walks to its source and
 * works the timer; a full one delivers or waits. Without an order, it delivers what it still holds
 * or idles. Finishing the timer fills the load, and delivering empties it and, outside the
 * automatic mode, ends the order.
 */
#include "game/units/harvester_job.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "game/buildings/campfire.h"
#include "game/buildings/storage.h"
#include "game/economy/wallet.h"
#include "game/startup/balance_lookup.h"
#include "game/startup/worker_stats.h"
#include "game/ui/unit_ui_presentor.h"
#include "game/units/unit.h"
#include "game/units/unit_skin_controller.h"

// The load, the timer and the order flag are left as they are; just the storage and the offers'
// effects are set anew.
void HarvesterJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    JobActivity::Setup(owner, skinController, panel);
    storage = Engine::Handle<Storage>(GetScene().FindObjectOfType<Storage>(true));
    amountMultiplier = 1;
    durationMultiplier = 1.0f;
    // A pooled unit must not keep an ended offer's mode; a running one enables it again.
    autoHarvestModeOn = false;
}

int HarvesterJob::MaxResourceCarry() const {
    // Without stats the limit is 0, so HasMaxAmount is true even for an empty load.
    if (!stats) return 0;
    const int level = unit ? unit->GetCurrentLevel() : 0;
    return ClampedEntry(stats->maxResourceCarry, level, "maxResourceCarry", Name());
}

// At least, not equal: under the double-amount offer a limit of 5 gives a load of 10, which must
// still count as full.
bool HarvesterJob::HasMaxAmount() const { return currentResourceCarry >= MaxResourceCarry(); }

float HarvesterJob::CurrentHarvestDuration() const {
    return (stats ? stats->harvestDuration : 0.0f) * durationMultiplier;
}

void HarvesterJob::UpdateResourceIndicator() {
    UnitUIPresentor* panel = presentor.Get();
    if (!panel) return;
    if (currentResourceCarry <= 0) {
        panel->HideResourceIndicator();
        return;
    }
    panel->UpdateResourceIndicator(resourceType, currentResourceCarry);
    panel->ShowResourceIndicator();
}

void HarvesterJob::EnableAutoHarvest() {
    autoHarvestModeOn = true;
    canHarvest = true;
}

void HarvesterJob::DisableAutoHarvest() {
    autoHarvestModeOn = false;
    // Work already begun, or a full load, keeps the order so that it isn't wasted.
    // DeliveringResource then ends the order, as the automatic mode is off by that time.
    if (harvestTimer == 0.0f && !HasMaxAmount()) canHarvest = false;
}

// The timer isn't rescaled: 1.5 seconds into a 4-second load, the duration becomes 2 and the bar
// jumps from about 0.375 to about 0.75.
void HarvesterJob::EnableSpeedBoost(float newSpeed) {
    durationMultiplier = 0.5f;
    currentMovementSpeed = newSpeed;
}

void HarvesterJob::DisableSpeedBoost(float newSpeed) {
    durationMultiplier = 1.0f;
    currentMovementSpeed = newSpeed;
}

bool HarvesterJob::StorageIsBuilt() const {
    const Storage* place = storage.Get();
    return place && place->IsBuilt();
}

bool HarvesterJob::WalletNeedsResource() const {
    return Wallet::instance && Wallet::instance->NeedToHarvestResource(resourceType);
}

void HarvesterJob::AddHarvestingTimer() {
    harvestTimer += Time().deltaTime;
    UnitUIPresentor* panel = presentor.Get();
    if (panel) panel->ShowProgressBar();
    const float duration = CurrentHarvestDuration();
    // Testing for a duration of 0 or less first also keeps the division below from running with a
    // zero divisor.
    const bool complete = duration <= 0.0f || harvestTimer >= duration;
    if (panel) panel->UpdateProgressBar(complete ? 1.0f : harvestTimer / duration);
    if (!complete) return;
    if (panel) panel->HideProgressBar();
    harvestTimer = 0.0f;
    // A load is set, not added: one completed load is always a full one (twice that under the
    // double-amount offer).
    currentResourceCarry = MaxResourceCarry() * amountMultiplier;
    // Raised last, so listeners find the new load in place and IsBusy already false.
    OnFinishHarvest.Invoke();
}

void HarvesterJob::DeliveringResource() {
    Unit* owner = unit.Get();
    Storage* place = storage.Get();
    if (!owner || !place) return;
    const Engine::Vector3 entrance = place->GetEntrancePoint();
    if (Engine::Vector3::PlaneDistance(owner->GetTransform().Position(), entrance) > deliveryReach) {
        owner->MoveTowards(entrance, currentMovementSpeed);
        return;
    }
    int rest = 0;
    place->DeliverResource(resourceType, currentResourceCarry, rest);
    // What the storage didn't take stays with the unit. Outside the automatic mode the order ends
    // even so, and DoActivityWithoutOrder brings the rest back once the wallet needs that
    // resource.
    currentResourceCarry = rest;
    UpdateResourceIndicator();
    if (!autoHarvestModeOn) canHarvest = false;
}

void HarvesterJob::PatrolNearIdlePlace() {
    if (StorageIsBuilt()) {
        PatrollingNearBuilding(storage.Get());
        return;
    }
    const Building* place = IdleBuilding();
    PatrollingNearBuilding(place ? place : campfire.Get());
}

void HarvesterJob::PatrolWhileFullWithoutStorage() {
    if (const Engine::Vector3* entrance = SourceEntrance()) {
        PatrollingNearCenter(*entrance);
    } else {
        PatrolNearIdlePlace();
    }
}

void HarvesterJob::DoActivity() {
    if (!unit) return;
    if (canHarvest) {
        DoActivityUnderOrder();
    } else {
        DoActivityWithoutOrder();
    }
}

void HarvesterJob::DoActivityWithoutOrder() {
    // A partial load is enough here, unlike under an order, where just a full one is delivered.
    if (currentResourceCarry > 0 && StorageIsBuilt() && WalletNeedsResource()) {
        DeliveringResource();
        return;
    }
    PatrolNearIdlePlace();
}

void HarvesterJob::DoActivityUnderOrder() {
    // Checked before the source, so a full unit never works the timer and overwrites its load.
    if (HasMaxAmount()) {
        if (!StorageIsBuilt()) {
            PatrolWhileFullWithoutStorage();
        } else if (WalletNeedsResource()) {
            DeliveringResource();
        } else {
            PatrollingNearBuilding(storage.Get());
        }
        return;
    }
    const Engine::Vector3* entrance = SourceEntrance();
    if (!entrance) {
        // Nothing to work at: the order waits where an idle harvester would.
        PatrolNearIdlePlace();
        return;
    }
    // Needs no null check, because DoActivity has already returned if the unit is gone.
    Unit* owner = unit.Get();
    if (std::abs(owner->GetTransform().Position().x - entrance->x) > WorkingReach()) {
        owner->MoveTowards(*entrance, currentMovementSpeed);
        return;
    }
    if (UnitSkinController* look = skin.Get()) look->SetAnimation("mining");
    AddHarvestingTimer();
    // Comes after the timer, so a load completed in this frame shows at once.
    UpdateResourceIndicator();
}
