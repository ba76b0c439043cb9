#pragma once

#include "game/startup/battle_actor_stats.h"

class WarriorStats : public BattleActorStats {
public:
    // Entry 0 is 0, entry 1 the start value, entry L adds (L − 1) × the upgrade value to entry L − 1.
    void SetStats(float hitPointsStart, float hitPointsUpgradeValue, float damageStart, float damageUpgradeValue);
};
