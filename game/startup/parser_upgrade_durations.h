#pragma once

#include <vector>

#include "game/startup/google_sheet_parser_with_russian_page.h"
#include "game/startup/unit_progression.h"

// The warriors' upgrade durations, levels 2 to 6 in cells 1 to 5 of a row keyed "knight1" (the
// first knight), "knight2" (every later knight), "archer" or "wizard". Runs after the education
// durations, which lay out the warriors' tables.
class Parser_UpgradeDurations : public GoogleSheetParserWithRussianPage {
public:
    static constexpr int firstLevel = 2;
    static constexpr int lastLevel = 6;

    std::vector<UnitProgression*> allRoles;

    const char* ParserName() const override { return "Parser_UpgradeDurations"; }
    void ProcessData() override;
};
