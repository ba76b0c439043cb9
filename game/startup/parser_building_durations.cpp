#include "game/startup/parser_building_durations.h"

void Parser_BuildingDurations::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    for (int row = 1; row < RowCount(); ++row) {
        if (IsBlankRow(row)) continue;
        const std::string key = Cell(row, 0);
        std::vector<float> durations{0.0f};
        const int columns = static_cast<int>(Cells(row).size());
        for (int c = 1; c < columns; ++c) {
            if (Cell(row, c).find('h') != std::string::npos) durations.push_back(CellTime(row, c));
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
