// The three trades' sources and idle places.
#include "engine/scene/scene.h"
#include "game/buildings/castle.h"
#include "game/buildings/college.h"
#include "game/buildings/mine.h"
#include "game/units/miner_job.h"
#include "game/units/resource_rock.h"
#include "game/units/resource_tree.h"
#include "game/units/rock_crasher_job.h"
#include "game/units/wood_cutter_job.h"

namespace {

// Every settler school is looked at; the last that teaches the role wins.
College* SchoolFor(const Engine::Scene& scene, UnitRole role) {
    // Stays null when no school teaches the role; the caller's handle is then empty and its idle
    // building is null.
    College* found = nullptr;
    for (College* school : scene.FindObjectsOfType<College>(true)) {
        if (school->givenRole == role) found = school;
    }
    return found;
}

}  // namespace

void WoodCutterJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    HarvesterJob::Setup(owner, skinController, panel);
    // The school and the tree are looked up once, here. A school that appears later is not noticed
    // unless Setup runs again.
    loggerSchool = Engine::Handle<College>(SchoolFor(GetScene(), UnitRole::WoodCutter));
    tree = Engine::Handle<ResourceTree>(GetScene().FindObjectOfType<ResourceTree>(true));
}

// The result points into this job's cachedSourceEntrance, so the next call overwrites the value
// behind it, and it is valid no longer than the job itself. Null means there is no tree to go to.
const Engine::Vector3* WoodCutterJob::SourceEntrance() const {
    const ResourceTree* source = tree.Get();
    if (!source) return nullptr;
    cachedSourceEntrance = source->GetEntrancePoint();
    return &cachedSourceEntrance;
}

const Building* WoodCutterJob::IdleBuilding() const { return loggerSchool.Get(); }

void RockCrasherJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    HarvesterJob::Setup(owner, skinController, panel);
    masonSchool = Engine::Handle<College>(SchoolFor(GetScene(), UnitRole::RockCrasher));
    rock = Engine::Handle<ResourceRock>(GetScene().FindObjectOfType<ResourceRock>(true));
}

// Works as for the tree: null without a rock, otherwise a pointer to the cached position, which is
// refreshed on each call.
const Engine::Vector3* RockCrasherJob::SourceEntrance() const {
    const ResourceRock* source = rock.Get();
    if (!source) return nullptr;
    cachedSourceEntrance = source->GetEntrancePoint();
    return &cachedSourceEntrance;
}

const Building* RockCrasherJob::IdleBuilding() const { return masonSchool.Get(); }

void MinerJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    HarvesterJob::Setup(owner, skinController, panel);
    mine = Engine::Handle<Mine>(GetScene().FindObjectOfType<Mine>(true));
}

const Engine::Vector3* MinerJob::SourceEntrance() const {
    const Mine* source = mine.Get();
    // The mine is a building, so its existence alone is not enough. IsBuilt is asked on each call,
    // so a mine finished later becomes a source without another Setup.
    if (!source || !source->IsBuilt()) return nullptr;
    cachedSourceEntrance = source->GetEntrancePoint();
    return &cachedSourceEntrance;
}

const Building* MinerJob::IdleBuilding() const {
    const Castle* home = castle.Get();
    // A castle that is missing or still unbuilt gives null; the campfire is not chosen at this
    // point.
    return home && home->IsBuilt() ? home : nullptr;
}

void MinerJob::PatrolWhileFullWithoutStorage() {
    // Only the mine's existence is tested, not IsBuilt, unlike in SourceEntrance.
    if (const Mine* source = mine.Get()) {
        PatrollingNearBuilding(source);
    } else {
        PatrolNearIdlePlace();
    }
}
