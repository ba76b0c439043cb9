/*
 * Takes one allied unit through a battle round: it walks to its start point, waits there until
 * isWaitingForStart clears, fights the closest enemy, and finally walks to the retreat point and
 * switches to the return activity. PrepareForBattle sets the round up and DoActivity makes one
 * step per call. The attack timer only paces the animations; the damage comes from events inside
 * them. Handlers sit on the target's death and on the animation state, and have to come off when
 * the fight ends. A fallen unit isn't destroyed: it walks off like a retreating one.
 */
#include "game/battle/battle_activity.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/figure/animation_state.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_controller.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/battle/health_bar.h"
#include "game/battle/projectiles_spawner.h"
#include "game/startup/battle_actor_stats.h"
#include "game/units/unit.h"
#include "game/units/unit_skin.h"
#include "game/units/unit_skin_controller.h"

namespace Vastholm::Battle {

void BattleActivity::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    UnitActivity::Setup(owner, skinController, panel);
    // Comes while closestEnemy and animationState still lead to whatever an earlier round
    // subscribed to.
    UnsubscribeBattleEvents();
    OnActorDeath.Clear();
    controller = Engine::Handle<BattleController>(GetScene().FindObjectOfType<BattleController>(true));
    spawner = Engine::Handle<ProjectilesSpawner>(GetScene().FindObjectOfType<ProjectilesSpawner>(true));
    isRetreating = false;
    isWaitingForStart = true;
    currentHealth = cachedMaxHealth = 0.0f;
    HideBar();
}

bool BattleActivity::Debug() const { return controller && controller->isDebug; }

void BattleActivity::PrepareForBattle(Engine::Vector3 startPosition, Engine::Vector3 retreat, int layerIndex) {
    // A second chance to find the controller, in case Setup ran when the scene had none.
    if (!controller) controller = Engine::Handle<BattleController>(GetScene().FindObjectOfType<BattleController>(true));
    // Whatever the last round left subscribed goes first.
    UnsubscribeBattleEvents();
    OnActorDeath.Clear();
    // Remembers which round this unit was prepared for. DoActivity compares it with the
    // controller's current count, and a unit whose number is out of date only idles.
    preparedRound = controller ? controller->PreparedRoundsCount() : 0;
    battleStartPosition = startPosition;
    retreatPosition = retreat;
    indexInLayer = layerIndex;
    isRetreating = false;
    closestEnemy.Reset();
    isWaitingForStart = true;
    // Waiting with a timer at 0 lets the first attack start as soon as a target is in range.
    attackTimer = 0.0f;
    attackState = AttackState::Waiting;
    // Before the health bar, which shows the damage and health worked out here.
    SetStats();
    if (HealthBar* bar = healthBar.Get()) {
        bar->ShowBar();
        bar->SetAttackText(HealthBar::NumberText(cachedDamage));
        bar->UpdateValue(cachedMaxHealth, currentHealth);
        bar->SetupAsAlly();
    }
    UnitSkin* body = skin ? skin->GetCurrentUnitSkin() : nullptr;
    if (body) {
        body->SetIndexInLayer(layerIndex);
        // Kept for the round, because the handlers must later come off this same animation state,
        // even if the skin controller names another body by then.
        animationState = body->GetAnimationState();
        attackEventData = body->GetEventData(attackEventName);
        shootEventData = body->GetEventData(shootEventName);
    } else {
        animationState = nullptr;
        attackEventData = shootEventData = nullptr;
    }
    if (Debug()) Engine::Log::Info("subscribe attack events on " + GetObject().Name(), &GetObject());
    if (animationState) {
        animationState->OnEvent.Add(this, &BattleActivity::HandleAttackEvent);
        animationState->OnEvent.Add(this, &BattleActivity::HandleShootEvent);
        eventsSubscribed = true;
    }
}

void BattleActivity::SetStats() {
    const BattleActorStats* stats = unit && controller ? controller->StatsFor(unit->GetCurrentRole()) : nullptr;
    if (!stats) {
        Engine::Log::Error("No battle stats for the role of " + GetObject().Name(), &GetObject());
        // Health 0 makes DoActivity return early, so a unit without stats stays out of the fight,
        // yet it can still be sent to retreat.
        cachedMaxHealth = currentHealth = cachedDamage = 0.0f;
        return;
    }
    cachedAttackRange = stats->attackRange;
    cachedAttackCooldown = stats->attackCooldown;
    // Clamped once for both lookups, so health and damage come from the same level.
    const int level = stats->ClampLevel(unit->GetCurrentLevel());
    cachedMaxHealth = stats->HitPointsAt(level);
    currentHealth = cachedMaxHealth;
    cachedDamage = stats->DamageAt(level);
}

bool BattleActivity::IsInBattle() const { return unit && unit->GetCurrentActivity() == ActivityName::Battle; }

bool BattleActivity::ReadyToBattle() const {
    return Engine::Vector3::PlaneDistance(GetTransform().Position(), battleStartPosition) <= readyDistance;
}

float BattleActivity::GetDistanceToRetreatPosition() const {
    return Engine::Vector3::PlaneDistance(GetTransform().Position(), retreatPosition);
}

float BattleActivity::GetTimeToReachRetreatPos() const {
    // A distance of 6 at speed 2 takes 3 seconds. A speed of 0 gives 0 instead of a division by
    // it, and StartRetreat reads a target time of 0 as the usual speed.
    return horizontalSpeed > 0.0f ? GetDistanceToRetreatPosition() / horizontalSpeed : 0.0f;
}

void BattleActivity::SetTimeScale(float newTimeScale) {
    // Stored for this unit's own steps and timer, and passed to the body so that the animation
    // keeps the same pace.
    currentTimeScale = newTimeScale;
    if (UnitSkin* body = skin ? skin->GetCurrentUnitSkin() : nullptr) body->SetTimeScale(newTimeScale);
}

void BattleActivity::DoActivity() {
    if (!unit) return;
    // Asked before the health check: a fallen unit has health 0 and still has to walk off the
    // field.
    if (isRetreating) {
        RetreatStep();
        return;
    }
    if (currentHealth <= 0.0f) return;
    Engine::Transform& transform = GetTransform();
    if (isWaitingForStart) {
        if (Engine::Vector3::PlaneDistance(transform.Position(), battleStartPosition) > readyDistance) {
            MoveToTarget(battleStartPosition, horizontalSpeed);
        } else {
            // Once within readyDistance the unit is put on the exact point, so the small remaining
            // gap disappears.
            transform.SetPosition(battleStartPosition);
            Play("idle");
        }
        return;
    }
    // A warrior still waiting for its turn to go home from an earlier round is off the field: it
    // does not join the round the hero may have started meanwhile.
    if (!controller || controller->PreparedRoundsCount() != preparedRound) {
        Play("idle");
        return;
    }
    // The unit stays with its target until that one's death clears the handle or the handle finds
    // nothing; it doesn't switch when another enemy comes closer.
    if (!closestEnemy) {
        EnemyBattleActor* enemy = controller->FindClosestEnemyFor(*this);
        if (!enemy) {
            Play("idle");
            return;
        }
        Target(*enemy);
    }
    // Runs in battle time: at a scale of 2, a cooldown of 1 second is over in half a second. It
    // also runs while the unit walks, so a unit whose cooldown has passed strikes on arrival.
    attackTimer -= Time().deltaTime * currentTimeScale;
    const float minVertical = controller ? controller->minVerticalDistanceToFight : 0.0f;
    if (std::fabs(transform.Position().y - closestEnemy->GetTransform().Position().y) > minVertical) {
        // No return follows, so the unit can close in on both axes in one frame.
        MoveVertically(closestEnemy->GetTransform().Position());
    }
    const Engine::Vector3 targetPosition = closestEnemy->GetTransform().Position();
    if (std::fabs(transform.Position().x - targetPosition.x) > cachedAttackRange) {
        MoveHorizontally(targetPosition);
        return;
    }
    // With an attack track of 0.8 seconds and a cooldown of 1.2, an attack begins about every 2
    // seconds of battle time. Without a track the length is 0, and the attack gives way to the
    // cooldown on the next step in range.
    StepAttackRhythm(attackState, attackTimer, cachedAttackCooldown, [this](const std::string& animation) {
        Play(animation);
        const UnitSkin* body = skin ? skin->GetCurrentUnitSkin() : nullptr;
        const auto entry = body ? body->GetTrackEntry() : nullptr;
        return entry ? entry->Duration() : 0.0f;
    });
}

void BattleActivity::MoveToTarget(Engine::Vector3 target, float speed) {
    Play("move");
    Engine::Transform& transform = GetTransform();
    // The signed distance along x gives the side to face, so it is taken before the position
    // changes.
    if (skin) skin->SetFacingSide(target.x - transform.Position().x);
    transform.SetPosition(Engine::Vector3::MoveTowards(transform.Position(), target, speed * currentTimeScale * Time().deltaTime));
}

void BattleActivity::MoveVertically(Engine::Vector3 target) {
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    const float direction = target.y > position.y ? 1.0f : (target.y < position.y ? -1.0f : 0.0f);
    // The step isn't cut short at the target's height; the margin tested in DoActivity is what
    // ends the climb. At a speed of 2, a scale of 1 and a frame of 0.02 seconds it is 0.04.
    transform.SetPosition({position.x, position.y + direction * verticalSpeed * currentTimeScale * Time().deltaTime, position.z});
}

void BattleActivity::MoveHorizontally(Engine::Vector3 target) {
    Play("move");
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    if (skin) skin->SetFacingSide(target.x - position.x);
    // The goal keeps the unit's own y, since height is left to MoveVertically.
    transform.SetPosition(
        Engine::Vector3::MoveTowards(position, {target.x, position.y, 0.0f}, horizontalSpeed * currentTimeScale * Time().deltaTime));
}

void BattleActivity::Play(const std::string& animation) {
    if (skin) skin->SetAnimation(animation);
}

void BattleActivity::Target(EnemyBattleActor& enemy) {
    closestEnemy = Engine::Handle<EnemyBattleActor>(enemy);
    // Paired with the Remove calls in HandleEnemyDeath and UnsubscribeBattleEvents, which find the
    // enemy through closestEnemy; the handle therefore has to be set here too.
    enemy.OnActorDeath.Add(this, &BattleActivity::HandleEnemyDeath);
}

void BattleActivity::HandleAttackEvent(Engine::TrackEntry&, const Engine::AnimationEvent& e) {
    // Both handlers hear each event of the animation state and pick theirs by name. A body without
    // that event leaves the name null, and the handler does nothing.
    if (!attackEventData || e.name != *attackEventData) return;
    // The target may have fallen since the swing began; the blow then lands on nobody.
    if (EnemyBattleActor* enemy = closestEnemy.Get()) enemy->TakeDamage(cachedDamage);
}

void BattleActivity::HandleShootEvent(Engine::TrackEntry&, const Engine::AnimationEvent& e) {
    if (!shootEventData || e.name != *shootEventData) return;
    EnemyBattleActor* enemy = closestEnemy.Get();
    ProjectilesSpawner* projectiles = spawner.Get();
    BattleController* battle = controller.Get();
    if (!enemy || !projectiles || !battle || !unit) return;
    const UnitRole role = unit->GetCurrentRole();
    // The role picks the projectile, and each kind has its own starting place. A role other than
    // these two, or a missing starting place, sends nothing.
    if (role == UnitRole::Wizard && fireballInitialPosition) {
        projectiles->SpawnNextAllyFireball(*battle, fireballInitialPosition->GetTransform(), *enemy, cachedDamage, currentTimeScale);
    } else if (role == UnitRole::Archer && arrowInitialPosition) {
        projectiles->SpawnNextAllyArrow(*battle, arrowInitialPosition->GetTransform(), *enemy, cachedDamage, currentTimeScale);
    }
}

void BattleActivity::TakeDamage(float amount) {
    if (Debug()) Engine::Log::Info("Take damage on " + GetObject().Name(), &GetObject());
    // Fallen already (two blows in one frame): the first one felled it.
    if (currentHealth <= 0.0f) return;
    currentHealth -= amount;
    if (HealthBar* bar = healthBar.Get()) bar->UpdateValue(cachedMaxHealth, currentHealth);
    if (controller) controller->UpdateAlliesCurrentHealth();
    if (currentHealth > 0.0f) return;
    currentHealth = 0.0f;
    // Told again because the first update came before the health was set to 0: with 10 left, a
    // blow of 15 had made it -5.
    if (controller) controller->UpdateAlliesCurrentHealth();
    FakeDeath();
}

void BattleActivity::FakeDeath() {
    if (Debug()) {
        Engine::Log::Info("Death on " + GetObject().Name(), &GetObject());
        Engine::Log::Info(Describe(), &GetObject());
    }
    HideBar();
    // Out of the list first, so that no enemy that hears of the fall picks it again.
    if (controller) controller->HandleAllyActorDeath(*this);
    OnActorDeath.Invoke();
    retreatSpeed = horizontalSpeed;
    HideBar();
    // After this a late attack event from the animation no longer reaches the unit, and
    // isRetreating makes DoActivity walk it off.
    UnsubscribeBattleEvents();
    isRetreating = true;
}

void BattleActivity::HandleEnemyDeath() {
    if (Debug()) {
        Engine::Log::Info("Handle enemy death on " + GetObject().Name(), &GetObject());
        Engine::Log::Info(Describe(), &GetObject());
    }
    BreakAttack(attackState, attackTimer, cachedAttackCooldown);
    // Enemies go back to a pool, so a handler left on this one could answer a death in a later
    // round.
    if (EnemyBattleActor* enemy = closestEnemy.Get()) enemy->OnActorDeath.Remove(this, &BattleActivity::HandleEnemyDeath);
    closestEnemy.Reset();
}

void BattleActivity::StartRetreat(float targetTime) {
    const float distance = GetDistanceToRetreatPosition();
    // No time to take (the closest warrior standing on the point) means the usual speed.
    retreatSpeed = targetTime > 0.0f ? distance / targetTime : horizontalSpeed;
    if (Debug()) {
        Engine::Log::Info(GetObject().Name() + " has " + std::to_string(targetTime) + " target time and " +
                              std::to_string(retreatSpeed) + " speed",
                          &GetObject());
    }
    HideBar();
    UnsubscribeBattleEvents();
    isRetreating = true;
}

void BattleActivity::RetreatStep() {
    Engine::Transform& transform = GetTransform();
    if (Engine::Vector3::PlaneDistance(transform.Position(), retreatPosition) > readyDistance) {
        MoveToTarget(retreatPosition, retreatSpeed);
        return;
    }
    // Reset before the activity changes, so the battle's pace isn't carried into the way home.
    SetTimeScale(1.0f);
    unit->SetActivity(ActivityName::ReturnFromBattle);
}

void BattleActivity::ReturnFromBattle() {
    UnsubscribeBattleEvents();
    // Switches at once, without the walk to the retreat point that RetreatStep makes.
    if (unit) unit->SetActivity(ActivityName::ReturnFromBattle);
}

void BattleActivity::UnsubscribeBattleEvents() {
    if (Debug()) Engine::Log::Info("UNsubscribe attack events on " + GetObject().Name(), &GetObject());
    if (EnemyBattleActor* enemy = closestEnemy.Get()) enemy->OnActorDeath.Remove(this, &BattleActivity::HandleEnemyDeath);
    // The flag makes repeated calls harmless: the animation handlers come off once per
    // subscription. closestEnemy stays set, so a caller that is done with the target resets it
    // afterwards.
    if (animationState && eventsSubscribed) {
        animationState->OnEvent.Remove(this, &BattleActivity::HandleAttackEvent);
        animationState->OnEvent.Remove(this, &BattleActivity::HandleShootEvent);
    }
    eventsSubscribed = false;
}

void BattleActivity::HandleUnitExitBattleActivity() {
    isRetreating = false;
    UnsubscribeBattleEvents();
    // Only after unsubscribing, because the death handler is removed through this handle.
    closestEnemy.Reset();
    SetTimeScale(1.0f);
    HideBar();
}

void BattleActivity::HideBar() {
    if (HealthBar* bar = healthBar.Get()) bar->HideBar();
}

std::string BattleActivity::Describe() const {
    const EnemyBattleActor* enemy = closestEnemy.Get();
    // The target is often empty in these debug lines, for instance before the first enemy is
    // found, so that case gets its own text.
    if (!enemy) return "Closest enemy for " + GetObject().Name() + " is null";
    return "Closest enemy for " + GetObject().Name() + " is " + enemy->GetObject().Name();
}

}  // namespace Vastholm::Battle
