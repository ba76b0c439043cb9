#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/figure/animation_state.h"

namespace Engine {
class Figure;
class Transform;
}  // namespace Engine

namespace Vastholm::Battle {

// What arrows and fireballs of both sides share: launched from a pool slot, it flies after its
// target's current aim point (the target's position plus `targetOffset`) at the battle speed, hits
// once when it is within `hitDistance` at the start of a frame (unless the target died meanwhile),
// plays its impact and goes back to its pool. The two sides differ only in what they aim at.
class HomingProjectile : public Engine::Component {
public:
    static constexpr float degreesPerRadian = 57.29578f;

    // Scene values (the template).
    Engine::Handle<Engine::Figure> animator;
    float speed = 9.0f;
    float hitDistance = 0.25f;
    Engine::Vector3 targetOffset{0.0f, 0.8f, 0.0f};

    // The battle speed of the flight and of its animation. The spawner passes every change of the
    // battle speed on to the projectiles still flying; an impact, once started, keeps its speed.
    void SetTimeScale(float newTimeScale);
    bool FollowsBattleSpeed() const { return isFlying; }

    bool AlreadyHit() const { return alreadyHit; }
    bool IsImpactPlaying() const { return isImpacting; }
    float GetTimeScale() const { return timeScale; }
    float GetDamage() const { return damage; }
    Engine::Vector3 GetTargetDirection() const { return targetDirection; }

    void Update() override;
    void OnDisable() override;

protected:
    // Common part of a launch: the slot is taken over whatever its last flight left running.
    void Launch(const Engine::Transform& place, float shooterDamage, float battleSpeed);

    // The target's position, or false when it is gone from the scene.
    virtual bool TargetPosition(Engine::Vector3& position) const = 0;
    virtual bool TargetIsDead() const = 0;
    virtual void HitTarget(float amount) = 0;
    // Degrees added to the facing angle: the enemies' art points the other way.
    virtual float FacingOffsetDegrees() const { return 0.0f; }

private:
    void StartImpact();

    Engine::AnimationState::EntryPtr impact;
    Engine::Vector3 aimPoint;
    Engine::Vector3 targetDirection;
    float timeScale = 1.0f;
    float damage = 0.0f;
    bool alreadyHit = false;
    bool isFlying = false;
    bool isImpacting = false;
};

}  // namespace Vastholm::Battle
