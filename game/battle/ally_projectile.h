#pragma once

#include "engine/core/handle.h"
#include "game/battle/homing_projectile.h"

namespace Vastholm::Battle {

class EnemyBattleActor;

// A warrior's arrow or fireball, flying at an enemy.
class AllyProjectile : public HomingProjectile {
public:
    // Called by the spawner on the slot it hands out.
    void Setup(const Engine::Transform& place, EnemyBattleActor& target, float damage, float timeScale);
    EnemyBattleActor* GetTarget() const { return target.Get(); }

protected:
    bool TargetPosition(Engine::Vector3& position) const override;
    bool TargetIsDead() const override;
    void HitTarget(float amount) override;

private:
    Engine::Handle<EnemyBattleActor> target;
};

}  // namespace Vastholm::Battle
