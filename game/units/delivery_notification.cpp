/*
 * Sets the picture and the amount before the trigger, so the animation starts with this delivery's
 * values; 5 reads "+ 5".
 */
#include "game/units/delivery_notification.h"

void DeliveryNotification::Popup(const std::string& resourceSprite, int value) {
    if (Engine::Image* picture = icon.Get()) picture->picture = resourceSprite;
    if (Engine::Text* text = count.Get()) text->text = "+ " + std::to_string(value);
    if (Engine::UiAnimator* animation = animator.Get()) animation->SetTrigger(popupTrigger);
}
