#include "game/battle/battle_activity.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "game/battle/battle_controller.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/battle/health_bar.h"
#include "game/startup/battle_actor_stats.h"
#include "game/units/unit.h"
#include "game/units/unit_skin_controller.h"

namespace Vastholm::Battle {

void BattleActivity::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    UnitActivity::Setup(owner, skinController, panel);
    controller = Engine::Handle<BattleController>(GetScene().FindObjectOfType<BattleController>(true));
    isRetreating = false;
    isWaitingForStart = true;
    if (healthBar) healthBar->HideBar();
}

void BattleActivity::HandleUnitExitBattleActivity() {
    isRetreating = false;
    if (healthBar) healthBar->HideBar();
}

void BattleActivity::PrepareForBattle(Engine::Vector3 start, Engine::Vector3 retreat, int layerIndex) {
    if (!controller) controller = Engine::Handle<BattleController>(GetScene().FindObjectOfType<BattleController>(true));
    startPosition = start;
    retreatPosition = retreat;
    indexInLayer = layerIndex;
    isWaitingForStart = true;
    isRetreating = false;
    timeScale = 1.0f;
    cooldownLeft = 0.0f;
    if (unit) horizontalSpeed = unit->defaultHorizontalSpeed;
    const BattleActorStats* stats = unit && controller ? controller->StatsFor(unit->GetCurrentRole()) : nullptr;
    const int level = unit ? std::max(1, unit->GetCurrentLevel()) : 1;
    cachedMaxHealth = stats ? stats->HitPointsAt(level) : 0.0f;
    currentHealth = cachedMaxHealth;
    damage = stats ? stats->DamageAt(level) : 0.0f;
    attackRange = stats ? stats->attackRange : 1.0f;
    attackCooldown = stats ? stats->attackCooldown : 1.0f;
    if (healthBar) {
        healthBar->ShowBar();
        healthBar->SetAttackText(HealthBar::NumberText(damage));
        healthBar->UpdateValue(cachedMaxHealth, currentHealth);
        healthBar->SetupAsAlly();
    }
}

bool BattleActivity::ReadyToBattle() const {
    return Engine::Vector3::PlaneDistance(GetTransform().Position(), startPosition) <= readyDistance;
}

float BattleActivity::GetDistanceToRetreatPosition() const {
    return Engine::Vector3::PlaneDistance(GetTransform().Position(), retreatPosition);
}

void BattleActivity::StartRetreat(float targetTime) {
    isWaitingForStart = false;
    isRetreating = true;
    if (healthBar) healthBar->HideBar();
    const float distance = GetDistanceToRetreatPosition();
    // No way to go, or no time to take: walk at the usual speed (and arrive at once when there).
    retreatSpeed = distance > 0.0f && targetTime > 0.0f ? distance / targetTime : horizontalSpeed;
}

void BattleActivity::ReturnFromBattle() {
    isRetreating = false;
    if (unit) unit->SetActivity(ActivityName::ReturnFromBattle);
}

void BattleActivity::TakeDamage(float amount) {
    if (currentHealth <= 0.0f || amount <= 0.0f) return;
    currentHealth = std::max(0.0f, currentHealth - amount);
    if (healthBar) healthBar->UpdateValue(cachedMaxHealth, currentHealth);
    if (controller) controller->UpdateAlliesCurrentHealth();
    if (currentHealth > 0.0f) return;
    if (healthBar) healthBar->HideBar();
    if (controller) controller->HandleAllyActorDeath(*this);
    ReturnFromBattle();
}

void BattleActivity::DoActivity() {
    if (!unit) return;
    if (isRetreating) {
        if (GetDistanceToRetreatPosition() <= readyDistance) {
            ReturnFromBattle();
            return;
        }
        MoveTo(retreatPosition, retreatSpeed);
        return;
    }
    if (isWaitingForStart) {
        if (ReadyToBattle()) {
            if (skin) skin->SetAnimation("idle");
        } else {
            MoveTo(startPosition, horizontalSpeed);
        }
        return;
    }
    Fight();
}

void BattleActivity::Fight() {
    // A warrior left over from an earlier round (still waiting for its turn to go home) is no
    // longer on the field: it neither strikes nor is struck.
    if (!controller || !controller->IsInRound(*this)) {
        if (skin) skin->SetAnimation("idle");
        return;
    }
    EnemyBattleActor* target = controller->FindClosestEnemyFor(*this);
    if (!target) {
        if (skin) skin->SetAnimation("idle");
        return;
    }
    const Engine::Vector3 position = GetTransform().Position();
    const Engine::Vector3 targetPosition = target->GetTransform().Position();
    if (std::fabs(targetPosition.x - position.x) > attackRange) {
        const float vertical = controller->GetMinVerticalDistanceToFight();
        const float y = std::fabs(targetPosition.y - position.y) > vertical ? targetPosition.y : position.y;
        MoveTo({targetPosition.x, y, 0.0f}, horizontalSpeed);
        return;
    }
    if (skin) skin->SetFacingSide(targetPosition.x - position.x);
    cooldownLeft -= Time().deltaTime * timeScale;
    if (cooldownLeft > 0.0f) return;
    cooldownLeft = attackCooldown;
    if (skin) skin->SetAnimation("attack");
    target->TakeDamage(damage);
}

void BattleActivity::MoveTo(Engine::Vector3 target, float speed) {
    if (skin) skin->SetAnimation("move");
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    if (skin && std::fabs(target.x - position.x) > readyDistance) skin->SetFacingSide(target.x - position.x);
    transform.SetPosition(
        Engine::Vector3::MoveTowards({position.x, position.y, 0.0f}, {target.x, target.y, 0.0f}, speed * timeScale * Time().deltaTime));
}

}  // namespace Vastholm::Battle
