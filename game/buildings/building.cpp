#include "game/buildings/building.h"

#include "engine/core/object.h"

void Building::AppearInWillage() {
    if (buildingState == BuildState::NotAvailable) buildingState = BuildState::NotBuilt;
}

Engine::Vector3 Building::GetEntrancePoint() const {
    if (const Engine::Object* point = entrancePoint.Get()) return point->GetTransform().Position();
    return GetTransform().Position();
}
