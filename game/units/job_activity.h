#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/units/unit_activity.h"

class Building;
class Campfire;
class Castle;

// The base of every role's job and of the walk home from battle: the campfire and castle that idle
// units wander near, and the wandering itself ("patrolling"): slow walks between random points
// within patrolingRadius of a centre, with a pause at each.
class JobActivity : public UnitActivity {
public:
    // Scene values.
    float patrolingRadius = 1.0f;
    float waitingTimeMin = 1.0f;
    float waitingTimeMax = 3.0f;
    // How close to a wandering point counts as being there.
    static constexpr float wanderingReach = 0.1f;

    // Also finds the single campfire and castle of the scene.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;

    Engine::Vector2 CurrentTargetPoint() const { return currentTargetPoint; }
    float PatrollingWaitingTimer() const { return patrollingWaitingTimer; }

protected:
    // One frame of wandering around the building's entrance; a missing building leaves the unit
    // where it is.
    void PatrollingNearBuilding(const Building* patrollingTarget);
    // One frame of wandering around a point. Its y must lie on the unit's row, or the unit never
    // arrives at a wandering point.
    void PatrollingNearCenter(Engine::Vector3 patrollingCenter);
    // A uniform number between the two bounds, in either order or equal.
    float RandomBetween(float a, float b) const;
    // Where an idle unit without a home of its own gathers: the castle once built, else the campfire.
    const Building* CastleOrCampfire() const;

    Engine::Handle<Campfire> campfire;
    Engine::Handle<Castle> castle;
    Engine::Vector2 currentTargetPoint{0.0f, 1.7f};
    float patrollingWaitingTimer = 0.0f;
};
