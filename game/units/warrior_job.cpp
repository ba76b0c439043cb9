/*
 * Looks the barrack up once at setup but chooses the building to wander near on every call, so the
 * warrior changes over as soon as the barrack is built.
 */
#include "game/units/warrior_job.h"

#include "engine/scene/scene.h"
#include "game/buildings/barrack.h"

void WarriorJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    JobActivity::Setup(owner, skinController, panel);
    barrack = Engine::Handle<Barrack>(GetScene().FindObjectOfType<Barrack>());
}

const Building* WarriorJob::Home() const {
    if (const Barrack* army = barrack.Get(); army && army->IsBuilt()) return army;
    return CastleOrCampfire();
}

void WarriorJob::DoActivity() { PatrollingNearBuilding(Home()); }
