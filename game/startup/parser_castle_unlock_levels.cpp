/*
 * Walks the page from row 2 and carries the last castle level it met down the rows, so that each
 * building level can be stored with the castle level in force. Write takes that value from
 * currentCastleLevel, which ProcessData must therefore update before the row's buildings are
 * written.
 */
#include "game/startup/parser_castle_unlock_levels.h"

#include "engine/log/log.h"
#include "game/startup/record_lookup.h"

void Parser_CastleUnlockLevels::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    currentCastleLevel = 0;
    for (int row = 2; row < RowCount(); ++row) {
        if (IsBlankRow(row)) continue;
        // An empty cell keeps the level from above: a 3 here followed by two rows with this cell
        // empty gives all three rows castle level 3.
        if (!Cell(row, 0).empty()) currentCastleLevel = CellInt(row, 0);
        const int level = CellInt(row, 2);
        const std::string key = Cell(row, 1);
        if (_debug) {
            Engine::Log::Info("currentRow: " + std::to_string(row), &GetObject());
            Engine::Log::Info("castleLevel: " + std::to_string(currentCastleLevel), &GetObject());
        }
        if (!WriteNamedBuildings(allBuildings, key, [&](BuildingProgression& building) { Write(building, level, row); })) {
            ReportUnknownKey(row, 1, key, "Can not find progression with id: " + key);
        }
    }
    MarkDone();
}

void Parser_CastleUnlockLevels::Write(BuildingProgression& building, int level, int row) {
    WriteLevel(building.castleLevel, level, currentCastleLevel, row, 2, "the castle levels of " + building.id);
}
