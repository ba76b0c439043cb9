/*
 * Drives one pooled enemy through a round. Setup resets the slot and subscribes to the chosen
 * body's animation events; Update then retreats, waits out the spawn delay or fights. Update moves
 * the enemy and starts attack animations, but a blow lands or a projectile leaves only when the
 * animation raises its event and a handler here hears it. closestEnemy and the handler on that
 * warrior's OnActorDeath go together: the handler has to be removed before the handle is reset.
 */
#include "game/battle/enemy_battle_actor.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/figure/animation_state.h"
#include "engine/figure/wait_for_completion.h"
#include "engine/log/log.h"
#include "game/battle/battle_activity.h"
#include "game/battle/battle_controller.h"
#include "game/battle/health_bar.h"
#include "game/battle/projectiles_spawner.h"
#include "game/startup/all_battles_data.h"
#include "game/startup/enemy_stats.h"
#include "game/units/unit_skin.h"

namespace Vastholm::Battle {

void EnemyBattleActor::Setup(const EnemyStats& stats, const RoundData& roundData, Engine::Vector3 spawnPosition,
                             Engine::Vector3 startPosition, int indexInLayer, float delay) {
    // Whatever the slot's earlier use left running goes: its death routine, its handlers, and the
    // warriors that still listened for its death.
    StopAllRoutines();
    // Must run while closestEnemy and animationState still name the earlier target and body,
    // because it finds both through them.
    UnsubscribeBattleEvents();
    OnActorDeath.Clear();
    retreatPosition = spawnPosition;
    GetTransform().SetPosition(spawnPosition);
    battleStartPosition = startPosition;
    initialDelay = delay;
    isRetreating = false;
    closestEnemy.Reset();
    isWaitingForStart = true;
    attackTimer = 0.0f;
    attackState = AttackState::Waiting;
    // Comes before the bar and the body, since both need the role and figures it stores.
    SetStats(stats, roundData);
    if (HealthBar* bar = healthBar.Get()) {
        bar->UpdateValue(cachedMaxHealth, currentHealth);
        bar->SetAttackText(HealthBar::NumberText(cachedDamage));
        bar->ShowBar(role);
        bar->SetShowingState(false);
    }
    SetupAnimator(role);
    if (UnitSkin* body = currentAnimator.Get()) {
        body->Setup();
        animationState = body->GetAnimationState();
        body->SetIndexInLayer(indexInLayer);
        attackEventData = body->GetEventData(attackEventName);
        shootEventData = body->GetEventData(shootEventName);
    } else {
        animationState = nullptr;
        attackEventData = shootEventData = nullptr;
    }
    // Needs the body picked by SetupAnimator, and undoes the battle speed left by the slot's last
    // use.
    SetTimeScale(1.0f);
    const bool debug = controller && controller->isDebug;
    if (debug) Engine::Log::Info("subscribe attack events on " + GetObject().Name(), &GetObject());
    if (animationState) {
        animationState->OnEvent.Add(this, &EnemyBattleActor::HandleAttackEvent);
        animationState->OnEvent.Add(this, &EnemyBattleActor::HandleShootEvent);
        eventsSubscribed = true;
    }
    Play("idle");
}

void EnemyBattleActor::SetStats(const EnemyStats& stats, const RoundData& roundData) {
    role = stats.role;
    cachedAttackRange = stats.attackRange;
    cachedAttackCooldown = stats.attackCooldown;
    // Both figures are read at one clamped level and then scaled by the round: 100 hit points with
    // an HPCoef of 1.5 give 150.
    const int level = stats.ClampLevel(roundData.enemyLevel);
    cachedMaxHealth = stats.HitPointsAt(level) * roundData.HPCoef;
    currentHealth = cachedMaxHealth;
    cachedDamage = stats.DamageAt(level) * roundData.DMGCoef;
}

void EnemyBattleActor::SetupAnimator(EnemyRole forRole) {
    switch (forRole) {
        case EnemyRole::Melee: currentAnimator = meleeAnimator; break;
        case EnemyRole::Boss: currentAnimator = armorAnimator; break;
        case EnemyRole::Shooter: currentAnimator = shooterAnimator; break;
        case EnemyRole::Magic: currentAnimator = magicAnimator; break;
    }
    // Goes through all four bodies, so the one from an earlier role is switched off. Comparing
    // bodies instead of roles keeps a body on even if two roles share it.
    for (const Engine::Handle<UnitSkin>* body : {&meleeAnimator, &armorAnimator, &shooterAnimator, &magicAnimator}) {
        if (UnitSkin* skin = body->Get()) skin->GetObject().SetActive(skin == currentAnimator.Get());
    }
}

bool EnemyBattleActor::ReadyToBattle() const {
    return Engine::Vector3::PlaneDistance(GetTransform().Position(), battleStartPosition) <= readyDistance;
}

void EnemyBattleActor::StartRetreating() {
    UnsubscribeBattleEvents();
    if (HealthBar* bar = healthBar.Get()) bar->HideBar();
    isRetreating = true;
}

// The stored scale drives movement, the attack timer and new projectiles; the body gets the same
// one, so the animation and the timer run at one pace.
void EnemyBattleActor::SetTimeScale(float newTimeScale) {
    currentTimeScale = newTimeScale;
    if (UnitSkin* body = currentAnimator.Get()) body->SetTimeScale(newTimeScale);
}

void EnemyBattleActor::Update() {
    const float deltaTime = Time().deltaTime;
    // Tested before the delay, so an enemy sent back before its entrance does not wait the delay
    // out first.
    if (isRetreating) {
        RetreatStep(deltaTime);
        return;
    }
    // The spawn delay paces the enemies' entrance in game time, whatever the battle speed.
    if (initialDelay > 0.0f) {
        initialDelay -= deltaTime;
        return;
    }
    BattleRoutine(deltaTime);
}

void EnemyBattleActor::BattleRoutine(float deltaTime) {
    // The object stays active while its death animation plays, so Update still comes here and must
    // do nothing.
    if (currentHealth <= 0.0f) return;
    Engine::Transform& transform = GetTransform();
    if (isWaitingForStart) {
        if (Engine::Vector3::PlaneDistance(transform.Position(), battleStartPosition) > readyDistance) {
            MoveToTarget(battleStartPosition, deltaTime);
        } else {
            transform.SetPosition(battleStartPosition);
            Play("idle");
        }
        return;
    }
    // Empty at the start of the fight and after HandleEnemyDeath. If no warrior is found, the
    // search runs again next frame.
    if (!closestEnemy) {
        BattleActivity* warrior = controller ? controller->FindClosestAllyFor(*this) : nullptr;
        if (!warrior) {
            Play("idle");
            return;
        }
        Target(warrior);
    }
    // Runs during the approach too, so a cooldown can pass while walking. At scale 2 a frame of
    // 0.02 s takes off 0.04 s.
    attackTimer -= deltaTime * currentTimeScale;
    const float minVertical = controller ? controller->minVerticalDistanceToFight : 0.0f;
    if (std::fabs(transform.Position().y - closestEnemy->GetTransform().Position().y) > minVertical) {
        MoveVertically(closestEnemy->GetTransform().Position(), deltaTime);
    }
    const Engine::Vector3 targetPosition = closestEnemy->GetTransform().Position();
    // Walking ends the frame here, so the attack rhythm is stepped only within range: with a range
    // of 1, a warrior 1.5 away along x is approached, one 0.8 away is attacked.
    if (std::fabs(transform.Position().x - targetPosition.x) > cachedAttackRange) {
        MoveHorizontally(targetPosition, deltaTime);
        return;
    }
    // The callback starts the animation the rhythm asks for and returns its length. The entry is
    // read after Play so that it is the new animation's; without a body or entry the length is 0.
    StepAttackRhythm(attackState, attackTimer, cachedAttackCooldown, [this](const std::string& animation) {
        Play(animation);
        const UnitSkin* body = currentAnimator.Get();
        const auto entry = body ? body->GetTrackEntry() : nullptr;
        return entry ? entry->Duration() : 0.0f;
    });
}

void EnemyBattleActor::RetreatStep(float deltaTime) {
    if (Engine::Vector3::PlaneDistance(GetTransform().Position(), retreatPosition) > readyDistance) {
        MoveToTarget(retreatPosition, deltaTime);
    } else {
        GetObject().SetActive(false);
    }
}

void EnemyBattleActor::MoveToTarget(Engine::Vector3 targetPosition, float deltaTime) {
    Play("move");
    Engine::Transform& transform = GetTransform();
    SetFacingSide(targetPosition.x - transform.Position().x);
    // MoveTowards stops at the target. A step can be longer than readyDistance (2.0 * 1 * 0.02 s =
    // 0.04 against 0.01), so overshooting could keep the enemy swinging round its point.
    transform.SetPosition(
        Engine::Vector3::MoveTowards(transform.Position(), targetPosition, horizontalSpeed * currentTimeScale * deltaTime));
}

void EnemyBattleActor::MoveVertically(Engine::Vector3 targetPosition, float deltaTime) {
    Play("move");
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(
        Engine::Vector3::MoveTowards(transform.Position(), targetPosition, verticalSpeed * currentTimeScale * deltaTime));
}

void EnemyBattleActor::MoveHorizontally(Engine::Vector3 targetPosition, float deltaTime) {
    Play("move");
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    SetFacingSide(targetPosition.x - position.x);
    transform.SetPosition(Engine::Vector3::MoveTowards(position, {targetPosition.x, position.y, 0.0f},
                                                       horizontalSpeed * currentTimeScale * deltaTime));
}

void EnemyBattleActor::SetFacingSide(float direction) {
    Engine::Object* parent = animatorsParent.Get();
    // With the target straight above or below there is no side to choose, so the last facing
    // stays.
    if (!parent || direction == 0.0f) return;
    parent->GetTransform().SetLocalRotation(direction < 0.0f ? Engine::Quaternion::Identity()
                                                             : Engine::Quaternion::Euler(0.0f, facingRightYaw, 0.0f));
}

void EnemyBattleActor::Play(const std::string& animation) {
    if (UnitSkin* body = currentAnimator.Get()) body->SetAnimation(animation);
}

// Expects a non-null warrior and no earlier target still subscribed; BattleRoutine calls it only
// with closestEnemy empty.
void EnemyBattleActor::Target(BattleActivity* warrior) {
    closestEnemy = Engine::Handle<BattleActivity>(warrior);
    warrior->OnActorDeath.Add(this, &EnemyBattleActor::HandleEnemyDeath);
}

void EnemyBattleActor::HandleAttackEvent(Engine::TrackEntry&, const Engine::AnimationEvent& e) {
    if (!attackEventData || e.name != *attackEventData) return;
    if (BattleActivity* warrior = closestEnemy.Get()) warrior->TakeDamage(cachedDamage);
}

void EnemyBattleActor::HandleShootEvent(Engine::TrackEntry&, const Engine::AnimationEvent& e) {
    if (!shootEventData || e.name != *shootEventData) return;
    BattleActivity* warrior = closestEnemy.Get();
    ProjectilesSpawner* projectiles = spawner.Get();
    BattleController* battle = controller.Get();
    if (!warrior || !projectiles || !battle) return;
    // The role picks the projectile, so a shoot event from a melee or boss body spawns nothing.
    // Damage and battle speed are those at the moment of the shot.
    if (role == EnemyRole::Magic && fireballInitialPosition) {
        projectiles->SpawnNextEnemyFireball(*battle, fireballInitialPosition->GetTransform(), *warrior, cachedDamage,
                                            currentTimeScale);
    } else if (role == EnemyRole::Shooter && arrowInitialPosition) {
        projectiles->SpawnNextEnemyArrow(*battle, arrowInitialPosition->GetTransform(), *warrior, cachedDamage, currentTimeScale);
    }
}

void EnemyBattleActor::TakeDamage(float amount) {
    const bool debug = controller && controller->isDebug;
    if (debug) Engine::Log::Info("Take damage on " + GetObject().Name(), &GetObject());
    // Struck again while its death plays (two blows of one frame): the first one killed it.
    if (IsDead()) return;
    currentHealth -= amount;
    if (HealthBar* bar = healthBar.Get()) bar->UpdateValue(cachedMaxHealth, currentHealth);
    if (controller) controller->UpdateEnemyCurrentHealth();
    if (currentHealth > 0.0f) return;
    // A killing blow can leave a negative value, such as 10 - 15 = -5. The controller is called a
    // second time so that it can read 0 instead.
    currentHealth = 0.0f;
    if (controller) controller->UpdateEnemyCurrentHealth();
    StartRoutine(Die());
}

// A routine, so that the object can stay active until the death animation ends. If the slot is
// reused sooner, StopAllRoutines in Setup drops it; otherwise its last line would switch off the
// new enemy.
Engine::Routine EnemyBattleActor::Die() {
    if (controller && controller->isDebug) {
        Engine::Log::Info("Death on " + GetObject().Name(), &GetObject());
        Engine::Log::Info(Describe(), &GetObject());
    }
    UnsubscribeBattleEvents();
    if (HealthBar* bar = healthBar.Get()) bar->HideBar();
    // Out of the list first, so that no warrior that hears of the death picks it again.
    if (controller) controller->HandleEnemyActorDeath(*this);
    OnActorDeath.Invoke();
    UnitSkin* body = currentAnimator.Get();
    if (body) body->SetAnimation("death", false);
    const auto entry = body ? body->GetTrackEntry() : nullptr;
    co_await Engine::WaitForCompletion{entry};
    GetObject().SetActive(false);
}

// Breaks off the attack aimed at the dead warrior and empties closestEnemy, which makes the next
// BattleRoutine look for another.
void EnemyBattleActor::HandleEnemyDeath() {
    if (controller && controller->isDebug) {
        Engine::Log::Info("Handle enemy death on " + GetObject().Name(), &GetObject());
        Engine::Log::Info(Describe(), &GetObject());
    }
    BreakAttack(attackState, attackTimer, cachedAttackCooldown);
    if (BattleActivity* warrior = closestEnemy.Get()) warrior->OnActorDeath.Remove(this, &EnemyBattleActor::HandleEnemyDeath);
    closestEnemy.Reset();
}

// May run again when already unsubscribed, as when a retreat ends in OnDisable. It leaves
// closestEnemy set, so callers that need it empty reset it afterwards.
void EnemyBattleActor::UnsubscribeBattleEvents() {
    if (controller && controller->isDebug) Engine::Log::Info("UNsubscribe attack events on " + GetObject().Name(), &GetObject());
    if (BattleActivity* warrior = closestEnemy.Get()) warrior->OnActorDeath.Remove(this, &EnemyBattleActor::HandleEnemyDeath);
    if (animationState && eventsSubscribed) {
        animationState->OnEvent.Remove(this, &EnemyBattleActor::HandleAttackEvent);
        animationState->OnEvent.Remove(this, &EnemyBattleActor::HandleShootEvent);
    }
    eventsSubscribed = false;
}

void EnemyBattleActor::OnDisable() {
    // Back in the pool: nothing of the round may reach it any more.
    UnsubscribeBattleEvents();
    closestEnemy.Reset();
}

std::string EnemyBattleActor::Describe() const {
    const BattleActivity* warrior = closestEnemy.Get();
    if (!warrior) return "Closest enemy for " + GetObject().Name() + " is null";
    return "Closest enemy for " + GetObject().Name() + " is " + warrior->GetObject().Name();
}

}  // namespace Vastholm::Battle
