/*
 * Copies each warrior row's five upgrade durations into the tables that row stands for.
 * UpgradeRows maps a page key to a unit id and its tables, and ProcessData looks up the row there,
 * then the unit, and writes level by level. Entries 0 and 1 are not touched, so the teaching
 * durations stay as they were.
 */
#include "game/startup/parser_upgrade_durations.h"

#include "game/startup/record_lookup.h"

namespace {

using Table = std::vector<float> UnitProgression::*;

// The tables are pointers to members, so the list can be built without a unit and applied to the
// one found later.
struct UpgradeRow {
    const char* key;
    const char* id;
    std::vector<Table> tables;
};

// The list is built once, on the first call, so the pointer to a match stays valid for the whole
// parse.
const std::vector<UpgradeRow>& UpgradeRows() {
    static const std::vector<UpgradeRow> rows = {
        {"knight1", "char_knight", {&UnitProgression::upgradeDurationsFor1Unit}},
        {"knight2", "char_knight", {&UnitProgression::upgradeDurationsFor2Unit, &UnitProgression::upgradeDurationsForNextUnits}},
        {"archer", "char_archer",
         {&UnitProgression::upgradeDurationsFor1Unit, &UnitProgression::upgradeDurationsFor2Unit,
          &UnitProgression::upgradeDurationsForNextUnits}},
        {"wizard", "char_wizard",
         {&UnitProgression::upgradeDurationsFor1Unit, &UnitProgression::upgradeDurationsFor2Unit,
          &UnitProgression::upgradeDurationsForNextUnits}},
    };
    return rows;
}

}  // namespace

void Parser_UpgradeDurations::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    for (int row = 1; row < RowCount(); ++row) {
        if (IsBlankRow(row)) continue;
        const std::string key = Cell(row, 0);
        const UpgradeRow* match = nullptr;
        for (const UpgradeRow& candidate : UpgradeRows()) {
            if (key == candidate.key) match = &candidate;
        }
        UnitProgression* unit = match != nullptr ? FindRecord(allRoles, match->id) : nullptr;
        if (unit == nullptr) {
            ReportUnknownKey(row, 0, key);
            continue;
        }
        for (int level = firstLevel; level <= lastLevel; ++level) {
            // Level 2 is in column 1 and level 6 in column 5.
            const int column = level - firstLevel + 1;
            const float duration = CellTime(row, column);
            // One cell may fill several tables: "knight2" writes each duration for the second
            // knight and for the later ones.
            for (Table table : match->tables) {
                WriteLevel(unit->*table, level, duration, row, column, "the upgrade durations of " + std::string(match->id));
            }
        }
    }
    MarkDone();
}
