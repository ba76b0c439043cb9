#include "game/units/cook_job.h"

#include "engine/scene/scene.h"
#include "game/buildings/kitchen.h"
#include "game/ui/unit_ui_presentor.h"
#include "game/units/unit_skin_controller.h"

void CookJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    JobActivity::Setup(owner, skinController, panel);
    kitchen = Engine::Handle<Kitchen>(GetScene().FindObjectOfType<Kitchen>());
}

void CookJob::DoActivity() {
    UnitSkinController* look = skin.Get();
    if (isCooking) {
        if (look) look->SetAnimation("cook");
        return;
    }
    if (look) look->SetAnimation("idle");
    if (UnitUIPresentor* panel = presentor.Get()) panel->HideProgressBar();
}
