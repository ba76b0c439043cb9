#pragma once

#include "engine/core/component.h"

// The hero. The save file's restore blocks its secondary animations while objects are restored.
class Player : public Engine::Component {
public:
    bool blockSecondaryAnimations = false;
};
