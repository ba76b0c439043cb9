/*
 * Turns each block of three rows into a cost table and gives it to the unit named by the block's
 * key. ProcessData splits the key into the unit's id and a serial number, while ReadBlock builds
 * the table column by column through CellPrice. A key without a final digit or with an unknown id
 * is reported and its block is skipped.
 */
#include "game/startup/parser_education_and_upgrade_prices.h"

#include "engine/log/log.h"
#include "game/startup/record_lookup.h"
#include "game/startup/sheet_cells.h"
#include "game/startup/sheet_numbers.h"

void Parser_EducationAndUpgradePrices::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    // The bound admits complete blocks only: with 7 rows the blocks start at 1 and 4, and with 6
    // rows only the one at 1 is read.
    for (int i = 1; i <= RowCount() - 3; i += 3) {
        std::vector<ResourcesAmount> costs = ReadBlock(i);
        const std::string key = Cell(i, 0);
        // An empty key has no last character to read, so it gets a zero character, which fails the
        // digit test below.
        const char last = key.empty() ? '\0' : key.back();
        if (last < '0' || last > '9') {
            ReportProblem(i, 0, '"' + key + '"', "a trade's key ending in 1, 2 or 3",
                          "The key " + key + " on the " + Name() + ", row " + std::to_string(i) +
                              " names no unit serial number; row skipped");
            continue;
        }
        // "char_knight2" gives serial number 2 and the id "char_knight". Only one digit is taken
        // off, so "char_knight12" would look for "char_knight1".
        const int serialNumber = last - '0';
        const std::string id = key.substr(0, key.size() - 1);
        if (_debug) {
            Engine::Log::Info("serialNumber = " + std::to_string(serialNumber), &GetObject());
            Engine::Log::Info("Unit id = " + id, &GetObject());
        }
        UnitProgression* unit = FindRecord(allRoles, id);
        if (unit == nullptr) {
            ReportUnknownKey(i, 0, key);
            continue;
        }
        if (serialNumber < 1 || serialNumber > 3) {
            ReportProblem(i, 0, '"' + key + '"', "a serial number of 1, 2 or 3",
                          "The serial number " + std::to_string(serialNumber) + " of " + key + " on the " + Name() +
                              ", row " + std::to_string(i) + " prices no unit");
        }
        unit->SetCosts(std::move(costs), serialNumber);
    }
    MarkDone();
}

int Parser_EducationAndUpgradePrices::CellPrice(int row, int column) {
    return IsMissingMark(Cell(row, column)) ? 0 : CellAmount(row, column);
}

std::vector<ResourcesAmount> Parser_EducationAndUpgradePrices::ReadBlock(int goldRow) {
    // Entry 0 is a zero cost that holds the place of level 0, so the first price column lands at
    // index 1.
    std::vector<ResourcesAmount> costs{ResourcesAmount{}};
    const int columns = CellCount(goldRow);
    for (int c = 2; c < columns; ++c) {
        // A silent test, as for buildings; a "-" counts, as the 0 it stands for.
        const std::string gold = Cell(goldRow, c);
        // A skipped column leaves no gap: gold cells 10, "x" and 30 in columns 2 to 4 become
        // entries 1 and 2, so 30 prices level 2.
        if (!IsMissingMark(gold) && !ReadSheetInt(gold)) continue;
        costs.push_back({CellPrice(goldRow, c), CellPrice(goldRow + 1, c), CellPrice(goldRow + 2, c), 0});
    }
    return costs;
}
