#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/units/spine_motor.h"

class SquadController;

// The hero. This holds what the villagers ask of it: its current speed, the one-shot gestures
// ("invite", "order") played over its base animation, and its squad. The save file's restore blocks
// the gestures while objects are restored, so that rebuilding the squad plays none.
class Player : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<SpineMotor> animator;
    Engine::Handle<SquadController> squad;
    float defaultSpeed = 3.0f;

    bool blockSecondaryAnimations = false;

    void OnCreate() override { currentSpeed = defaultSpeed; }

    // The speed in use: the default, or a running offer's.
    float GetWalkSpeed() const { return currentSpeed; }
    void SetCurrentSpeed(float speed) { currentSpeed = speed; }

    // Plays `name` once over the base animation, unless gestures are blocked.
    void SetSecondaryAnimation(const std::string& name) {
        if (blockSecondaryAnimations) return;
        if (SpineMotor* motor = animator.Get()) motor->SetSecondaryAnimation(name);
    }

private:
    float currentSpeed = 3.0f;
};
