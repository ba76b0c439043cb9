/*
 * Walks the unit towards home one frame at a time and hands it over to its job on arrival. Home is
 * chosen again on every call, so a barrack finished during the walk redirects the unit.
 */
#include "game/units/returning_from_battle_activity.h"

#include "engine/scene/scene.h"
#include "game/buildings/barrack.h"
#include "game/buildings/campfire.h"
#include "game/buildings/castle.h"
#include "game/units/unit.h"

void ReturningFromBattleActivity::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    JobActivity::Setup(owner, skinController, panel);
    barrack = Engine::Handle<Barrack>(GetScene().FindObjectOfType<Barrack>());
    if (campfire) currentEntrancePoint = campfire->GetEntrancePoint().XY();
}

void ReturningFromBattleActivity::ChooseHome() {
    // The last match wins, so the order is the priority: with castle and barrack both built, the
    // barrack's entrance remains. If none applies, the previous point is kept.
    if (campfire) currentEntrancePoint = campfire->GetEntrancePoint().XY();
    if (castle && castle->IsBuilt()) currentEntrancePoint = castle->GetEntrancePoint().XY();
    if (barrack && barrack->IsBuilt()) currentEntrancePoint = barrack->GetEntrancePoint().XY();
}

void ReturningFromBattleActivity::DoActivity() {
    if (!unit) return;
    ChooseHome();
    const Engine::Vector3 home{currentEntrancePoint.x, currentEntrancePoint.y, 0.0f};
    if (Engine::Vector3::PlaneDistance(unit->GetTransform().Position(), home) > patrolingRadius) {
        unit->MoveTowards(home);
    } else {
        unit->SetActivity(ActivityName::Job);
    }
}
