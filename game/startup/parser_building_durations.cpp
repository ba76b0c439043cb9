#include "game/startup/parser_building_durations.h"

#include <string>
#include <string_view>

#include "game/startup/sheet_cells.h"

void Parser_BuildingDurations::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    for (int row = 1; row < RowCount(); ++row) {
        if (IsBlankRow(row)) continue;
        const std::string key = Cell(row, 0);
        std::vector<float> durations{0.0f};
        const int columns = CellCount(row);
        for (int c = 1; c < columns; ++c) {
            const std::string_view cell = WithoutLineEnd(CellView(row, c));
            if (cell.find('h') != std::string_view::npos) {
                durations.push_back(CellTime(row, c));
                continue;
            }
            // Skipped as the page has always been read, but a written time without its hours
            // would shift every later level down by one, so the designer hears of it.
            if (cell.empty() || cell == "-") continue;
            ReportProblem(row, c, '"' + std::string(cell) + '"', "a time such as 1h 30m 0s; a cell without \"h\" is skipped",
                          "Duration without hours on the " + Name() + ", row " + std::to_string(row) + ", column " +
                              std::to_string(c) + ": " + std::string(cell) + "; skipped");
        }
        bool found = false;
        for (BuildingProgression* building : allBuildings) {
            if (building == nullptr || building->id != key) continue;
            building->SetDurations(durations);
            found = true;
        }
        if (!found) ReportUnknownKey(row, 0, key);
    }
    MarkDone();
}
