#pragma once

#include "game/startup/building_progression.h"
#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/quantity_limitations.h"

// Population limits: a row keyed "build_house" gives the settlers allowed before any house level
// counts and the settlers per house level; one keyed "build_barracks" the same for warriors and
// barrack levels. A later row overrides an earlier one; a missing row gives 0 and 0.
class Parser_QuantityLimitations : public GoogleSheetParserBase {
public:
    BuildingProgression* apartmentProgression = nullptr;
    BuildingProgression* barrackProgression = nullptr;
    QuantityLimitations* dataHolder = nullptr;

    const char* ParserName() const override { return "Parser_QuantityLimitations"; }
    void ProcessData() override;
};
