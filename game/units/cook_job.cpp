#include "game/units/cook_job.h"

#include "engine/scene/scene.h"
#include "game/buildings/kitchen.h"

void CookJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    JobActivity::Setup(owner, skinController, panel);
    kitchen = Engine::Handle<Kitchen>(GetScene().FindObjectOfType<Kitchen>());
}
