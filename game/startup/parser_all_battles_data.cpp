/*
 * Turns the rows of the battle page into battles, each a list of rounds. ProcessData walks the
 * rows once, ReadRound reads one of them, and CloseCurrentBattle moves the rounds gathered so far
 * into the list whenever the battle number changes and once more after the last row. The result is
 * built aside and replaces the holder's battles only when it has at least one entry.
 */
#include "game/startup/parser_all_battles_data.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "game/startup/battle_actor_stats.h"

namespace {

enum Column : int {
    battleColumn = 0,
    enemyLevelColumn = 2,
    meleeColumn = 3,
    shooterColumn = 4,
    magicColumn = 5,
    bossColumn = 6,
    damageCoefColumn = 7,
    hitPointsCoefColumn = 8,
    goldColumn = 9,
    woodColumn = 10,
    rocksColumn = 11,
    gemsColumn = 12,
};

constexpr int firstEnemyLevel = 1;
constexpr int lastEnemyLevel = BattleActorStats::levelCount - 1;

}  // namespace

void Parser_AllBattlesData::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    // A parser can run again for a later page, so rounds and indices of the previous run are
    // dropped first.
    allBattlesDataList.clear();
    currentRoundsData.clear();
    currentBattleData = {};
    currentBattleIndex = -1;
    parsedBattleIndex = -1;
    hasCurrentBattle = false;

    for (int row = 1; row < RowCount(); ++row) {
        if (IsBlankRow(row)) continue;
        if (!Cell(row, battleColumn).empty()) parsedBattleIndex = CellInt(row, battleColumn);
        // The flag matters on the first round: with an empty number cell both indices are still
        // -1, and comparing them alone would open no battle. Number cells 1, empty, 2, 1 give
        // three battles of 2, 1 and 1 rounds.
        if (!hasCurrentBattle || parsedBattleIndex != currentBattleIndex) {
            CloseCurrentBattle();
            hasCurrentBattle = true;
            currentBattleIndex = parsedBattleIndex;
        }
        currentRoundsData.push_back(ReadRound(row));
    }
    // The loop closes a battle only when the next one starts, so the last is closed here; without
    // any round this does nothing.
    CloseCurrentBattle();

    if (dataHolder == nullptr) {
        Engine::Log::Error("Parser_AllBattlesData has no AllBattlesData", &GetObject());
    } else if (allBattlesDataList.empty()) {
        ReportProblem(1, 0, "no round row", "at least one round",
                      "The " + Name() + " holds no round; the battles keep their values");
    } else {
        dataHolder->battles = std::move(allBattlesDataList);
    }
    allBattlesDataList.clear();
    MarkDone();
}

RoundData Parser_AllBattlesData::ReadRound(int row) {
    RoundData round;
    round.enemyLevel = CellInt(row, enemyLevelColumn);
    if (round.enemyLevel < firstEnemyLevel || round.enemyLevel > lastEnemyLevel) {
        // A level that does not read comes back from CellInt as 0, so it is listed here as well
        // and ends up as 1.
        const int inside = std::clamp(round.enemyLevel, firstEnemyLevel, lastEnemyLevel);
        ReportProblem(row, enemyLevelColumn, "level " + std::to_string(round.enemyLevel),
                      "a level from " + std::to_string(firstEnemyLevel) + " to " + std::to_string(lastEnemyLevel),
                      "Enemy level " + std::to_string(round.enemyLevel) + " on the " + Name() + ", row " +
                          std::to_string(row) + " is outside the stat tables; " + std::to_string(inside) + " is used");
        round.enemyLevel = inside;
    }
    round.meleeCount = CellAmount(row, meleeColumn);
    round.shooterCount = CellAmount(row, shooterColumn);
    round.magicCount = CellAmount(row, magicColumn);
    round.bossCount = CellAmount(row, bossColumn);
    round.DMGCoef = CellFloat(row, damageCoefColumn);
    round.HPCoef = CellFloat(row, hitPointsCoefColumn);
    round.reward.gold = CellAmount(row, goldColumn);
    round.reward.wood = CellAmount(row, woodColumn);
    round.reward.rocks = CellAmount(row, rocksColumn);
    round.reward.gems = CellAmount(row, gemsColumn);
    return round;
}

void Parser_AllBattlesData::CloseCurrentBattle() {
    if (!hasCurrentBattle) return;
    currentBattleData.rounds = std::move(currentRoundsData);
    allBattlesDataList.push_back(std::move(currentBattleData));
    // Both members were moved from, so they are reset to a known empty state before the next
    // battle fills them.
    currentBattleData = {};
    currentRoundsData.clear();
    hasCurrentBattle = false;
}
