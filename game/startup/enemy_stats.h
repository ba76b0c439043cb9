#pragma once

#include "game/common/enemy_role.h"
#include "game/startup/battle_actor_stats.h"

// An enemy kind's strength: the curves of its `source` scaled by two coefficients.
class EnemyStats : public BattleActorStats {
public:
    const BattleActorStats* source = nullptr;
    EnemyRole role = EnemyRole::Melee;

    // Entry 0 is 0; entry L is the source's entry L times the coefficient. A missing or short
    // source is logged and its missing entries count 0.
    void SetStats(float hp_coef, float dmg_coef);
};
