#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/resource_type.h"

class DeliveryNotification;

// The storage's delivery pop-ups, used in turn, so that deliveries close together all show.
class ResourceDeliveryNotifications : public Engine::Component {
public:
    // Scene values.
    std::vector<Engine::Handle<DeliveryNotification>> notifications;
    std::string iconForCoins;
    std::string iconForWood;
    std::string iconForRocks;

    // The next pop-up shows the type's icon and "+ value"; without pop-ups nothing shows.
    void ShowNotification(ResourceType type, int value);

    int CurrentIndex() const { return currentIndex; }
    const std::string& CurrentSprite() const { return currentSprite; }

private:
    std::string currentSprite;
    int currentIndex = 0;
};
