/*
 * Builds the per-level tables of hit points and damage, both with an increment that grows by
 * level.
 */
#include "game/startup/warrior_stats.h"

namespace {

std::vector<float> Curve(float start, float upgradeValue) {
    std::vector<float> table(BattleActorStats::levelCount, 0.0f);
    table[1] = start;
    for (std::size_t level = 2; level < table.size(); ++level) {
        // With start 10 and upgrade value 2, levels 1 to 4 hold 10, 12, 16 and 22.
        table[level] = table[level - 1] + static_cast<float>(level - 1) * upgradeValue;
    }
    return table;
}

}  // namespace

void WarriorStats::SetStats(float hitPointsStart, float hitPointsUpgradeValue, float damageStart,
                            float damageUpgradeValue) {
    hitPoints = Curve(hitPointsStart, hitPointsUpgradeValue);
    damage = Curve(damageStart, damageUpgradeValue);
}
