/*
 * Turns the hero's step into a trigger into a round that the controller prepares, and keeps the
 * count of rounds passed from which the flags, the round data and the reward follow. Setup has to
 * run first, since the entry handlers return early without a controller and an allocator. On entry
 * the order matters: the exit subscriptions are made, the allocator receives the points for that
 * side, and then the controller is called, which draws start and retreat points from the allocator
 * while it prepares.
 */
#include "game/battle/battle_center.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/battle/actors_allocator.h"
#include "game/battle/battle_controller.h"
#include "game/battle/battle_start_trigger.h"
#include "game/startup/all_battles_data.h"

namespace Vastholm::Battle {

namespace {

void SetShown(const Engine::Handle<Engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void BattleCenter::Setup(int newBattleIndex, int newRoundsCount, int newRoundsPassed) {
    allocator = Engine::Handle<ActorsAllocator>(GetScene().FindObjectOfType<ActorsAllocator>(true));
    controller = Engine::Handle<BattleController>(GetScene().FindObjectOfType<BattleController>(true));
    roundsPassed = newRoundsPassed;
    battleIndex = newBattleIndex;
    roundsCount = newRoundsCount;
    SetFlags();
}

// With 3 rounds this is true at 2 passed, so it has to be asked before HandlePlayerWin raises the
// count.
bool BattleCenter::WonLastRound() const { return roundsCount == roundsPassed + 1; }

void BattleCenter::SetFlags() {
    // Flags for the rounds left: small, medium, big; other combinations keep what shows.
    struct Row {
        int count, passed;
        bool small, medium, big;
    };
    static constexpr Row rows[] = {
        {2, 0, true, true, false}, {2, 1, false, true, false}, {3, 0, true, true, true},
        {3, 1, false, true, true}, {3, 2, false, false, true},
    };
    // A battle of one round shows the medium flag alone, whatever the number of rounds passed.
    if (roundsCount == 1) {
        SetShown(smallFlag, false);
        SetShown(mediumFlag, true);
        SetShown(bigFlag, false);
        return;
    }
    // At most one row matches. After one win in a battle of three, row {3, 1} hides the small flag
    // and leaves medium and big; at 3 of 3 no row matches and the flags stay as they were.
    for (const Row& row : rows) {
        if (row.count != roundsCount || row.passed != roundsPassed) continue;
        SetShown(smallFlag, row.small);
        SetShown(mediumFlag, row.medium);
        SetShown(bigFlag, row.big);
    }
}

void BattleCenter::HandlePlayerWin() {
    ++roundsPassed;
    SetFlags();
}

RoundData* BattleCenter::GetRoundData(AllBattlesData& allData) {
    if (battleIndex < 0 || battleIndex >= static_cast<int>(allData.battles.size())) return nullptr;
    std::vector<RoundData>& rounds = allData.battles[static_cast<std::size_t>(battleIndex)].rounds;
    if (rounds.empty()) return nullptr;
    // With 3 rounds and 5 passed the index is 2, the last round. The pointer leads into allData's
    // own vector, so it holds only while that vector is not changed.
    return &rounds[static_cast<std::size_t>(std::clamp(roundsPassed, 0, static_cast<int>(rounds.size()) - 1))];
}

ResourcesAmount BattleCenter::GetCurrentReward(AllBattlesData& allData) {
    // The qualified name skips virtual dispatch: a subclass that overrides GetRoundData alone
    // still gets its reward from the round chosen here.
    const RoundData* round = BattleCenter::GetRoundData(allData);
    return round ? round->reward : ResourcesAmount{};
}

void BattleCenter::OnEnable() {
    // The ids are kept because OnDisable needs them to take the handlers off again.
    if (leftStartTrigger) leftEnter = leftStartTrigger->OnPlayerEnter.Add(this, &BattleCenter::SetupBattleFromLeft);
    if (rightStartTrigger) rightEnter = rightStartTrigger->OnPlayerEnter.Add(this, &BattleCenter::SetupBattleFromRight);
}

void BattleCenter::OnDisable() {
    if (leftStartTrigger) leftStartTrigger->OnPlayerEnter.Remove(leftEnter);
    if (rightStartTrigger) rightStartTrigger->OnPlayerEnter.Remove(rightEnter);
    DisableCancelingBattleOnExitFromCenter();
}

void BattleCenter::SubscribeCancel() {
    // Earlier exit handlers go first, so a repeated entry doesn't leave two on one trigger or lose
    // the id of the older one.
    DisableCancelingBattleOnExitFromCenter();
    if (!controller) return;
    BattleController* target = controller.Get();
    if (leftStartTrigger) leftExit = leftStartTrigger->OnPlayerExit.Add(target, &BattleController::CancelBattle);
    if (rightStartTrigger) rightExit = rightStartTrigger->OnPlayerExit.Add(target, &BattleController::CancelBattle);
}

void BattleCenter::DisableCancelingBattleOnExitFromCenter() {
    if (leftStartTrigger && leftExit) leftStartTrigger->OnPlayerExit.Remove(leftExit);
    if (rightStartTrigger && rightExit) rightStartTrigger->OnPlayerExit.Remove(rightExit);
    // Zero marks "not subscribed", which lets this run twice in a row or before a first entry
    // without effect.
    leftExit = rightExit = 0;
}

void BattleCenter::SetupBattleFromLeft() {
    // Tested before anything is changed, so entering during a round leaves its exit handlers and
    // spawn points alone.
    if (!controller || !allocator || controller->HasCurrentCenter()) return;
    SubscribeCancel();
    allocator->SetupSpawnPoints(Positions(startPointsForLeftMelee), Positions(startPointsForLeftRange),
                                Positions(startPointsForRightMelee), Positions(startPointsForRightRange),
                                Position(spawnPointForRightEnemy), Position(pointForLeftRetreat));
    controller->ComeToBattleFromLeft(*this, battleIndex, roundsPassed);
}

void BattleCenter::SetupBattleFromRight() {
    if (!controller || !allocator || controller->HasCurrentCenter()) return;
    SubscribeCancel();
    // The mirror of the left entry: the entered side's points come first, then the opposite side's
    // with its enemy spawn point, and the retreat point is again on the entered side.
    allocator->SetupSpawnPoints(Positions(startPointsForRightMelee), Positions(startPointsForRightRange),
                                Positions(startPointsForLeftMelee), Positions(startPointsForLeftRange),
                                Position(spawnPointForLeftEnemy), Position(pointForRightRetreat));
    controller->ComeToBattleFromRight(*this, battleIndex, roundsPassed);
}

std::vector<Engine::Vector3> BattleCenter::Positions(const std::vector<Engine::Handle<Engine::Object>>& points) {
    std::vector<Engine::Vector3> positions;
    for (const auto& point : points) {
        // Empty handles are skipped, so the result can be shorter than the list and later points
        // move up.
        if (point) positions.push_back(point->GetTransform().Position());
    }
    return positions;
}

Engine::Vector3 BattleCenter::Position(const Engine::Handle<Engine::Object>& point) {
    return point ? point->GetTransform().Position() : Engine::Vector3{};
}

}  // namespace Vastholm::Battle
