#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/units/job_activity.h"

class Barrack;

// A warrior walking home after a battle: to the barrack if it is built, else to the castle if that
// is built, else to the campfire. Within the patrol radius of home it takes up its job.
class ReturningFromBattleActivity : public JobActivity {
public:
    // Also finds the single barrack, and aims at the campfire until the first frame chooses.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    void DoActivity() override;

    Engine::Vector2 CurrentEntrancePoint() const { return currentEntrancePoint; }

private:
    void ChooseHome();

    Engine::Handle<Barrack> barrack;
    Engine::Vector2 currentEntrancePoint;
};
