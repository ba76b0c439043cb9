#pragma once

#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/units/job_activity.h"

class Kitchen;

// The settler's job: a newcomer walks to the campfire, and reaching it is when it joins the village.
class UnemployedJob : public JobActivity {
public:
    bool reachedCampfire = false;
    Engine::Event<> OnReachedCampfire;

    // Also finds the single kitchen.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    // Wanders near the campfire; the first time it is within patrolingRadius of it in x, it arrives.
    void DoActivity() override;
    // The settler counts as arrived: the kitchen may cook for the next one and the soup is taken.
    void ReachCampfire();

private:
    Engine::Handle<Kitchen> kitchen;
};
