#pragma once

#include "game/units/unit_activity.h"

namespace Vastholm::Battle {

// A warrior's activity while it fights a battle round.
class BattleActivity : public UnitActivity {
public:
    // Called by the unit when it leaves the activity.
    void HandleUnitExitBattleActivity() {}
};

}  // namespace Vastholm::Battle
