#pragma once

#include "engine/core/handle.h"
#include "game/battle/homing_projectile.h"

namespace Vastholm::Battle {

class BattleActivity;

// An enemy's arrow or fireball, flying at a warrior. Its art points the other way, so it turns
// half a turn more.
class EnemyProjectile : public HomingProjectile {
public:
    static constexpr float artTurnDegrees = 180.0f;

    // Called by the spawner on the slot it hands out.
    void Setup(const Engine::Transform& place, BattleActivity& target, float damage, float timeScale);
    BattleActivity* GetTarget() const { return target.Get(); }

protected:
    bool TargetPosition(Engine::Vector3& position) const override;
    bool TargetIsDead() const override;
    void HitTarget(float amount) override;
    float FacingOffsetDegrees() const override { return artTurnDegrees; }

private:
    Engine::Handle<BattleActivity> target;
};

}  // namespace Vastholm::Battle
