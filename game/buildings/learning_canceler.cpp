/*
 * Holds one candidate by handle and, on cancel, puts it in the squad before switching its activity
 * to following; the candidate is kept afterwards.
 */
#include "game/buildings/learning_canceler.h"

#include "game/hero/squad_controller.h"
#include "game/units/unit.h"

void LearningCanceler::SetCurrentCandidate(Unit& unit) { candidate = Engine::Handle<Unit>(unit); }

void LearningCanceler::CancelLearning() {
    Unit* unit = candidate.Get();
    SquadController* party = squad.Get();
    if (!unit || !party) return;
    party->AddUnitToSquad(*unit);
    unit->SetActivity(ActivityName::Following);
}
