#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/common/unit_role.h"

class Building;

// A building that teaches or changes a unit's role: the settler school, the warrior school, the
// kitchen hiring its cook, the toilet. The learner walks the building's path and calls
// PerformTeaching every frame at the teaching point until the building raises OnFinishTeaching.
class IUnitRoleProvider {
public:
    virtual ~IUnitRoleProvider() = default;

    // Raised once when the current learner's teaching is done.
    virtual Engine::Event<>& OnFinishTeaching() = 0;
    virtual UnitRole GetGivenRole() const = 0;
    // One frame of teaching; the building's own timer decides when it is done.
    virtual void PerformTeaching() = 0;
    // For presenters; units do not read it.
    virtual float GetTransitionProgress() const = 0;
    // The path through the building. One point is a simple transition (the unit disappears into the
    // building and comes out at the same place); a full transition walks points 0 to 4.
    virtual std::vector<Engine::Vector3> GetTargetPointsSequence() const = 0;
    // The building that provides, so that learners can hold it by handle and save it by id.
    virtual Building& ProviderBuilding() = 0;
};
