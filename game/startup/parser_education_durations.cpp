/*
 * Fills the three duration tables of each unit, which serve its first, its second and its later
 * copies. ProcessData first lays out the warriors' tables with zeros, then sends each row to
 * ReadTeachingOnly or ReadWorker. The first writes one entry into the warrior tables its key
 * selects, while the second replaces whole worker tables with a list built from the row. Both
 * translate the page's key into a unit id and report a key they don't know.
 */
#include "game/startup/parser_education_durations.h"

#include "game/startup/record_lookup.h"
#include "game/startup/sheet_cells.h"

void Parser_EducationDurations::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    for (const char* id : {"char_knight", "char_archer", "char_wizard"}) {
        if (UnitProgression* warrior = FindRecord(allRoles, id)) {
            // All three tables get entries 0 to 6, which also clears what an earlier parse left.
            // This has to come before the rows are read, or the teaching durations written there
            // would be wiped.
            warrior->upgradeDurationsFor1Unit.assign(warriorLevels, 0.0f);
            warrior->upgradeDurationsFor2Unit.assign(warriorLevels, 0.0f);
            warrior->upgradeDurationsForNextUnits.assign(warriorLevels, 0.0f);
        }
    }
    for (int row = 1; row < RowCount(); ++row) {
        if (IsBlankRow(row)) continue;
        const std::string key = Cell(row, 0);
        // Cell 2 would hold a worker's first upgrade duration, so a "-" there marks a row with a
        // teaching duration alone.
        if (IsMissingMark(Cell(row, 2))) {
            ReadTeachingOnly(row, key);
        } else {
            ReadWorker(row, key);
        }
    }
    MarkDone();
}

void Parser_EducationDurations::ReadTeachingOnly(int row, const std::string& key) {
    const float duration = CellTime(row, 1);
    // Takes any number of table pointers and writes the same duration through each of them, so one
    // row can serve several copies of a unit.
    const auto write = [&](const char* id, auto... tables) {
        UnitProgression* unit = FindRecord(allRoles, id);
        if (unit == nullptr) {
            ReportUnknownKey(row, 0, key);
            return;
        }
        (WriteTeaching(unit->*tables, duration, row, key), ...);
    };
    using Table = std::vector<float> UnitProgression::*;
    constexpr Table first = &UnitProgression::upgradeDurationsFor1Unit;
    constexpr Table second = &UnitProgression::upgradeDurationsFor2Unit;
    constexpr Table later = &UnitProgression::upgradeDurationsForNextUnits;
    // The first knight is not on the page: its teaching takes no time.
    if (key == "char_knight2") {
        write("char_knight", second);
    } else if (key == "char_knight3") {
        write("char_knight", later);
    } else if (key == "char_archer1") {
        write("char_archer", first);
    } else if (key == "char_archer2") {
        // The page has no row for a third archer, so the second one's duration also covers the
        // later ones.
        write("char_archer", second, later);
    } else if (key == "char_wizard") {
        write("char_wizard", first, second, later);
    } else {
        ReportUnknownKey(row, 0, key);
    }
}

void Parser_EducationDurations::ReadWorker(int row, const std::string& key) {
    // Entry 0 stands for level 0 and puts column 1, the teaching duration, at index 1. The list is
    // started afresh for each row, or it would still hold the previous worker's levels.
    upgradingDurations.assign(1, 0.0f);
    const int columns = CellCount(row);
    for (int c = 1; c < columns; ++c) {
        // A missing mark adds no entry: cells of 1h, 2h and "-" give the entries 0, 1h and 2h.
        if (!IsMissingMark(Cell(row, c))) upgradingDurations.push_back(CellTime(row, c));
    }
    const auto write = [&](const char* id, bool first, bool second, bool later) {
        UnitProgression* unit = FindRecord(allRoles, id);
        if (unit == nullptr) {
            ReportUnknownKey(row, 0, key);
            return;
        }
        // Each assignment copies the list, so the unit's tables stay independent of one another
        // and of the next row.
        if (first) unit->upgradeDurationsFor1Unit = upgradingDurations;
        if (second) unit->upgradeDurationsFor2Unit = upgradingDurations;
        if (later) unit->upgradeDurationsForNextUnits = upgradingDurations;
    };
    if (key == "char_builder" || key == "char_miner") {
        write(key.c_str(), true, true, true);
    } else if (key == "char_logger1") {
        write("char_logger", true, false, false);
    } else if (key == "char_logger2") {
        write("char_logger", false, true, true);
    } else if (key == "char_stonemason1") {
        write("char_stonemason", true, false, false);
    } else if (key == "char_stonemason2") {
        write("char_stonemason", false, true, true);
    } else {
        ReportUnknownKey(row, 0, key);
    }
}

void Parser_EducationDurations::WriteTeaching(std::vector<float>& table, float duration, int row,
                                              const std::string& what) {
    WriteLevel(table, 1, duration, row, 1, "the teaching durations of " + what);
}
