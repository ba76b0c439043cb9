/*
 * Reads building prices in blocks of three rows, gold, wood and rocks, with the building's key in
 * the first cell of the gold row and one level per column from the third on.
 */
#include "game/startup/parser_build_prices.h"

#include "game/startup/record_lookup.h"
#include "game/startup/sheet_numbers.h"

void Parser_BuildPrices::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    // The bound admits whole blocks only: 7 rows give blocks at 1 and 4, the second ending on row
    // 6.
    for (int i = 1; i <= RowCount() - 3; i += 3) {
        const std::string key = Cell(i, 0);
        const std::vector<ResourcesAmount> costs = ReadBlock(i);
        if (!WriteNamedBuildings(allBuildings, key, [&](BuildingProgression& building) { building.SetCosts(costs); })) {
            ReportUnknownKey(i, 0, key);
        }
    }
    MarkDone();
}

std::vector<ResourcesAmount> Parser_BuildPrices::ReadBlock(int goldRow) {
    // Entry 0 is a default amount, so the first price read lands at index 1.
    std::vector<ResourcesAmount> costs{ResourcesAmount{}};
    const int columns = CellCount(goldRow);
    for (int c = 2; c < columns; ++c) {
        // A silent test: "-" and empty cells give no message, they only mark a level that is not there.
        if (!ReadSheetInt(Cell(goldRow, c))) continue;
        costs.push_back({CellAmount(goldRow, c), CellAmount(goldRow + 1, c), CellAmount(goldRow + 2, c), 0});
    }
    return costs;
}
