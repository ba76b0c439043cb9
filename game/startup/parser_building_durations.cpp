#include "game/startup/parser_building_durations.h"

#include <string>

void Parser_BuildingDurations::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    for (int row = 1; row < RowCount(); ++row) {
        if (IsBlankRow(row)) continue;
        const std::string key = Cell(row, 0);
        std::vector<float> durations{0.0f};
        const int columns = static_cast<int>(Cells(row).size());
        for (int c = 1; c < columns; ++c) {
            std::string cell = Cell(row, c);
            if (cell.find('h') != std::string::npos) {
                durations.push_back(CellTime(row, c));
                continue;
            }
            // Skipped as the page has always been read, but a written time without its hours
            // would shift every later level down by one, so the designer hears of it.
            if (!cell.empty() && cell.back() == '\r') cell.pop_back();
            if (cell.empty() || cell == "-") continue;
            ReportProblem(row, c, '"' + cell + '"', "a time such as 1h 30m 0s; a cell without \"h\" is skipped",
                          "Duration without hours on the " + Name() + ", row " + std::to_string(row) + ", column " +
                              std::to_string(c) + ": " + cell + "; skipped");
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
