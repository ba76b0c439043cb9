#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/battle/attack_state.h"
#include "game/units/unit_activity.h"

namespace Engine {
class AnimationState;
class Object;
class TrackEntry;
struct AnimationEvent;
}  // namespace Engine

namespace Vastholm::Battle {

class BattleController;
class EnemyBattleActor;
class HealthBar;
class ProjectilesSpawner;

// A warrior's activity while it fights a round: it walks to its start point and waits for the
// fight, then picks the closest enemy, closes in on it and strikes or shoots in the rhythm of one
// attack animation and a cooldown; the blows are the animation's "attack" (melee damage, any
// role) and "shoot" (an archer's arrow, a wizard's fireball) events. Every round starts at full
// health from the stats of the warrior's level. A warrior never dies: at 0 health it falls for the
// battle only, leaves the fighters and walks back to the retreat point at its normal speed, and
// from there goes home. After the round the survivors leave the same way, timed by the controller.
class BattleActivity : public UnitActivity {
public:
    // A warrior this close to its start point (over x and y) stands ready.
    static constexpr float readyDistance = 0.01f;
    inline static const std::string attackEventName = "attack";
    inline static const std::string shootEventName = "shoot";

    // Scene values (the unit template).
    Engine::Handle<Engine::Object> arrowInitialPosition;
    Engine::Handle<Engine::Object> fireballInitialPosition;
    Engine::Handle<HealthBar> healthBar;
    float horizontalSpeed = 2.0f;
    float verticalSpeed = 1.0f;

    // Raised when the warrior falls, after it left the controller's list.
    Engine::Event<> OnActorDeath;

    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    void DoActivity() override;

    // Takes the stats of the warrior's role and level at full health, shows its bar and listens
    // to its role body's strike events; it will walk to `startPosition`.
    void PrepareForBattle(Engine::Vector3 startPosition, Engine::Vector3 retreatPosition, int indexInLayer);
    bool ReadyToBattle() const;
    void StartFight() { isWaitingForStart = false; }
    // Walks to the retreat point so as to arrive after targetTime seconds at battle speed 1; a
    // warrior already there goes home at once.
    void StartRetreat(float targetTime);
    // Leaves the battle and starts walking home.
    void ReturnFromBattle();
    // Drops the handlers on the target's death and on the body's strike events.
    void UnsubscribeBattleEvents();
    float GetDistanceToRetreatPosition() const;
    float GetTimeToReachRetreatPos() const;
    void SetTimeScale(float newTimeScale);
    // An enemy's blow or projectile: the bar and the side's bar follow; at 0 the warrior falls.
    void TakeDamage(float amount);
    bool IsDead() const { return currentHealth <= 0.0f; }
    // Whether the unit runs this activity now (it has not gone home).
    bool IsInBattle() const;
    // Called by the unit when it leaves the activity.
    void HandleUnitExitBattleActivity();

    // Subscribed to the role body's animation events.
    void HandleAttackEvent(Engine::TrackEntry& trackEntry, const Engine::AnimationEvent& e);
    void HandleShootEvent(Engine::TrackEntry& trackEntry, const Engine::AnimationEvent& e);
    // Subscribed to the target enemy's OnActorDeath.
    void HandleEnemyDeath();

    bool isWaitingForStart = true;
    float cachedMaxHealth = 0.0f;
    float currentHealth = 0.0f;

    float GetMaxHealth() const { return cachedMaxHealth; }
    float GetCurrentHealth() const { return currentHealth; }
    float GetDamage() const { return cachedDamage; }
    float GetRetreatSpeed() const { return retreatSpeed; }
    float GetTimeScale() const { return currentTimeScale; }
    int GetIndexInLayer() const { return indexInLayer; }
    bool IsRetreating() const { return isRetreating; }
    AttackState GetAttackState() const { return attackState; }
    EnemyBattleActor* GetClosestEnemy() const { return closestEnemy.Get(); }
    Engine::Vector3 GetRetreatPosition() const { return retreatPosition; }

private:
    void SetStats();
    void FakeDeath();
    void RetreatStep();
    void MoveToTarget(Engine::Vector3 target, float speed);
    void MoveVertically(Engine::Vector3 target);
    void MoveHorizontally(Engine::Vector3 target);
    void Play(const std::string& animation);
    void Target(EnemyBattleActor& enemy);
    void HideBar();
    bool Debug() const;
    std::string Describe() const;

    Engine::Handle<BattleController> controller;
    Engine::Handle<ProjectilesSpawner> spawner;
    // The role body whose events this warrior listens to.
    Engine::AnimationState* animationState = nullptr;
    bool eventsSubscribed = false;
    float currentTimeScale = 1.0f;
    Engine::Handle<EnemyBattleActor> closestEnemy;
    Engine::Vector3 battleStartPosition;
    bool isRetreating = false;
    float retreatSpeed = 2.0f;
    Engine::Vector3 retreatPosition;
    float attackTimer = 0.0f;
    AttackState attackState = AttackState::Waiting;
    float cachedAttackCooldown = 1.0f;
    float cachedAttackRange = 1.0f;
    float cachedDamage = 0.0f;
    const std::string* attackEventData = nullptr;
    const std::string* shootEventData = nullptr;
    int indexInLayer = 0;
    // The controller's count of prepared rounds when this warrior was prepared: its round.
    int preparedRound = 0;
};

}  // namespace Vastholm::Battle
