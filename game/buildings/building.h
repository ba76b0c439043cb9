#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/buildings/village_building.h"
#include "game/common/build_state.h"
#include "game/common/building_type.h"
#include "game/common/interactable.h"
#include "game/common/pointerable.h"
#include "game/common/resources_amount.h"
#include "game/persistence/building_saves.h"
#include "game/persistence/saveable.h"

namespace Engine {
class Object;
}
class BuildingPresentor;
class BuildingProgression;
class BuildingSmoke;
class Castle;
class IUnitRoleProvider;
class PlayerDetector;
class SquadController;
class Unit;

// The base of every building of the street. It owns what all of them share: the build state
// machine and the level, the gates a build must pass and its price, the build timer that a builder
// at work advances, the skips of that timer for gems or a video, the hero's nearness and the
// selected unit of the squad, the panel's view each frame, the smoke while building, and the
// building's save record. Each kind is a subclass that overrides some of the virtual operations.
class Building : public Engine::Component,
                 public IVillageBuilding,
                 public IPointerable,
                 public IInteractable,
                 public IInitializable,
                 public ISaveable {
public:
    // Scene values.
    Engine::Handle<SquadController> squad;
    Engine::Handle<BuildingPresentor> presentor;
    Engine::Handle<PlayerDetector> detector;  // may be absent: the building never becomes near
    Engine::Handle<BuildingSmoke> smoke;      // may be absent: the building builds without smoke
    Engine::Handle<Engine::Object> entrancePoint;
    BuildingType type = BuildingType::Castle;
    // Shown over the hero while it walks here on its own.
    std::string destinationName;
    // The balance record of this kind of building, owned by the scene's balance records.
    BuildingProgression* buildingProgression = nullptr;
    // This building's picture of each level, from level 0. Several buildings share one record (the
    // schools, the houses), so their own pictures come from here; the record's when empty.
    std::vector<std::string> levelVisuals;
    BuildState buildingState = BuildState::NotBuilt;
    // The wood cutters' school: it may be built only once the village has more than 3 units.
    bool loggerCollege = false;

    int currentLevel = 0;
    // Whether the skip buttons are offered while building; the tutorial turns it off for a guided build.
    bool CanSkipBuilding = true;
    float buildDuration = 0.0f;
    float buildingTimer = 0.0f;

    // Raised when a build or upgrade starts.
    Engine::Event<Building&> OnStartingBuildProcess;
    // Raised when a build or upgrade completes; builders and the tutorial listen.
    Engine::Event<> OnFinishBuildProcess;

    // --- Plain reads ---

    bool PlayerIsClose() const { return playerIsClose; }
    bool IsBuilt() const { return buildingState == BuildState::Finished || buildingState == BuildState::MaxLevel; }
    BuildState GetBuildState() const override { return buildingState; }
    BuildState GetBuildingState() const { return buildingState; }
    BuildingType GetBuildingType() const { return type; }
    int GetCurrentLevel() const { return currentLevel; }
    const std::string& GetDestinationName() const { return destinationName; }
    // The entrance point's position, or the building's own when the scene gave none.
    Engine::Vector3 GetEntrancePoint() const;
    Unit* GetCachedSelectedUnit() const { return cachedSelectedUnit.Get(); }
    // The number of builds started; a video's confirmation names the build it was asked for.
    int GetBuildCounter() const { return buildCounter; }

    // --- Interfaces ---

    Engine::Transform& GetTransformForPointer() override;
    bool CanInteract() const override { return canInteract; }
    void Initialize() override;
    std::string FullTypeName() const override { return "Building"; }
    SaveState CaptureState() override;
    // The building's own part of its record; kinds with a record of their own embed it.
    BuildingSave CaptureBuildingState() const;
    bool RestoringState(const SaveState& state) override;

    // Where a builder stands to work: the entrance point.
    virtual Engine::Vector3 GetStandingPointForBuilder() const { return GetEntrancePoint(); }
    // The building's teaching side, for buildings that give units a role; nullptr for the others.
    // Saved unit records name their teacher by building, so this turns the building back into one.
    virtual IUnitRoleProvider* AsRoleProvider() { return nullptr; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // The panel's view for this frame while the hero is near.
    void Update() override;

    virtual void HandlePlayerClose();
    virtual void HandlePlayerFar();
    // The state of a record: restore, new game, and the first half of every kind's own setup.
    virtual void Setup(const BuildingSave& data);

    // --- Buttons and orders ---

    // The build button: tests every gate, pays, sends the selected builder and starts the build.
    // Does nothing unless the button would be shown now (a second tap, a stale selection).
    virtual void TryBuild();
    // One frame of a builder's work at the building, called by the builder's job.
    void PerformBuilding();
    // Finishes the running build at the builder's next frame of work, for gems or a video.
    void SkipBuildingForGems();
    void SkipBuildingForAds();
    // NotAvailable → NotBuilt: the building site shows and can be built.
    void AppearInWillage() override;

    // Whether a build can be started here now by the cached selected unit.
    bool CanStartBuild() const;
    // Whether a running build may still be skipped.
    bool CanSkipRunningBuild() const;

protected:
    virtual void StartBuilding();
    virtual void FinishBuild();

    bool IsBuilderSelected() const;
    bool IsUnemployedSelected() const;
    bool BuilderAllowJob() const;
    // The balance record has levels: an empty price table makes the building unbuildable.
    bool HasLevels() const;
    int LevelCount() const;

    ResourcesAmount CostsForNextLevel() const;
    int CastleLevelForNextLevel() const;
    void SetCostsOnPresentor() const;
    void TrySetNewVisual();
    void TrySetNextLevelBuildInfo();
    void CheckIfNeedToShowLevel();
    // A frame's first steps while the hero may stand by: false when the frame has nothing more to
    // do (the hero is away, there is no panel, or a build runs, which the panel then shows);
    // otherwise the squad's selected unit is cached for the rest of the frame.
    bool BeginFrameByPanel(BuildingPresentor* panel);

    Engine::Handle<Castle> castle;
    Engine::Handle<Unit> cachedSelectedUnit;
    bool playerIsClose = false;
    bool canInteract = false;

private:
    void ConfirmBuildingSkip(int forBuild);
    bool IsCastle() const;

    int buildCounter = 0;
};
