/*
 * Finds the campfire and castle once in Setup, then moves the unit by one small step per call:
 * back to the centre if it is too far off, otherwise to a random point, where it pauses. The
 * chosen point and the waiting timer persist between calls, which is what joins the single frames
 * into one stroll.
 */
#include "game/units/job_activity.h"

#include <cmath>

#include "engine/device/random.h"
#include "engine/scene/scene.h"
#include "game/buildings/campfire.h"
#include "game/buildings/castle.h"
#include "game/units/unit.h"
#include "game/units/unit_skin_controller.h"

void JobActivity::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    UnitActivity::Setup(owner, skinController, panel);
    campfire = Engine::Handle<Campfire>(GetScene().FindObjectOfType<Campfire>());
    castle = Engine::Handle<Castle>(GetScene().FindObjectOfType<Castle>());
    patrollingWaitingTimer = 0.0f;
}

float JobActivity::RandomBetween(float a, float b) const {
    // Without a random source (a bare test scene) the middle of the range is as good as any.
    Engine::IRandom* random = GetScene().GetServices().random;
    // With u = 0.5 and bounds -1 and 1 the result is 0, so a patrolling unit would head for the
    // centre itself.
    const float u = random ? random->Value() : 0.5f;
    return a + (b - a) * u;
}

const Building* JobActivity::CastleOrCampfire() const {
    if (const Castle* home = castle.Get(); home && home->IsBuilt()) return home;
    return campfire.Get();
}

void JobActivity::PatrollingNearBuilding(const Building* patrollingTarget) {
    if (!patrollingTarget) return;
    PatrollingNearCenter(patrollingTarget->GetEntrancePoint());
}

void JobActivity::PatrollingNearCenter(Engine::Vector3 centre) {
    Unit* owner = unit.Get();
    if (!owner) return;
    const Engine::Vector3 position = owner->GetTransform().Position();
    // Only x is compared, so a difference in height alone does not send the unit back.
    if (std::abs(position.x - centre.x) > patrolingRadius) {
        owner->MoveTowards(centre);
        return;
    }
    // The second test catches a changed centre: with radius 1, an old point at x 5 and a new
    // centre at x 10, 5 > 1 forces a new point although the timer still runs.
    if (patrollingWaitingTimer <= 0.0f || std::abs(currentTargetPoint.x - centre.x) > patrolingRadius) {
        currentTargetPoint = {centre.x + RandomBetween(-patrolingRadius, patrolingRadius), centre.y};
        patrollingWaitingTimer = RandomBetween(waitingTimeMin, waitingTimeMax);
    }
    const Engine::Vector3 target{currentTargetPoint.x, currentTargetPoint.y, position.z};
    if (Engine::Vector3::PlaneDistance(position, target) > wanderingReach) {
        owner->WalkTowards(target);
        return;
    }
    // Reached only at the point, so the time spent walking does not shorten the pause.
    patrollingWaitingTimer -= Time().deltaTime;
    if (patrollingWaitingTimer > 0.0f) {
        if (UnitSkinController* look = skin.Get()) look->SetAnimation("idle");
    }
}
