#pragma once

#include <vector>

#include "game/startup/google_sheet_parser_with_russian_page.h"
#include "game/startup/unit_progression.h"

// Teaching durations of every trade and the workers' upgrade durations. A row whose cell 2 is "-"
// holds a warrior's teaching duration alone (its upgrades come from the upgrade-durations page,
// which must run after this one); any other row holds a worker's teaching duration followed by
// its upgrade durations.
class Parser_EducationDurations : public GoogleSheetParserWithRussianPage {
public:
    static constexpr int warriorLevels = 7;  // levels 0 to 6

    std::vector<UnitProgression*> allRoles;
    std::vector<float> upgradingDurations;

    const char* ParserName() const override { return "Parser_EducationDurations"; }
    void ProcessData() override;

private:
    void ReadTeachingOnly(int row, const std::string& key);
    void ReadWorker(int row, const std::string& key);
    // Entry 1 (teaching) of a warrior's tables.
    void WriteTeaching(std::vector<float>& table, float duration, int row, const std::string& what);
};
