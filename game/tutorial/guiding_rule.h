#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"

class SquadController;
class Unit;

namespace Vastholm::Tutorial {

class PointerBrain;

// Leads the player through bringing `unit` to a place and acting there: recruit the unit, walk to
// the place, select the unit, press the button. Hides the pointer while the unit or the place is
// missing.
void GuideUnitToPlace(PointerBrain& pointer, const SquadController* squad, Unit* unit, Engine::Object* place,
                      bool playerIsCloseToPlace, const Engine::Handle<Engine::Object>& button);

}  // namespace Vastholm::Tutorial
