/*
 * Plain value types that nest battles, their rounds, and for each round the enemy counts, level,
 * coefficients and reward.
 */
#pragma once

#include <vector>

#include "game/common/resources_amount.h"

struct RoundData {
    int enemyLevel = 1;
    int meleeCount = 0;
    int shooterCount = 0;
    int magicCount = 0;
    int bossCount = 0;
    float DMGCoef = 1.0f;
    float HPCoef = 1.0f;
    ResourcesAmount reward;
};

struct BattleData {
    std::vector<RoundData> rounds;
};

// Every battle in the order it is fought.
struct AllBattlesData {
    std::vector<BattleData> battles;
};
