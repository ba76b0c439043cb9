#pragma once

#include "engine/core/component.h"

namespace Engine {

// Base of the controls a user operates (buttons, fields, sliders, drop-downs).
class Selectable : public Component {
public:
    bool interactable = true;
    // Its own flag, running, and every canvas group above it interactable.
    bool IsInteractable() const;
};

}  // namespace Engine
