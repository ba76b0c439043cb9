#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"

// One pop-up of a delivery: an icon and "+ N", shown by its animation's "Popup" trigger.
class DeliveryNotification : public Engine::Component {
public:
    inline static const std::string popupTrigger = "Popup";

    // Scene values; each may be absent.
    Engine::Handle<Engine::UiAnimator> animator;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> count;

    void Popup(const std::string& resourceSprite, int value);
};
