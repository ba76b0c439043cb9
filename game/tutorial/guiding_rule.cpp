/*
 * Picks the one thing the pointer should aim at next from the squad, the distance and the
 * selection. The checks run in the order the player has to act, so a unit that leaves the squad
 * sends the pointer back to it from whatever stage was reached.
 */
#include "game/tutorial/guiding_rule.h"

#include "game/hero/squad_controller.h"
#include "game/tutorial/pointer_brain.h"
#include "game/units/unit.h"

namespace Vastholm::Tutorial {

void GuideUnitToPlace(PointerBrain& pointer, const SquadController* squad, Unit* unit, Engine::Object* place,
                      bool playerIsCloseToPlace, const Engine::Handle<Engine::Object>& button) {
    if (!unit || !place || !squad) {
        pointer.SetHiding();
        return;
    }
    const Engine::Handle<Engine::Object> unitObject(unit->GetObject());
    if (!squad->HasUnit(*unit)) {
        pointer.SetTarget({unitObject, PointerTargetType::Unit, false});
    } else if (!playerIsCloseToPlace) {
        pointer.SetTarget({Engine::Handle<Engine::Object>(*place), PointerTargetType::Building, true});
    } else if (squad->GetSelectedUnit() != unit) {
        // Having some other unit selected does not count.
        pointer.SetTarget({unitObject, PointerTargetType::Unit, false});
    } else {
        pointer.SetTarget({button, PointerTargetType::Button, true});
    }
}

}  // namespace Vastholm::Tutorial
