#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class SquadController;
class Unit;

// Sends a chosen unit back to the hero's squad, following the hero. Nothing in the village chooses
// a candidate yet, so it stays inert until a control binds SetCurrentCandidate and CancelLearning.
class LearningCanceler : public Engine::Component {
public:
    // Scene value.
    Engine::Handle<SquadController> squad;

    // Before the first frame: no candidate.
    void Start() override { candidate.Reset(); }

    void SetCurrentCandidate(Unit& unit);
    // Nothing without a candidate (or once it is gone); else the candidate joins the squad and follows.
    void CancelLearning();

    Unit* GetCandidate() const { return candidate.Get(); }

private:
    Engine::Handle<Unit> candidate;
};
