/*
 * Each call compares the unit's position with the stored point and either walks it back or plays
 * the idle animation.
 */
#include "game/units/standing_activity.h"

#include <cmath>

#include "game/units/unit.h"
#include "game/units/unit_skin_controller.h"

namespace {

constexpr float arrivalDistance = 0.01f;

}  // namespace

void StandingActivity::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    UnitActivity::Setup(owner, skinController, panel);
    SetStandingPointAtCurrentPosition();
}

void StandingActivity::SetStandingPointAtCurrentPosition() {
    // Without a unit the earlier point is kept.
    if (unit) standPoint = unit->GetTransform().Position();
}

void StandingActivity::DoActivity() {
    if (!unit || !skin) return;
    // Only x counts: a unit 0.005 away idles, one 0.02 away walks.
    if (std::fabs(unit->GetTransform().Position().x - standPoint.x) > arrivalDistance) {
        unit->MoveTowards(standPoint);
    } else {
        skin->SetAnimation("idle");
    }
}
