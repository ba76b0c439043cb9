#include "game/battle/enemy_projectile.h"

#include "engine/core/transform.h"
#include "game/battle/battle_activity.h"

namespace Vastholm::Battle {

void EnemyProjectile::Setup(const Engine::Transform& place, BattleActivity& warrior, float damage, float timeScale) {
    target = Engine::Handle<BattleActivity>(warrior);
    Launch(place, damage, timeScale);
}

bool EnemyProjectile::TargetPosition(Engine::Vector3& position) const {
    const BattleActivity* warrior = target.Get();
    if (!warrior) return false;
    position = warrior->GetTransform().Position();
    return true;
}

bool EnemyProjectile::TargetIsDead() const {
    // A warrior already off the field (gone home) is out of the fight for a shot too.
    const BattleActivity* warrior = target.Get();
    return !warrior || warrior->IsDead() || !warrior->IsInBattle();
}

void EnemyProjectile::HitTarget(float amount) {
    if (BattleActivity* warrior = target.Get()) warrior->TakeDamage(amount);
}

}  // namespace Vastholm::Battle
