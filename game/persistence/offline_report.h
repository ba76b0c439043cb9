#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/common/build_state.h"
#include "game/common/resources_amount.h"
#include "game/common/unit_role.h"

namespace Engine {
class Scene;
}
class Building;
class OfflineEntity;
class Unit;

// What the village looked like at one moment, as far as the summary of the time away needs it.
struct VillageSnapshot {
    ResourcesAmount wallet;
    struct BuildingState {
        Engine::Handle<Building> building;
        BuildState state = BuildState::NotAvailable;
        int level = 0;
    };
    struct UnitState {
        Engine::Handle<Unit> unit;
        UnitRole role = UnitRole::Undefined;
        int level = 0;
    };
    std::vector<BuildingState> buildings;
    std::vector<UnitState> units;
};

// What happened while the player was away: what the replay gave, and how much of the absence it
// covered.
struct OfflineReport {
    // The absence as measured, before the cap.
    double awaySeconds = 0.0;
    // The part of it that was replayed: the absence, or the cap when the absence was longer.
    double replayedSeconds = 0.0;
    double capSeconds = 0.0;
    bool capped = false;
    // What the wallet gained (the workers' deliveries).
    ResourcesAmount delivered;
    struct Built {
        // The building's name key on the texts page ("build_castle_name").
        std::string nameKey;
        int level = 0;
    };
    struct Taught {
        UnitRole role = UnitRole::Undefined;
        int level = 0;
    };
    std::vector<Built> built;
    std::vector<Taught> taught;

    bool NothingHappened() const;
};

// The wallet, every building of the scene, and the units the replay steps.
VillageSnapshot TakeVillageSnapshot(const Engine::Scene& scene, const std::vector<Engine::Handle<OfflineEntity>>& entities);
// Fills the report's deliveries, builds and teachings from the difference of two snapshots.
void CompareSnapshots(const VillageSnapshot& before, const VillageSnapshot& after, OfflineReport& report);
