/*
 * Ties the builder to one building through its order, kept in targetBuilding, and its
 * subscription, kept in subscribedBuilding. Disabling drops the subscription but keeps the order,
 * so enabling can attach again. The end of a build arrives by event or is noticed in DoActivity,
 * and both ways go through HandleFinishBuild.
 */
#include "game/units/builder_job.h"

#include "game/buildings/building.h"
#include "game/units/unit.h"
#include "game/units/unit_skin_controller.h"

void BuilderJob::OnEnable() {
    if (targetBuilding) Attach();
}

void BuilderJob::OnDisable() { Detach(); }

void BuilderJob::OnDestroy() { Detach(); }

void BuilderJob::SetTargetBuilding(Building* target) {
    Detach();
    targetBuilding = Engine::Handle<Building>(target);
    if (!target) return;
    cachedStandingPoint = target->GetStandingPointForBuilder();
    Attach();
}

void BuilderJob::Attach() {
    Building* target = targetBuilding.Get();
    // Attaching twice to the same building would leave two handlers and one remembered id.
    if (!target || subscribedBuilding.Get() == target) return;
    Detach();
    subscribedBuilding = targetBuilding;
    subscription = target->OnFinishBuildProcess.Add([this, target] { HandleFinishBuild(target); });
}

void BuilderJob::Detach() {
    if (Building* building = subscribedBuilding.Get()) building->OnFinishBuildProcess.Remove(subscription);
    subscribedBuilding.Reset();
    subscription = 0;
}

void BuilderJob::HandleFinishBuild(const Building* raising) {
    Detach();
    if (targetBuilding.Get() != raising) return;
    // Cleared before the event is raised, so a listener that gives the builder a new target
    // doesn't have it wiped afterwards.
    targetBuilding.Reset();
    OnFinishBuiding.Invoke();
}

void BuilderJob::DoActivity() {
    Unit* builder = unit.Get();
    if (!builder) return;
    Building* target = targetBuilding.Get();
    // Catches a build that ended while the job was detached and couldn't hear the event.
    if (target && target->GetBuildingState() != BuildState::InProgress) {
        HandleFinishBuild(target);
        return;
    }
    if (!target) {
        PatrollingNearBuilding(CastleOrCampfire());
        return;
    }
    if (Engine::Vector3::PlaneDistance(builder->GetTransform().Position(), cachedStandingPoint) > standingReach) {
        builder->MoveTowards(cachedStandingPoint);
        return;
    }
    if (UnitSkinController* look = skin.Get()) look->SetAnimation("build");
    target->PerformBuilding();
}
