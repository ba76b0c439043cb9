#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/units/job_activity.h"

class Building;

// The builder's job: work at the building it was sent to until that building finishes its build.
// It listens to one target at a time; a new target, none, or the end of the build drops the old
// subscription, so no handler outlives the order it belongs to.
class BuilderJob : public JobActivity {
public:
    // Raised when the target finishes its build process.
    Engine::Event<> OnFinishBuiding;
    // How close to the standing point counts as being there.
    static constexpr float standingReach = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // With a target: walk to its standing point, then work there one frame at a time. A target
    // that is no longer being built lets the builder go. Without one the builder wanders near the
    // castle once it stands, else near the campfire.
    void DoActivity() override;

    // None clears the target only.
    void SetTargetBuilding(Building* target);
    Building* GetTargetBuilding() const { return targetBuilding.Get(); }
    bool HasJobToDo() const { return static_cast<bool>(targetBuilding); }
    Engine::Vector3 CachedStandingPoint() const { return cachedStandingPoint; }

private:
    void Attach();
    void Detach();
    void HandleFinishBuild(const Building* raising);

    Engine::Handle<Building> targetBuilding;
    Engine::Vector3 cachedStandingPoint;
    Engine::Handle<Building> subscribedBuilding;
    Engine::SubscriptionId subscription = 0;
};
