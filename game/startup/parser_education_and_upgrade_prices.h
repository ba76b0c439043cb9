#pragma once

#include <vector>

#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/unit_progression.h"

// Teaching (level 1) and upgrade prices of every trade, in blocks of three rows (gold, wood,
// rocks) like the building prices. A "-" is a free level here: it reads as 0 before anything else.
// The key is the trade's id followed by the serial number of the unit it prices, 1, 2 or 3
// ("char_knight2": the second knight).
class Parser_EducationAndUpgradePrices : public GoogleSheetParserBase {
public:
    std::vector<UnitProgression*> allRoles;

    const char* ParserName() const override { return "Parser_EducationAndUpgradePrices"; }
    void ProcessData() override;

private:
    // A price cell, "-" reading as 0.
    int CellPrice(int row, int column);
    std::vector<ResourcesAmount> ReadBlock(int goldRow);
};
