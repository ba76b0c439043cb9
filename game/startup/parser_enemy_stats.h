#pragma once

#include "game/startup/enemy_stats.h"
#include "game/startup/google_sheet_parser_base.h"

// The enemies' strength: two rows per kind after the header row, melee rows 1 and 2, shooter
// rows 3 and 4, magic rows 5 and 6, boss rows 7 and 8:
//   kind, attack cooldown, stat, base curve (a note), coefficient
// The first row of a kind scales the hit points of its source curve and carries its attack
// cooldown, the second scales the damage. The source curves belong to the warrior records, so the
// warriors' page must be parsed first.
class Parser_EnemyStats : public GoogleSheetParserBase {
public:
    EnemyStats* meleeStats = nullptr;
    EnemyStats* shooterStats = nullptr;
    EnemyStats* magicStats = nullptr;
    EnemyStats* bossStats = nullptr;

    const char* ParserName() const override { return "Parser_EnemyStats"; }
    void ProcessData() override;

private:
    void ReadKind(EnemyStats* stats, int hitPointsRow, const char* kind);

    float hp_coef = 0.0f;
    float dmg_coef = 0.0f;
};
