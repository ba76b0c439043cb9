#pragma once

#include "game/battle/battle_center.h"

namespace Vastholm::Battle {

// The last battle's place: it never reports a last round, and every visit makes its one round
// harder.
class EndlessBattleCenter : public BattleCenter {
public:
    static constexpr float HP_COEF_INCRIMENT = 0.5f;
    static constexpr float DMG_COEF_INCRIMENT = 0.5f;

    bool WonLastRound() const override { return false; }
    void SetFlags() override;
    void HandlePlayerWin() override { ++roundsPassed; }
    // The battle's first round, its coefficients raised by roundsPassed times the increments on
    // top of earlier visits: the stated rising difficulty, undone only by parsing the page anew.
    RoundData* GetRoundData(AllBattlesData& allData) override;
    ResourcesAmount GetCurrentReward(AllBattlesData& allData) override;
};

}  // namespace Vastholm::Battle
