#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/buildings/building.h"
#include "game/units/unit_role_provider.h"

// A stand-in teaching building for the gallery: it gives one role over its path and finishes after
// `duration` seconds of its learner's work at the teaching point.
class GallerySchool : public Building, public IUnitRoleProvider {
public:
    UnitRole givenRole = UnitRole::Builder;
    std::vector<Engine::Vector3> path;
    float duration = 2.0f;

    IUnitRoleProvider* AsRoleProvider() override { return this; }
    Engine::Event<>& OnFinishTeaching() override { return finishTeaching; }
    UnitRole GetGivenRole() const override { return givenRole; }
    void PerformTeaching() override;
    float GetTransitionProgress() const override { return duration > 0.0f ? timer / duration : 1.0f; }
    std::vector<Engine::Vector3> GetTargetPointsSequence() const override { return path; }
    Building& ProviderBuilding() override { return *this; }

private:
    Engine::Event<> finishTeaching;
    float timer = 0.0f;
};
