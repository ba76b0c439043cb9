/*
 * Walks the unit to its squad slot and idles it there, reading the slot's position afresh each
 * frame because the slot can move.
 */
#include "game/units/following_activity.h"

#include "engine/core/object.h"
#include "game/units/unit.h"
#include "game/units/unit_skin_controller.h"

namespace {

constexpr float slotReach = 0.15f;

}  // namespace

void FollowingActivity::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    UnitActivity::Setup(owner, skinController, panel);
    reachedSquad = false;
    followingTransform.Reset();
}

void FollowingActivity::DoActivity() {
    Engine::Object* slot = followingTransform.Get();
    if (!slot || !unit || !skin) return;
    const Engine::Vector3 target = slot->GetTransform().Position();
    if (Engine::Vector3::PlaneDistance(unit->GetTransform().Position(), target) > slotReach) {
        unit->MoveTowards(target);
        return;
    }
    skin->SetAnimation("idle");
    // The speed changes on the first arrival only; when the slot moves away later, the unit walks
    // after it without another switch here.
    if (!reachedSquad) {
        reachedSquad = true;
        unit->SetCurrentPlayerSpeed();
    }
}
