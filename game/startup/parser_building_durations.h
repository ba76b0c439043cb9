#pragma once

#include <vector>

#include "game/startup/building_progression.h"
#include "game/startup/google_sheet_parser_with_russian_page.h"

// Build times per building level, one row per building keyed in its first cell (each house has
// its own row). Every cell from column 1 on that holds an "h" is a level's duration, in order; a
// cell without one is no level.
class Parser_BuildingDurations : public GoogleSheetParserWithRussianPage {
public:
    std::vector<BuildingProgression*> allBuildings;

    const char* ParserName() const override { return "Parser_BuildingDurations"; }
    void ProcessData() override;
};
