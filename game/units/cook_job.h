#pragma once

#include "engine/core/handle.h"
#include "game/units/job_activity.h"

class Kitchen;

// The cook's job: it stands where its transition into the kitchen ended and plays "cook" while
// the kitchen cooks; otherwise it idles and its progress bar stays hidden.
class CookJob : public JobActivity {
public:
    bool isCooking = false;

    // Also finds the single kitchen.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    void DoActivity() override;

private:
    Engine::Handle<Kitchen> kitchen;
};
