/*
 * Fills an enemy's level curves by scaling a copy of its source's, so a later change to the source
 * shows only after another SetStats.
 */
#include "game/startup/enemy_stats.h"

#include "engine/log/log.h"

void EnemyStats::SetStats(float hp_coef, float dmg_coef) {
    hitPoints.assign(levelCount, 0.0f);
    damage.assign(levelCount, 0.0f);
    if (source == nullptr || source->hitPoints.size() < levelCount || source->damage.size() < levelCount) {
        Engine::Log::Error("EnemyStats " + name + " has no source curves of " + std::to_string(levelCount) + " levels");
    }
    if (source == nullptr) return;
    // Starts at 1 to leave entry 0 at 0; 20 at coefficient 1.5 gives 30.
    for (std::size_t level = 1; level < static_cast<std::size_t>(levelCount); ++level) {
        if (level < source->hitPoints.size()) hitPoints[level] = source->hitPoints[level] * hp_coef;
        if (level < source->damage.size()) damage[level] = source->damage[level] * dmg_coef;
    }
}
