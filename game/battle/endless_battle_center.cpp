/*
 * Serves the one round that the endless place replays, scaled by the roundsPassed count and looked
 * up by the battleIndex its base class keeps.
 */
#include "game/battle/endless_battle_center.h"

#include "engine/core/object.h"
#include "game/startup/all_battles_data.h"

namespace Vastholm::Battle {

void EndlessBattleCenter::SetFlags() {
    if (smallFlag) smallFlag->SetActive(false);
    if (mediumFlag) mediumFlag->SetActive(true);
    if (bigFlag) bigFlag->SetActive(false);
}

RoundData* EndlessBattleCenter::GetRoundData(AllBattlesData& allData) {
    if (battleIndex < 0 || battleIndex >= static_cast<int>(allData.battles.size())) return nullptr;
    std::vector<RoundData>& rounds = allData.battles[static_cast<std::size_t>(battleIndex)].rounds;
    if (rounds.empty()) return nullptr;
    RoundData& round = rounds.front();
    // The sum is written back into allData, so each call builds on the last: from 1.0, calls with
    // roundsPassed 0, 1 and 2 leave 1.0, 1.5 and 2.5.
    round.HPCoef += static_cast<float>(roundsPassed) * HP_COEF_INCRIMENT;
    round.DMGCoef += static_cast<float>(roundsPassed) * DMG_COEF_INCRIMENT;
    return &round;
}

ResourcesAmount EndlessBattleCenter::GetCurrentReward(AllBattlesData& allData) {
    if (battleIndex < 0 || battleIndex >= static_cast<int>(allData.battles.size())) return {};
    const std::vector<RoundData>& rounds = allData.battles[static_cast<std::size_t>(battleIndex)].rounds;
    return rounds.empty() ? ResourcesAmount{} : rounds.front().reward;
}

}  // namespace Vastholm::Battle
