#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/figure/animation_state.h"

namespace Engine {
class Figure;
class Transform;
}  // namespace Engine

// A harmless training arrow or fireball: shot by a warrior at the training ground, it flies
// straight at a fixed point at its own speed (the battle speed does not touch it), plays its impact
// there and goes back to its pool. It deals no damage.
class FakeAllyProjectile : public Engine::Component {
public:
    // Scene values (the template).
    Engine::Handle<Engine::Figure> animator;
    float speed = 9.0f;
    float hitDistance = 0.25f;

    // Called by the spawner on the slot it hands out: starts at `place` (position and rotation)
    // and flies at `target`.
    void Setup(const Engine::Transform& place, Engine::Vector3 target);

    Engine::Vector3 GetTarget() const { return target; }
    bool AlreadyHit() const { return alreadyHit; }
    bool IsImpactPlaying() const { return isImpacting; }

    void Update() override;
    void OnDisable() override;

private:
    Engine::AnimationState::EntryPtr impact;
    Engine::Vector3 target;
    Engine::Vector3 targetDirection;
    bool alreadyHit = false;
    bool isImpacting = false;
};
