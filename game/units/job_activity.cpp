#include "game/units/job_activity.h"

#include "engine/scene/scene.h"
#include "game/buildings/campfire.h"
#include "game/buildings/castle.h"

void JobActivity::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    UnitActivity::Setup(owner, skinController, panel);
    campfire = Engine::Handle<Campfire>(GetScene().FindObjectOfType<Campfire>());
    castle = Engine::Handle<Castle>(GetScene().FindObjectOfType<Castle>());
    patrollingWaitingTimer = 0.0f;
}
