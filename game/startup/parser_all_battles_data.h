#pragma once

#include <vector>

#include "game/startup/all_battles_data.h"
#include "game/startup/google_sheet_parser_base.h"

namespace Vastholm::Battle {
class BattleController;
}

// The battles and their rounds, one row per round after the header row:
//   battle, round, enemy level, melee, shooters, magic, bosses, damage coef, hit point coef,
//   gold, wood, rocks, gems
// The battle number is written on the first row of its rounds; an empty cell keeps the number of
// the row above, and any change of number starts the next battle (a number that comes back later
// starts another one). The round cell is the designer's label and is not read. Blank rows are
// skipped; counts and rewards below 0 are refused, an enemy level outside the stat tables is
// brought inside them. A page without a single round leaves the battles as they were.
class Parser_AllBattlesData : public GoogleSheetParserBase {
public:
    Vastholm::Battle::BattleController* controller = nullptr;  // not used by the parsing
    AllBattlesData* dataHolder = nullptr;

    const char* ParserName() const override { return "Parser_AllBattlesData"; }
    void ProcessData() override;

private:
    RoundData ReadRound(int row);
    void CloseCurrentBattle();

    std::vector<BattleData> allBattlesDataList;
    int currentBattleIndex = -1;
    int parsedBattleIndex = -1;
    BattleData currentBattleData;
    std::vector<RoundData> currentRoundsData;
    bool hasCurrentBattle = false;
};
