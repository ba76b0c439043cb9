#pragma once

#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/warrior_stats.h"

// The warriors' strength: two rows per kind after the header row, knight rows 1 and 2, archer
// rows 3 and 4, wizard rows 5 and 6:
//   kind, attack cooldown, stat, level 1 value, growth per level
// The first row of a kind is its hit points and carries its attack cooldown, the second its
// damage. Each kind's tables over levels 0 to 100 are built from the two pairs (WarriorStats).
class Parser_WarriorsStats : public GoogleSheetParserBase {
public:
    WarriorStats* knightStats = nullptr;
    WarriorStats* archerStats = nullptr;
    WarriorStats* wizardStats = nullptr;

    const char* ParserName() const override { return "Parser_WarriorsStats"; }
    void ProcessData() override;

private:
    void ReadKind(WarriorStats* stats, int hitPointsRow, const char* kind);

    float hp_start = 0.0f;
    float dmg_start = 0.0f;
    float hp_upgradeValue = 0.0f;
    float dmg_upgradeValue = 0.0f;
};
