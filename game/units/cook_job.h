#pragma once

#include "engine/core/handle.h"
#include "game/units/job_activity.h"

class Kitchen;

// The cook's job: it stands where its transition into the kitchen ended, and while the kitchen
// cooks it plays "cook" and advances the cooking by one frame each frame; otherwise it idles with
// its progress bar hidden. The kitchen's start and finish of a meal switch it.
class CookJob : public JobActivity {
public:
    bool isCooking = false;

    // Also finds the single kitchen and listens to its meals (once, however often it runs).
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    void DoActivity() override;
    void OnDestroy() override { Detach(); }

private:
    void Detach();
    // Every unit carries the job; only the cook's follows the meals.
    void HandleStartCooking();
    void HandleFinishCooking() { isCooking = false; }

    Engine::Handle<Kitchen> kitchen;
};
