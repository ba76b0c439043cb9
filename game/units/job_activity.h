#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/units/unit_activity.h"

class Campfire;
class Castle;

// The base of every role's job and of the walk home from battle: the campfire and castle that idle
// units wander near, and the scene values of that wandering.
class JobActivity : public UnitActivity {
public:
    // Scene values.
    float patrolingRadius = 1.0f;
    float waitingTimeMin = 1.0f;
    float waitingTimeMax = 3.0f;

    // Also finds the single campfire and castle of the scene.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;

protected:
    Engine::Handle<Campfire> campfire;
    Engine::Handle<Castle> castle;
    Engine::Vector2 currentTargetPoint{0.0f, 1.7f};
    float patrollingWaitingTimer = 0.0f;
};
