#pragma once

#include <vector>

#include "game/startup/cook_progression.h"
#include "game/startup/google_sheet_parser_base.h"

// Meal prices: after a header row, one block of three rows (gold, wood, rocks) per meal, the price
// in column 2. Meal 0 is free: the table starts with an all-zero entry.
class Parser_CookPrices : public GoogleSheetParserBase {
public:
    CookProgression* dataHolder = nullptr;
    std::vector<ResourcesAmount> costs;

    const char* ParserName() const override { return "Parser_CookPrices"; }
    void ProcessData() override;
};
