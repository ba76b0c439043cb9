/*
 * Ends pending routines and delayed calls before the three handles change, so no old callback can
 * run against the new references.
 */
#include "game/units/unit_activity.h"

#include "game/ui/unit_ui_presentor.h"
#include "game/units/unit.h"
#include "game/units/unit_skin_controller.h"

void UnitActivity::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    StopAllRoutines();
    CancelAllInvokes();
    unit = Engine::Handle<Unit>(owner);
    skin = Engine::Handle<UnitSkinController>(skinController);
    presentor = Engine::Handle<UnitUIPresentor>(panel);
}
