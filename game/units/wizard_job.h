#pragma once

#include "engine/core/handle.h"
#include "game/units/job_activity.h"

class Barrack;

// The wizard's job between battles: it lives near the barrack, the castle or the campfire.
class WizardJob : public JobActivity {
public:
    // Also finds the single barrack.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;

private:
    Engine::Handle<Barrack> barrack;
};
