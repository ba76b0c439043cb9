/*
 * Runs one pooled flight from launch to impact. Launch clears what the previous flight left
 * behind, then Update steers towards the aim point each frame, deals the damage once and starts
 * the impact animation. When that animation is over, Update deactivates the object, which frees
 * the slot for its pool. Derived classes supply the target through the virtual calls, so nothing
 * here depends on which side fired.
 */
#include "game/battle/homing_projectile.h"

#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/core/transform.h"
#include "engine/figure/figure.h"
#include "game/battle/projectile_flight.h"

namespace Vastholm::Battle {

void HomingProjectile::Launch(const Engine::Transform& place, float shooterDamage, float battleSpeed) {
    impact.reset();
    isImpacting = false;
    isFlying = true;
    SetTimeScale(battleSpeed);
    if (Engine::Figure* figure = animator.Get()) figure->State().SetAnimation(0, "idle", true);
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(place.Position());
    transform.SetRotation(place.Rotation());
    damage = shooterDamage;
    alreadyHit = false;
    // Until the first Update finds a target, the aim is the launch point: a target already gone by
    // then makes the projectile impact where it stands.
    aimPoint = place.Position();
    targetDirection = {};
}

void HomingProjectile::SetTimeScale(float newTimeScale) {
    timeScale = newTimeScale;
    if (Engine::Figure* figure = animator.Get()) figure->SetTimeScale(newTimeScale);
}

void HomingProjectile::Update() {
    if (isImpacting && (!impact || impact->IsComplete() || impact->HasEnded())) {
        GetObject().SetActive(false);
        return;
    }
    // A target gone from the scene leaves its last aim point to fly to.
    Engine::Vector3 targetPosition;
    if (TargetPosition(targetPosition)) aimPoint = targetPosition + targetOffset;
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    targetDirection = ProjectileFlight::Direction(aimPoint - position);
    // The hit is judged on where the projectile stood before this frame's move.
    const float distance = Engine::Vector3::PlaneDistance(position, aimPoint);
    if (distance > hitDistance) {
        transform.SetRotation(Engine::Quaternion::Euler(
            0.0f, 0.0f, ProjectileFlight::FacingDegrees(targetDirection) + FacingOffsetDegrees()));
        // At speed 9, time scale 2 and a frame of 0.02 s the step is 0.36; MoveTowards stops at
        // the aim point instead of passing it.
        transform.SetPosition(Engine::Vector3::MoveTowards(position, aimPoint, speed * timeScale * Time().deltaTime));
    }
    // Update keeps running during the impact, so without the flag the target would be hit again
    // every frame.
    if (distance <= hitDistance && !alreadyHit) {
        alreadyHit = true;
        if (!TargetIsDead()) HitTarget(damage);
        StartImpact();
    }
}

void HomingProjectile::StartImpact() {
    isImpacting = true;
    isFlying = false;
    Engine::Figure* figure = animator.Get();
    // Without a figure the entry stays null, and the next Update takes that as a finished impact
    // and deactivates the object.
    impact = figure ? figure->State().SetAnimation(0, "attack", false) : nullptr;
}

void HomingProjectile::OnDisable() {
    isFlying = false;
    isImpacting = false;
    impact.reset();
}

}  // namespace Vastholm::Battle
