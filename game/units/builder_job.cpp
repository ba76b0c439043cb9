#include "game/units/builder_job.h"

#include "game/buildings/building.h"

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
    targetBuilding.Reset();
    OnFinishBuiding.Invoke();
}
