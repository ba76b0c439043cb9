#include "game/units/harvester_job.h"

#include "game/startup/balance_lookup.h"
#include "game/startup/worker_stats.h"
#include "game/ui/unit_ui_presentor.h"
#include "game/units/unit.h"

void HarvesterJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    JobActivity::Setup(owner, skinController, panel);
    amountMultiplier = 1;
    durationMultiplier = 1.0f;
}

int HarvesterJob::MaxResourceCarry() const {
    if (!stats) return 0;
    const int level = unit ? unit->GetCurrentLevel() : 0;
    return ClampedEntry(stats->maxResourceCarry, level, "maxResourceCarry", Name());
}

bool HarvesterJob::HasMaxAmount() const { return currentResourceCarry >= MaxResourceCarry(); }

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
    if (harvestTimer == 0.0f && !HasMaxAmount()) canHarvest = false;
}

void HarvesterJob::EnableSpeedBoost(float newSpeed) {
    durationMultiplier = 0.5f;
    currentMovementSpeed = newSpeed;
}

void HarvesterJob::DisableSpeedBoost(float newSpeed) {
    durationMultiplier = 1.0f;
    currentMovementSpeed = newSpeed;
}
