#pragma once

#include <vector>

#include "game/startup/economy_settings.h"
#include "game/startup/google_sheet_parser_base.h"

// The wallet's limits per storage level: after a header row, one block of three rows (gold, wood,
// rocks) per level from level 0 on, the limit in column 2.
class Parser_StorageCapacity : public GoogleSheetParserBase {
public:
    StorageSettings* storage = nullptr;
    std::vector<ResourcesAmount> result;

    const char* ParserName() const override { return "Parser_StorageCapacity"; }
    void ProcessData() override;
};
