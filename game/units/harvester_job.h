#pragma once

#include "engine/signal/event.h"
#include "game/common/resource_type.h"
#include "game/units/job_activity.h"

class WorkerStats;

// The base of the three harvesting trades: the load carried, the work timer on the current load,
// the order flag and the three offer effects. The unit saves and restores the public state and
// gives the orders; the walking, working and delivering cycle is the trades' own.
class HarvesterJob : public JobActivity {
public:
    // Scene values. The balance records own the stats and outlive the scene.
    const WorkerStats* stats = nullptr;
    ResourceType resourceType = ResourceType::Wood;

    bool autoHarvestModeOn = false;
    int currentResourceCarry = 0;
    bool canHarvest = false;
    float harvestTimer = 0.0f;
    float currentMovementSpeed = 0.0f;

    // Raised when a load is complete.
    Engine::Event<> OnFinishHarvest;

    // Also takes the offers' multipliers back to 1; a running offer applies them again.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;

    // Whether the load is the full load of the unit's level (a level beyond the table reads its last
    // entry).
    bool HasMaxAmount() const;
    bool IsBusy() const { return harvestTimer > 0.0f; }
    void AllowHarvesting() { canHarvest = true; }
    void UpdateResourceIndicator();

    void EnableAutoHarvest();
    void DisableAutoHarvest();
    void EnableDoubleAmount() { amountMultiplier = 2; }
    void DisableDoubleAmount() { amountMultiplier = 1; }
    void EnableSpeedBoost(float newSpeed);
    void DisableSpeedBoost(float newSpeed);

    int AmountMultiplier() const { return amountMultiplier; }
    float DurationMultiplier() const { return durationMultiplier; }
    int MaxResourceCarry() const;

private:
    int amountMultiplier = 1;
    float durationMultiplier = 1.0f;
};
