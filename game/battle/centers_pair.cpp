/*
 * Passes each call on to the left and right places of a pair, so both hold the same battle and
 * round progress. A side that is not set is skipped and the other still gets the call.
 */
#include "game/battle/centers_pair.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/battle/battle_center.h"

namespace Vastholm::Battle {

void CentersPair::Setup(int battleIndex, int roundsCount, int roundsPassed) {
    if (leftCenter) leftCenter->Setup(battleIndex, roundsCount, roundsPassed);
    if (rightCenter) rightCenter->Setup(battleIndex, roundsCount, roundsPassed);
}

void CentersPair::HandlePlayerWin() {
    if (leftCenter) leftCenter->HandlePlayerWin();
    if (rightCenter) rightCenter->HandlePlayerWin();
}

void CentersPair::SetPositionsOfCenters(Engine::Vector3 forLeft, Engine::Vector3 forRight) {
    if (leftCenter) leftCenter->GetTransform().SetPosition(forLeft);
    if (rightCenter) rightCenter->GetTransform().SetPosition(forRight);
}

// Switches the two places' objects and leaves the pair's own object as it is.
void CentersPair::SetCentersActive(bool active) {
    if (leftCenter) leftCenter->GetObject().SetActive(active);
    if (rightCenter) rightCenter->GetObject().SetActive(active);
}

}  // namespace Vastholm::Battle
