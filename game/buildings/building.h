#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/buildings/village_building.h"
#include "game/common/build_state.h"
#include "game/common/building_type.h"

namespace Engine {
class Object;
}
class IUnitRoleProvider;

// The base of every building of the street, as far as the villagers use it: its kind, its build
// state and level, the point where walkers and builders head for, and the event that ends a build.
// The build flow, panels, prices and saving extend this.
class Building : public Engine::Component, public IVillageBuilding {
public:
    // Scene values.
    Engine::Handle<Engine::Object> entrancePoint;
    BuildingType type = BuildingType::Castle;
    BuildState buildingState = BuildState::NotBuilt;
    int currentLevel = 0;
    // Seconds of builder work done on the running build, and the seconds it takes.
    float buildingTimer = 0.0f;
    float buildDuration = 0.0f;
    // Shown over the hero while it walks here on its own.
    std::string destinationName;

    // Raised when a build or upgrade completes.
    Engine::Event<> OnFinishBuildProcess;

    BuildState GetBuildState() const override { return buildingState; }
    BuildState GetBuildingState() const { return buildingState; }
    void AppearInWillage() override;
    BuildingType GetBuildingType() const { return type; }
    int GetCurrentLevel() const { return currentLevel; }
    bool IsBuilt() const { return buildingState == BuildState::Finished || buildingState == BuildState::MaxLevel; }

    // The entrance point's position, or the building's own when the scene gave none.
    Engine::Vector3 GetEntrancePoint() const;
    virtual Engine::Vector3 GetStandingPointForBuilder() const { return GetEntrancePoint(); }
    // One frame of a builder's work at the building.
    virtual void PerformBuilding() {}

    // The building's teaching side, for buildings that give units a role; nullptr for the others.
    // Saved unit records name their teacher by building, so this turns the building back into one.
    virtual IUnitRoleProvider* AsRoleProvider() { return nullptr; }
};
