#include "game/startup/battle_actor_stats.h"

#include "game/startup/balance_lookup.h"

float BattleActorStats::HitPointsAt(int level) const { return ClampedEntry(hitPoints, level, "hitPoints", name); }

float BattleActorStats::DamageAt(int level) const { return ClampedEntry(damage, level, "damage", name); }
