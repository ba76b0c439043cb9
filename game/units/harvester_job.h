#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/common/resource_type.h"
#include "game/units/job_activity.h"

class Building;
class Storage;
class WorkerStats;

// The base of the three harvesting trades: the load carried, the work timer on the current load,
// the order flag and the three offer effects, and the cycle of an order: walk to the source, work
// until the bar fills, carry the load to the storage, deliver what fits, and wait near the storage.
// Each trade names its source, its working reach and where it idles.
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

    // How close to the storage's entrance counts as being there.
    static constexpr float deliveryReach = 0.1f;

    // Raised when a load is complete.
    Engine::Event<> OnFinishHarvest;

    // Also finds the storage and takes the offers' multipliers back to 1 (and the automatic mode
    // off): a running offer applies them again through the unit's spawn.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    // One frame of the order cycle, or of idling when there is no order.
    void DoActivity() override;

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
    // The seconds one load takes now: the trade's duration under the speed offer's multiplier.
    float CurrentHarvestDuration() const;
    Storage* GetStorage() const { return storage.Get(); }

    // One frame of work on the current load; a duration of 0 or less completes the load at once.
    void AddHarvestingTimer();
    // One frame of carrying the load to the storage and handing it over there.
    void DeliveringResource();

protected:
    // Where the trade works, or nothing when its source is missing (or, for the mine, not built).
    virtual const Engine::Vector3* SourceEntrance() const = 0;
    // How far in x from the source's entrance the trade works.
    virtual float WorkingReach() const = 0;
    // The trade's own place to idle when the storage is not built: nullptr falls through to the
    // campfire.
    virtual const Building* IdleBuilding() const = 0;
    // Where a full load waits while there is no storage to take it.
    virtual void PatrolWhileFullWithoutStorage();

    bool StorageIsBuilt() const;
    void PatrolNearIdlePlace();

    Engine::Handle<Storage> storage;
    // Refreshed by SourceEntrance implementations that read a moving source.
    mutable Engine::Vector3 cachedSourceEntrance;

private:
    void DoActivityWithoutOrder();
    void DoActivityUnderOrder();
    bool WalletNeedsResource() const;

    int amountMultiplier = 1;
    float durationMultiplier = 1.0f;
};
