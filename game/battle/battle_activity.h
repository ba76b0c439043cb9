#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/units/unit_activity.h"

namespace Vastholm::Battle {

class BattleController;
class HealthBar;

// A warrior's activity while it fights a battle round: it walks to its start point and waits for
// the fight, then strikes the closest enemy within reach; sent back, it walks to the retreat point
// at the speed that brings it there at its target time, and then goes home. A warrior whose health
// runs out leaves the round and walks home instead of dying.
class BattleActivity : public UnitActivity {
public:
    // A warrior this close to its start point (over x and y) stands ready.
    static constexpr float readyDistance = 0.01f;

    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    void DoActivity() override;

    // Takes the warrior's figures for its role and level and aims it at its start point.
    void PrepareForBattle(Engine::Vector3 startPosition, Engine::Vector3 retreatPosition, int indexInLayer);
    bool ReadyToBattle() const;
    // Walks to the retreat point so as to arrive after targetTime seconds at battle speed 1; a
    // warrior already there arrives at once.
    void StartRetreat(float targetTime);
    // Leaves the battle and starts walking home.
    void ReturnFromBattle();
    void UnsubscribeBattleEvents() { isRetreating = false; }
    float GetDistanceToRetreatPosition() const;
    void SetTimeScale(float value) { timeScale = value; }
    // A hit from an enemy; at 0 the warrior leaves the round and walks home.
    void TakeDamage(float amount);
    // Called by the unit when it leaves the activity.
    void HandleUnitExitBattleActivity();

    // The small bar over the warrior; set where the unit is assembled.
    Engine::Handle<HealthBar> healthBar;
    bool isWaitingForStart = true;
    float horizontalSpeed = 2.0f;
    float cachedMaxHealth = 0.0f;
    float currentHealth = 0.0f;
    float damage = 0.0f;

    float GetRetreatSpeed() const { return retreatSpeed; }
    float GetTimeScale() const { return timeScale; }
    int GetIndexInLayer() const { return indexInLayer; }
    bool IsRetreating() const { return isRetreating; }

private:
    void MoveTo(Engine::Vector3 target, float speed);
    void Fight();

    Engine::Handle<BattleController> controller;
    Engine::Vector3 startPosition;
    Engine::Vector3 retreatPosition;
    int indexInLayer = 0;
    float attackRange = 1.0f;
    float attackCooldown = 1.0f;
    float cooldownLeft = 0.0f;
    float retreatSpeed = 2.0f;
    float timeScale = 1.0f;
    bool isRetreating = false;
};

}  // namespace Vastholm::Battle
