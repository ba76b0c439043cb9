#pragma once

#include <vector>

#include "game/startup/building_progression.h"
#include "game/startup/google_sheet_parser_base.h"

// The castle level each building level needs. Rows 0 and 1 are headers; from row 2 each row holds
// a castle level (written once, it holds for the rows below until the next one), a building key
// and a level of that building. Runs after the building prices, which reset these requirements.
class Parser_CastleUnlockLevels : public GoogleSheetParserBase {
public:
    std::vector<BuildingProgression*> allBuildings;
    int currentCastleLevel = 0;

    const char* ParserName() const override { return "Parser_CastleUnlockLevels"; }
    void ProcessData() override;

private:
    void Write(BuildingProgression& building, int level, int row);
};
