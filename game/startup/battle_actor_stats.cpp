/*
 * Looks up a fighter's strength by level, keeping the level inside the tables.
 */
#include "game/startup/battle_actor_stats.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/startup/balance_lookup.h"

float BattleActorStats::HitPointsAt(int level) const { return ClampedEntry(hitPoints, level, "hitPoints", name); }

float BattleActorStats::DamageAt(int level) const { return ClampedEntry(damage, level, "damage", name); }

int BattleActorStats::ClampLevel(int level) const {
    // The shorter table sets the limit: with 101 hit point entries and 90 damage entries, level 95
    // becomes 89.
    const int last = static_cast<int>(std::min(hitPoints.size(), damage.size())) - 1;
    // An empty table has no last entry; returning here also keeps std::clamp from getting an upper
    // bound below 0.
    if (last < 0) return 0;
    const int clamped = std::clamp(level, 0, last);
    if (clamped != level && !levelClampLogged) {
        levelClampLogged = true;
        Engine::Log::Error("Level " + std::to_string(level) + " is outside the tables of " + name + "; level " +
                           std::to_string(clamped) + " is taken");
    }
    return clamped;
}
