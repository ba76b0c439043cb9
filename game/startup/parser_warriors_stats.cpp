/*
 * Reads a pair of rows for each of three warrior kinds and hands the start values, upgrade values
 * and cooldown to that kind's stats. ReadKind checks the labels of both rows before it reads their
 * numbers, and the row numbers passed by ProcessData fix the order of kinds on the page.
 */
#include "game/startup/parser_warriors_stats.h"

#include <string>

#include "engine/log/log.h"

namespace {

constexpr int cooldownColumn = 1;
constexpr int startColumn = 3;
constexpr int upgradeColumn = 4;

}  // namespace

void Parser_WarriorsStats::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    ReadKind(knightStats, 1, "knight");
    ReadKind(archerStats, 3, "archer");
    ReadKind(wizardStats, 5, "wizard");
    MarkDone();
}

void Parser_WarriorsStats::ReadKind(WarriorStats* stats, int hitPointsRow, const char* kind) {
    const int damageRow = hitPointsRow + 1;
    CheckRowLabel(hitPointsRow, kind);
    CheckRowLabel(damageRow, kind);
    // These four fields serve one kind at a time, so after a parse they hold the wizard's values.
    hp_start = CellFloat(hitPointsRow, startColumn);
    hp_upgradeValue = CellFloat(hitPointsRow, upgradeColumn);
    dmg_start = CellFloat(damageRow, startColumn);
    dmg_upgradeValue = CellFloat(damageRow, upgradeColumn);
    const float attackCooldown = CellFloat(hitPointsRow, cooldownColumn);
    // Tested only after the cells are read, so a kind without stats still has its rows read, and
    // the kinds after it are handled as usual.
    if (stats == nullptr) {
        Engine::Log::Error(std::string("Parser_WarriorsStats has no stats for the ") + kind, &GetObject());
        return;
    }
    stats->attackCooldown = attackCooldown;
    stats->SetStats(hp_start, hp_upgradeValue, dmg_start, dmg_upgradeValue);
}
