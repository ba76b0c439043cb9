#pragma once

#include "engine/core/handle.h"
#include "game/units/job_activity.h"

class Kitchen;

// The cook's job: it stands where its transition into the kitchen ended and cooks while the kitchen
// cooks.
class CookJob : public JobActivity {
public:
    bool isCooking = false;

    // Also finds the single kitchen.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;

private:
    Engine::Handle<Kitchen> kitchen;
};
