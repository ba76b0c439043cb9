#include "game/battle/ally_projectile.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/battle/enemy_battle_actor.h"

namespace Vastholm::Battle {

void AllyProjectile::Setup(const Engine::Transform& place, EnemyBattleActor& enemy, float damage, float timeScale) {
    target = Engine::Handle<EnemyBattleActor>(enemy);
    Launch(place, damage, timeScale);
}

bool AllyProjectile::TargetPosition(Engine::Vector3& position) const {
    const EnemyBattleActor* enemy = target.Get();
    if (!enemy) return false;
    position = enemy->GetTransform().Position();
    return true;
}

bool AllyProjectile::TargetIsDead() const {
    // An enemy gone back to its pool (walked off after the round) is as good as dead to a shot.
    const EnemyBattleActor* enemy = target.Get();
    return !enemy || enemy->IsDead() || !enemy->GetObject().ActiveInHierarchy();
}

void AllyProjectile::HitTarget(float amount) {
    if (EnemyBattleActor* enemy = target.Get()) enemy->TakeDamage(amount);
}

}  // namespace Vastholm::Battle
