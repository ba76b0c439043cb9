#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace Vastholm::Battle {

class BattleCenter;

// The two places of one battle; a round won at either counts for both.
class CentersPair : public Engine::Component {
public:
    // Set in the template.
    Engine::Handle<BattleCenter> leftCenter;
    Engine::Handle<BattleCenter> rightCenter;

    void Setup(int battleIndex, int roundsCount, int roundsPassed);
    void HandlePlayerWin();
    void EnableCenters() { SetCentersActive(true); }
    void DisableCenters() { SetCentersActive(false); }
    void SetPositionsOfCenters(Engine::Vector3 forLeft, Engine::Vector3 forRight);

private:
    void SetCentersActive(bool active);
};

}  // namespace Vastholm::Battle
