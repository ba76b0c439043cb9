/*
 * Patrols the settler around its campfire each frame and, until the arrival flag is set, compares
 * their x positions to decide when the arrival effects run.
 */
#include "game/units/unemployed_job.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "game/buildings/campfire.h"
#include "game/units/unit.h"
#include "game/buildings/kitchen.h"

void UnemployedJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    JobActivity::Setup(owner, skinController, panel);
    kitchen = Engine::Handle<Kitchen>(GetScene().FindObjectOfType<Kitchen>());
}

void UnemployedJob::DoActivity() {
    Campfire* fire = campfire.Get();
    const Unit* settler = unit.Get();
    if (!fire || !settler) return;
    PatrollingNearBuilding(fire);
    if (reachedCampfire) return;
    if (std::abs(settler->GetTransform().Position().x - fire->GetTransform().Position().x) <= patrolingRadius) {
        ReachCampfire();
    }
}

void UnemployedJob::ReachCampfire() {
    // Raised before the event, so a listener that runs DoActivity again finds the arrival already
    // done.
    reachedCampfire = true;
    if (Kitchen* cooking = kitchen.Get()) cooking->EnableCooking();
    if (Campfire* fire = campfire.Get()) fire->HideFood();
    OnReachedCampfire.Invoke();
}
