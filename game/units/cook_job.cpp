#include "game/units/cook_job.h"

#include "engine/scene/scene.h"
#include "game/buildings/kitchen.h"
#include "game/ui/unit_ui_presentor.h"
#include "game/units/unit.h"
#include "game/units/unit_skin_controller.h"

void CookJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    JobActivity::Setup(owner, skinController, panel);
    Detach();
    kitchen = Engine::Handle<Kitchen>(GetScene().FindObjectOfType<Kitchen>());
    if (Kitchen* cooking = kitchen.Get()) {
        cooking->OnStartCooking.Add(this, &CookJob::HandleStartCooking);
        cooking->OnFinishCooking.Add(this, &CookJob::HandleFinishCooking);
    }
}

void CookJob::Detach() {
    if (Kitchen* cooking = kitchen.Get()) {
        cooking->OnStartCooking.Remove(this, &CookJob::HandleStartCooking);
        cooking->OnFinishCooking.Remove(this, &CookJob::HandleFinishCooking);
    }
}

void CookJob::HandleStartCooking() {
    const Unit* owner = unit.Get();
    isCooking = owner && owner->GetCurrentRole() == UnitRole::Cook;
}

void CookJob::DoActivity() {
    UnitSkinController* look = skin.Get();
    Kitchen* cooking = kitchen.Get();
    // The kitchen's record is the one that says whether a meal runs: a restore in which the two
    // records disagree neither freezes a meal nor cooks one that is not there.
    if (cooking) isCooking = cooking->isCooking;
    if (isCooking && cooking) {
        if (look) look->SetAnimation("cook");
        cooking->PerformCooking();
        return;
    }
    if (look) look->SetAnimation("idle");
    if (UnitUIPresentor* panel = presentor.Get()) panel->HideProgressBar();
}
