/*
 * Hands the delivered resource's icon and amount to the next pop-up in a ring.
 */
#include "game/units/resource_delivery_notifications.h"

#include "game/units/delivery_notification.h"

void ResourceDeliveryNotifications::ShowNotification(ResourceType type, int value) {
    switch (type) {
        case ResourceType::Gold: currentSprite = iconForCoins; break;
        case ResourceType::Rock: currentSprite = iconForRocks; break;
        case ResourceType::Wood: currentSprite = iconForWood; break;
    }
    const int size = static_cast<int>(notifications.size());
    if (size == 0) return;
    // The list is public and can shrink between calls, so the index is checked before use.
    if (currentIndex >= size || currentIndex < 0) currentIndex = 0;
    if (DeliveryNotification* popup = notifications[static_cast<std::size_t>(currentIndex)].Get()) {
        popup->Popup(currentSprite, value);
    }
    // With three pop-ups, 2 wraps to 0; an empty handle also uses its turn.
    currentIndex = (currentIndex + 1) % size;
}
