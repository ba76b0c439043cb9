#pragma once

#include <vector>

#include "game/startup/building_progression.h"
#include "game/startup/google_sheet_parser_base.h"

// Building prices: blocks of three rows (gold, wood, rocks) keyed in the gold row's first cell,
// levels from column 2 on. A column whose gold cell is not a whole number is no level. The key
// "build_house" prices both houses.
class Parser_BuildPrices : public GoogleSheetParserBase {
public:
    std::vector<BuildingProgression*> allBuildings;

    const char* ParserName() const override { return "Parser_BuildPrices"; }
    void ProcessData() override;

private:
    std::vector<ResourcesAmount> ReadBlock(int goldRow);
};
