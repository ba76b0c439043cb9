#include "game/battle/fake_ally_projectile.h"

#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/core/transform.h"
#include "engine/figure/figure.h"
#include "game/battle/projectile_flight.h"

using namespace Vastholm::Battle;

void FakeAllyProjectile::Setup(const Engine::Transform& place, Engine::Vector3 targetPoint) {
    impact.reset();
    isImpacting = false;
    // A slot used before still shows the end of its last impact: the flight look comes back.
    if (Engine::Figure* figure = animator.Get()) figure->State().SetAnimation(0, "idle", true);
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(place.Position());
    transform.SetRotation(place.Rotation());
    target = targetPoint;
    alreadyHit = false;
}

void FakeAllyProjectile::Update() {
    if (isImpacting && (!impact || impact->IsComplete() || impact->HasEnded())) {
        GetObject().SetActive(false);
        return;
    }
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    targetDirection = ProjectileFlight::Direction(target - position);
    const float distance = Engine::Vector3::PlaneDistance(position, target);
    if (distance > hitDistance) {
        transform.SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, ProjectileFlight::FacingDegrees(targetDirection)));
        // Never past the point: a step longer than twice the hit distance would otherwise swing
        // round the point for ever without landing.
        transform.SetPosition(Engine::Vector3::MoveTowards(position, target, speed * Time().deltaTime));
    }
    if (distance <= hitDistance && !alreadyHit) {
        alreadyHit = true;
        isImpacting = true;
        Engine::Figure* figure = animator.Get();
        impact = figure ? figure->State().SetAnimation(0, "attack", false) : nullptr;
    }
}

void FakeAllyProjectile::OnDisable() {
    isImpacting = false;
    impact.reset();
}
