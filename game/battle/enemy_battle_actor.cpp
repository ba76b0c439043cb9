#include "game/battle/enemy_battle_actor.h"

#include <algorithm>
#include <cmath>

#include "engine/figure/figure.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_activity.h"
#include "game/battle/battle_controller.h"
#include "game/battle/health_bar.h"
#include "game/startup/all_battles_data.h"
#include "game/startup/enemy_stats.h"

namespace Vastholm::Battle {

void EnemyBattleActor::Setup(const EnemyStats& stats, const RoundData& round, Engine::Vector3 spawn, Engine::Vector3 start,
                             int indexInLayer, float spawnDelay) {
    StopAllRoutines();
    CancelAllInvokes();
    controller = Engine::Handle<BattleController>(GetScene().FindObjectOfType<BattleController>(true));
    role = stats.role;
    cachedMaxHealth = stats.HitPointsAt(round.enemyLevel) * round.HPCoef;
    currentHealth = cachedMaxHealth;
    damage = stats.DamageAt(round.enemyLevel) * round.DMGCoef;
    attackRange = stats.attackRange;
    attackCooldown = stats.attackCooldown;
    cooldownLeft = 0.0f;
    spawnPosition = spawn;
    startPoint = start;
    spawnDelayLeft = spawnDelay;
    timeScale = 1.0f;
    isWaitingForStart = true;
    isRetreating = false;
    GetTransform().SetPosition(spawn);
    if (body) {
        const auto& figure = roleFigures[static_cast<std::size_t>(role) % roleFigures.size()];
        if (figure && body->Data() != figure.get()) body->SetData(figure);
        body->SetSortingOrder(indexInLayer);
        body->SetTimeScale(1.0f);
    }
    Play("idle");
    if (healthBar) {
        healthBar->UpdateValue(cachedMaxHealth, currentHealth);
        healthBar->SetAttackText(HealthBar::NumberText(damage));
        healthBar->ShowBar(role);
        healthBar->SetShowingState(false);
    }
}

bool EnemyBattleActor::ReadyToBattle() const {
    return spawnDelayLeft <= 0.0f && Engine::Vector3::PlaneDistance(GetTransform().Position(), startPoint) <= readyDistance;
}

void EnemyBattleActor::StartRetreating() {
    if (healthBar) healthBar->HideBar();
    isRetreating = true;
    isWaitingForStart = false;
}

void EnemyBattleActor::SetTimeScale(float value) {
    timeScale = value;
    if (body) body->SetTimeScale(value);
}

void EnemyBattleActor::TakeDamage(float amount) {
    if (IsDead() || amount <= 0.0f) return;
    currentHealth = std::max(0.0f, currentHealth - amount);
    if (healthBar) healthBar->UpdateValue(cachedMaxHealth, currentHealth);
    if (controller) controller->UpdateEnemyCurrentHealth();
    if (!IsDead()) return;
    if (healthBar) healthBar->HideBar();
    Play("death");
    if (controller) controller->HandleEnemyActorDeath(*this);
    Invoke(corpseSeconds, [this] { Vanish(); });
}

void EnemyBattleActor::Update() {
    if (IsDead()) return;
    const float deltaTime = Time().deltaTime;
    if (isRetreating) {
        MoveTo(spawnPosition, deltaTime);
        if (Engine::Vector3::PlaneDistance(GetTransform().Position(), spawnPosition) <= readyDistance) Vanish();
        return;
    }
    // The spawn delay is the round's pacing, counted in game time whatever the battle speed.
    if (spawnDelayLeft > 0.0f) {
        spawnDelayLeft -= deltaTime;
        return;
    }
    if (isWaitingForStart) {
        if (ReadyToBattle()) {
            Play("idle");
        } else {
            MoveTo(startPoint, deltaTime);
        }
        return;
    }
    Fight(deltaTime);
}

void EnemyBattleActor::MoveTo(Engine::Vector3 target, float deltaTime) {
    Play("move");
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    if (body && std::fabs(target.x - position.x) > readyDistance) body->SetScaleX(target.x - position.x);
    transform.SetPosition(Engine::Vector3::MoveTowards(position, {target.x, target.y, position.z}, speed * timeScale * deltaTime));
}

void EnemyBattleActor::Fight(float deltaTime) {
    BattleActivity* target = controller ? controller->FindClosestAllyFor(*this) : nullptr;
    if (!target) {
        Play("idle");
        return;
    }
    const Engine::Vector3 position = GetTransform().Position();
    const Engine::Vector3 targetPosition = target->GetTransform().Position();
    if (std::fabs(targetPosition.x - position.x) > attackRange) {
        const float vertical = controller->GetMinVerticalDistanceToFight();
        const float y = std::fabs(targetPosition.y - position.y) > vertical ? targetPosition.y : position.y;
        MoveTo({targetPosition.x, y, position.z}, deltaTime);
        return;
    }
    if (body) body->SetScaleX(targetPosition.x - position.x);
    cooldownLeft -= deltaTime * timeScale;
    if (cooldownLeft > 0.0f) return;
    cooldownLeft = attackCooldown;
    Play("attack");
    target->TakeDamage(damage);
}

void EnemyBattleActor::Play(const char* animation) {
    if (!body) return;
    Engine::AnimationState& state = body->State();
    const auto current = state.GetCurrent(0);
    if (current && current->Name() == animation) return;
    state.SetAnimation(0, animation, std::string_view(animation) != "death" && std::string_view(animation) != "attack");
}

}  // namespace Vastholm::Battle
