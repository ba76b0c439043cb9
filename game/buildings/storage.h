#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/buildings/building.h"
#include "game/common/resource_type.h"
#include "game/common/resources_amount.h"
#include "game/startup/economy_settings.h"

class ResourceDeliveryNotifications;

// The storage: harvesters deliver here, and its level sets the wallet's maxima of gold, wood and
// rocks. The maxima per level come from the storage-capacity page, which writes them into the
// economy settings the storage reads; the tutorial may forbid building it for a while.
class Storage : public Building {
public:
    // Scene values: the pop-ups of deliveries, and the settings holding the limits per level
    // (without them the storage uses the editor values).
    Engine::Handle<ResourceDeliveryNotifications> notification;
    StorageSettings* settings = nullptr;

    // While true, building the storage is refused before any other gate is tested.
    bool tooEarlyToBuild = false;

    // Raised after each delivery; the tutorial listens.
    Engine::Event<> OnResourceDelivered;

    std::string FullTypeName() const override { return "Storage"; }

    // The building's setup, then the forbid flag is cleared and the wallet's limits follow the level.
    void Setup(const BuildingSave& data) override;
    // Refused with a caution while it is too early; otherwise the building's build.
    void TryBuild() override;
    // New limits per level; the wallet's limits follow at once.
    void SetLimits(std::vector<ResourcesAmount> data);
    const std::vector<ResourcesAmount>& GetLimits() const;

    // Credits the wallet with what fits of `amount`, shows the pop-up of the stored part and hands
    // back the rest in `cashback` (all of it without a wallet).
    void DeliverResource(ResourceType type, int amount, int& cashback);

protected:
    void FinishBuild() override;

private:
    // Entry `currentLevel` of the limits (clamped to the list) becomes the wallet's maxima; an
    // empty list leaves them as they are.
    void ApplyLimits() const;

    std::vector<ResourcesAmount> ownLimits = StorageSettings{}.limits;
};
