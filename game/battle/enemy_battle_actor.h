#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/battle/attack_state.h"
#include "game/common/enemy_role.h"

class EnemyStats;
class UnitSkin;
struct RoundData;
namespace Engine {
class AnimationState;
class Object;
class TrackEntry;
struct AnimationEvent;
}  // namespace Engine

namespace Vastholm::Battle {

class BattleActivity;
class BattleController;
class HealthBar;
class ProjectilesSpawner;

// One enemy of the pool. Set up for a round, it stands at the spawn point for its spawn delay,
// walks to its start point and waits for the fight; then it picks the closest warrior, closes in
// vertically and horizontally until it is within range, and strikes or shoots in the rhythm of one
// attack animation and a cooldown. The blows themselves are the attack animation's "attack" (melee
// damage) and "shoot" (a projectile) events. At 0 health it plays its death and goes back to the
// pool; sent back, it walks to where it appeared and goes back to the pool.
class EnemyBattleActor : public Engine::Component {
public:
    // An actor this close to its start point (over x and y) stands ready.
    static constexpr float readyDistance = 0.01f;
    // Unrotated, the enemies' art faces left; facing right turns the bodies half a turn.
    static constexpr float facingRightYaw = 180.0f;
    inline static const std::string attackEventName = "attack";
    inline static const std::string shootEventName = "shoot";

    // Scene values.
    Engine::Handle<BattleController> controller;
    Engine::Handle<ProjectilesSpawner> spawner;
    Engine::Handle<Engine::Object> animatorsParent;
    Engine::Handle<UnitSkin> meleeAnimator;
    Engine::Handle<UnitSkin> armorAnimator;
    Engine::Handle<UnitSkin> shooterAnimator;
    Engine::Handle<UnitSkin> magicAnimator;
    Engine::Handle<Engine::Object> arrowInitialPosition;
    Engine::Handle<Engine::Object> fireballInitialPosition;
    Engine::Handle<HealthBar> healthBar;
    float verticalSpeed = 1.0f;
    float horizontalSpeed = 2.0f;

    // Raised when the enemy dies, after it left the controller's list.
    Engine::Event<> OnActorDeath;

    // Takes the slot over for a new round, whatever its earlier use left running: routines,
    // handlers on its animations and every handler on its death event are dropped.
    void Setup(const EnemyStats& stats, const RoundData& roundData, Engine::Vector3 spawnPosition, Engine::Vector3 startPosition,
               int indexInLayer, float initialDelay);

    bool ReadyToBattle() const;
    void StartFight() { isWaitingForStart = false; }
    // Walks back to the spawn position and leaves; its animations strike no more.
    void StartRetreating();
    bool IsDead() const { return currentHealth <= 0.0f; }
    void SetTimeScale(float newTimeScale);
    // A warrior's blow or projectile: the health bar and the side's bar follow; at 0 it dies.
    void TakeDamage(float amount);

    EnemyRole GetRole() const { return role; }
    float GetMaxHealth() const { return cachedMaxHealth; }
    float GetCurrentHealth() const { return currentHealth; }
    float GetDamage() const { return cachedDamage; }
    float GetInitialDelay() const { return initialDelay; }
    float GetTimeScale() const { return currentTimeScale; }
    AttackState GetAttackState() const { return attackState; }
    float GetAttackTimer() const { return attackTimer; }
    BattleActivity* GetClosestEnemy() const { return closestEnemy.Get(); }
    bool IsRetreating() const { return isRetreating; }
    UnitSkin* GetCurrentAnimator() const { return currentAnimator.Get(); }
    Engine::Vector3 GetBattleStartPosition() const { return battleStartPosition; }

    float cachedMaxHealth = 0.0f;
    float currentHealth = 0.0f;

    void Update() override;
    void OnDisable() override;

    // Subscribed to the body's animation events.
    void HandleAttackEvent(Engine::TrackEntry& trackEntry, const Engine::AnimationEvent& e);
    void HandleShootEvent(Engine::TrackEntry& trackEntry, const Engine::AnimationEvent& e);
    // Subscribed to the target warrior's OnActorDeath.
    void HandleEnemyDeath();

private:
    void SetStats(const EnemyStats& stats, const RoundData& roundData);
    void SetupAnimator(EnemyRole forRole);
    void BattleRoutine(float deltaTime);
    void RetreatStep(float deltaTime);
    void MoveToTarget(Engine::Vector3 targetPosition, float deltaTime);
    void MoveVertically(Engine::Vector3 targetPosition, float deltaTime);
    void MoveHorizontally(Engine::Vector3 targetPosition, float deltaTime);
    void SetFacingSide(float direction);
    void Play(const std::string& animation);
    void Target(BattleActivity* warrior);
    void UnsubscribeBattleEvents();
    Engine::Routine Die();
    std::string Describe() const;

    Engine::Handle<UnitSkin> currentAnimator;
    // The body whose events this enemy listens to; kept so that a change of body unsubscribes the
    // one it subscribed.
    Engine::AnimationState* animationState = nullptr;
    bool eventsSubscribed = false;
    EnemyRole role = EnemyRole::Melee;
    float initialDelay = 0.0f;
    float currentTimeScale = 1.0f;
    Engine::Handle<BattleActivity> closestEnemy;
    bool isRetreating = false;
    Engine::Vector3 retreatPosition;
    bool isWaitingForStart = true;
    Engine::Vector3 battleStartPosition;
    float attackTimer = 0.0f;
    AttackState attackState = AttackState::Waiting;
    float cachedAttackCooldown = 1.0f;
    float cachedAttackRange = 1.0f;
    float cachedDamage = 0.0f;
    const std::string* attackEventData = nullptr;
    const std::string* shootEventData = nullptr;
};

}  // namespace Vastholm::Battle
