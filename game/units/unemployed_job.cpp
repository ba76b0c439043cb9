#include "game/units/unemployed_job.h"

#include "engine/scene/scene.h"
#include "game/buildings/kitchen.h"

void UnemployedJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    JobActivity::Setup(owner, skinController, panel);
    kitchen = Engine::Handle<Kitchen>(GetScene().FindObjectOfType<Kitchen>());
}

void UnemployedJob::ReachCampfire() {
    reachedCampfire = true;
    OnReachedCampfire.Invoke();
}
