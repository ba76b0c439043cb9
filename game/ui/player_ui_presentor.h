#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

// The hero's panel: the name of the building it is walking to.
class PlayerUIPresentor : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Text> unitActionDescription;
    Engine::Handle<Engine::Object> foodIcon;

    // Hides the food icon and the description.
    void Setup();
    void SetDestination(const std::string& description);
    void HideDescription();
    void ShowFoodIcon();
    void HideFoodIcon();
};
