#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/unit_role.h"

class SquadController;
class Unit;

namespace Vastholm::Battle {

// Decides who of the hero's squad fights a round: knights, archers and wizards. Everybody else is
// sent back to work.
class SquadValidator : public Engine::Component {
public:
    // Scene value.
    Engine::Handle<SquadController> squad;

    // The warriors, in squad order; every other member leaves the squad and takes up its job.
    std::vector<Unit*> KickNonArmyUnits();
};

}  // namespace Vastholm::Battle
