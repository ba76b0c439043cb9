/*
 * Reads a pair of rows for each of four enemy kinds and hands the cooldown and the two
 * coefficients to that kind's stats. ReadKind is given the hit points row and takes the damage
 * from the row below.
 */
#include "game/startup/parser_enemy_stats.h"

#include <string>

#include "engine/log/log.h"

namespace {

constexpr int cooldownColumn = 1;
constexpr int coefColumn = 4;

}  // namespace

void Parser_EnemyStats::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    ReadKind(meleeStats, 1, "melee");
    ReadKind(shooterStats, 3, "shooter");
    ReadKind(magicStats, 5, "magic");
    ReadKind(bossStats, 7, "boss");
    MarkDone();
}

void Parser_EnemyStats::ReadKind(EnemyStats* stats, int hitPointsRow, const char* kind) {
    CheckRowLabel(hitPointsRow, kind);
    CheckRowLabel(hitPointsRow + 1, kind);
    // Both fields are overwritten for each kind, so after a parse they hold the boss's
    // coefficients.
    hp_coef = CellFloat(hitPointsRow, coefColumn);
    dmg_coef = CellFloat(hitPointsRow + 1, coefColumn);
    const float attackCooldown = CellFloat(hitPointsRow, cooldownColumn);
    if (stats == nullptr) {
        Engine::Log::Error(std::string("Parser_EnemyStats has no stats for the ") + kind, &GetObject());
        return;
    }
    stats->attackCooldown = attackCooldown;
    stats->SetStats(hp_coef, dmg_coef);
}
