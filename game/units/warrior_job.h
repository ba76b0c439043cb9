#pragma once

#include "engine/core/handle.h"
#include "game/units/job_activity.h"

class Barrack;

// A warrior's life between battles: it wanders near the barrack once that stands, else near the
// castle once that stands, else near the campfire. Knights, archers and wizards differ only in
// which of the unit's jobs they are.
class WarriorJob : public JobActivity {
public:
    // Also finds the single barrack.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    void DoActivity() override;
    // The building the warrior wanders near now.
    const Building* Home() const;

private:
    Engine::Handle<Barrack> barrack;
};
