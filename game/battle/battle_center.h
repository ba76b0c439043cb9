#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/common/resources_amount.h"

struct AllBattlesData;
struct RoundData;
namespace Engine {
class Object;
}

namespace Vastholm::Battle {

class ActorsAllocator;
class BattleController;
class BattleStartTrigger;

// One battle place. The hero stepping into its left or right trigger starts a round from that
// side; stepping out of either before the fight cancels it. Its flags show the rounds left.
class BattleCenter : public Engine::Component {
public:
    // Set in the template.
    Engine::Handle<BattleStartTrigger> leftStartTrigger;
    Engine::Handle<BattleStartTrigger> rightStartTrigger;
    std::vector<Engine::Handle<Engine::Object>> startPointsForLeftMelee;
    std::vector<Engine::Handle<Engine::Object>> startPointsForLeftRange;
    std::vector<Engine::Handle<Engine::Object>> startPointsForRightMelee;
    std::vector<Engine::Handle<Engine::Object>> startPointsForRightRange;
    Engine::Handle<Engine::Object> spawnPointForLeftEnemy;
    Engine::Handle<Engine::Object> spawnPointForRightEnemy;
    Engine::Handle<Engine::Object> pointForLeftRetreat;
    Engine::Handle<Engine::Object> pointForRightRetreat;
    Engine::Handle<Engine::Object> smallFlag;
    Engine::Handle<Engine::Object> mediumFlag;
    Engine::Handle<Engine::Object> bigFlag;

    // Finds the allocator and the controller; stores the battle's figures and sets the flags.
    void Setup(int newBattleIndex, int newRoundsCount, int newRoundsPassed);

    // True when the round about to be counted (the one just won) is the battle's last.
    virtual bool WonLastRound() const;
    virtual void SetFlags();
    virtual void HandlePlayerWin();
    // The round of this battle the place stands at, clamped to the battle's rounds; none when the
    // battle has no rounds.
    virtual RoundData* GetRoundData(AllBattlesData& allData);
    virtual ResourcesAmount GetCurrentReward(AllBattlesData& allData);

    // The hero entered the left / right trigger.
    void SetupBattleFromLeft();
    void SetupBattleFromRight();
    // Leaving the place no longer cancels the round (the fight started, or it was cancelled).
    void DisableCancelingBattleOnExitFromCenter();

    int RoundsPassed() const { return roundsPassed; }
    int BattleIndex() const { return battleIndex; }
    int RoundsCount() const { return roundsCount; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    int roundsPassed = 0;
    int battleIndex = 0;
    int roundsCount = 0;

private:
    void SubscribeCancel();
    static std::vector<Engine::Vector3> Positions(const std::vector<Engine::Handle<Engine::Object>>& points);
    static Engine::Vector3 Position(const Engine::Handle<Engine::Object>& point);

    Engine::Handle<ActorsAllocator> allocator;
    Engine::Handle<BattleController> controller;
    Engine::SubscriptionId leftEnter = 0;
    Engine::SubscriptionId rightEnter = 0;
    Engine::SubscriptionId leftExit = 0;
    Engine::SubscriptionId rightExit = 0;
};

}  // namespace Vastholm::Battle
