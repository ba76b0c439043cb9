#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/common/enemy_role.h"

class EnemyStats;
struct RoundData;
namespace Engine {
class Figure;
class FigureData;
}

namespace Vastholm::Battle {

class BattleActivity;
class BattleController;
class HealthBar;

// One enemy of the pool. Set up for a round, it stands at the spawn point for its spawn delay,
// walks to its start point, and once the fight starts strikes the closest warrior within reach.
// Killed, it leaves the round; sent back, it walks to the spawn point and disappears.
class EnemyBattleActor : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Figure> body;
    // The small bar over the enemy.
    Engine::Handle<HealthBar> healthBar;
    // The body's figure for each role, by the role's value; a missing one keeps the body's own.
    std::array<std::shared_ptr<const Engine::FigureData>, 4> roleFigures;
    float speed = 2.0f;
    // An actor this close to its start point (over x and y) stands ready.
    static constexpr float readyDistance = 0.01f;
    static constexpr float corpseSeconds = 1.0f;

    // Takes the slot over for a new round: whatever its earlier use left running is stopped.
    void Setup(const EnemyStats& stats, const RoundData& round, Engine::Vector3 spawnPosition, Engine::Vector3 startPoint,
               int indexInLayer, float spawnDelay);

    bool ReadyToBattle() const;
    void StartFight() { isWaitingForStart = false; }
    bool IsDead() const { return currentHealth <= 0.0f; }
    void StartRetreating();
    void SetTimeScale(float value);
    // A hit from a warrior; at 0 the enemy leaves the round.
    void TakeDamage(float amount);

    EnemyRole GetRole() const { return role; }
    float cachedMaxHealth = 0.0f;
    float currentHealth = 0.0f;
    float damage = 0.0f;

    void Update() override;

private:
    void MoveTo(Engine::Vector3 target, float deltaTime);
    void Fight(float deltaTime);
    void Play(const char* animation);
    void Vanish() { GetObject().SetActive(false); }

    Engine::Handle<BattleController> controller;
    EnemyRole role = EnemyRole::Melee;
    Engine::Vector3 spawnPosition;
    Engine::Vector3 startPoint;
    float spawnDelayLeft = 0.0f;
    float attackRange = 1.0f;
    float attackCooldown = 1.0f;
    float cooldownLeft = 0.0f;
    float timeScale = 1.0f;
    bool isWaitingForStart = true;
    bool isRetreating = false;
};

}  // namespace Vastholm::Battle
