/*
 * Splits the squad by each member's current role, collecting warriors and releasing the rest to
 * the Job activity; the result is empty when no squad is set.
 */
#include "game/battle/squad_validator.h"

#include "game/hero/squad_controller.h"
#include "game/units/unit.h"

namespace Vastholm::Battle {

std::vector<Unit*> SquadValidator::KickNonArmyUnits() {
    std::vector<Unit*> army;
    if (!squad) return army;
    for (Unit* member : squad->GetAllUnitsInSquad()) {
        if (IsWarrior(member->GetCurrentRole())) {
            army.push_back(member);
            continue;
        }
        member->KickFromSquad();
        member->SetActivity(ActivityName::Job);
    }
    return army;
}

}  // namespace Vastholm::Battle
