/*
 * Works out what a replay changed by recording the village before and after it and comparing the
 * two. A snapshot pairs handles with copied states, roles and levels, because the live objects
 * move on during the replay. CompareSnapshots subtracts the wallets of both snapshots, but reads
 * buildings and units live through the first snapshot's handles, so it has to run while the second
 * is still current.
 */
#include "game/persistence/offline_report.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/buildings/building.h"
#include "game/economy/wallet.h"
#include "game/persistence/offline_entity.h"
#include "game/startup/building_progression.h"
#include "game/ui/text_keys.h"
#include "game/units/unit.h"

bool OfflineReport::NothingHappened() const {
    return delivered.gold == 0 && delivered.wood == 0 && delivered.rocks == 0 && delivered.gems == 0 &&
           built.empty() && taught.empty();
}

VillageSnapshot TakeVillageSnapshot(const Engine::Scene& scene, const std::vector<Engine::Handle<OfflineEntity>>& entities) {
    VillageSnapshot snapshot;
    // Without a wallet the amounts keep their defaults.
    if (const Wallet* wallet = Wallet::instance) {
        snapshot.wallet = {wallet->goldCount, wallet->woodCount, wallet->rocksCount, wallet->gemsCount};
    }
    scene.ForEachObjectOfType<Building>(
        [&](Building& building) {
            snapshot.buildings.push_back({Engine::Handle<Building>(building), building.GetBuildState(),
                                          building.GetCurrentLevel()});
        },
        true);
    for (const Engine::Handle<OfflineEntity>& entity : entities) {
        // Units gone since the list was made are skipped, so two snapshots of the same list can
        // differ in length and must not be matched by index.
        if (!entity) continue;
        if (Unit* unit = entity->GetObject().GetComponent<Unit>()) {
            snapshot.units.push_back({Engine::Handle<Unit>(*unit), unit->GetCurrentRole(), unit->GetCurrentLevel()});
        }
    }
    return snapshot;
}

namespace {

// Both states count as built, so moving from Finished to MaxLevel is not a new completion; only a
// higher level would report it.
bool Built(BuildState state) { return state == BuildState::Finished || state == BuildState::MaxLevel; }

}  // namespace

void CompareSnapshots(const VillageSnapshot& before, const VillageSnapshot& after, OfflineReport& report) {
    // Net change, not income: 120 gold before and 150 after gives 30, and spending more than was
    // gained gives a negative amount.
    report.delivered = {after.wallet.gold - before.wallet.gold, after.wallet.wood - before.wallet.wood,
                        after.wallet.rocks - before.wallet.rocks, after.wallet.gems - before.wallet.gems};
    report.built.clear();
    report.taught.clear();
    for (const VillageSnapshot::BuildingState& was : before.buildings) {
        const Building* building = was.building.Get();
        if (building == nullptr) continue;
        const bool raised = building->GetCurrentLevel() > was.level;
        const bool finished = Built(building->GetBuildState()) && !Built(was.state);
        // A building that both rose and finished still gets one entry, with its present level.
        if (!raised && !finished) continue;
        const std::string key =
            building->buildingProgression ? TextKeys::BuildingName(building->buildingProgression->id) : std::string();
        report.built.push_back({key, building->GetCurrentLevel()});
    }
    for (const VillageSnapshot::UnitState& was : before.units) {
        const Unit* unit = was.unit.Get();
        if (unit == nullptr) continue;
        // A new role is reported even at a lower level: a change from level 3 in one role to level
        // 1 in another counts.
        if (unit->GetCurrentRole() == was.role && unit->GetCurrentLevel() <= was.level) continue;
        report.taught.push_back({unit->GetCurrentRole(), unit->GetCurrentLevel()});
    }
}
