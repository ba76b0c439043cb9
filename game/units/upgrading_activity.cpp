/*
 * Runs one training, driven by repeated DoActivity calls and by events. StartTraining copies the
 * positions from the ground and subscribes to its end and to the figure's events; DoActivity walks
 * the unit into place, starts the attack routine once and from then on advances the ground's
 * timer. The routine plays the attacks, and the figure's events during them release the
 * projectiles. The routine and the shot handler both check isAttacking before they act. Setup must
 * run before StartTraining, since it finds the ground and the projectile spawner.
 */
#include "game/units/upgrading_activity.h"

#include "engine/core/object.h"
#include "engine/figure/figure.h"
#include "engine/figure/wait_for_completion.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/battle/projectiles_spawner.h"
#include "game/buildings/training_place.h"
#include "game/units/unit.h"
#include "game/units/unit_skin.h"
#include "game/units/unit_skin_controller.h"

namespace {

constexpr float arrivalDistance = 0.01f;

}  // namespace

void UpgradingActivity::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    // Comes before the ground is looked up again, because the old subscription can only be removed
    // through the handle it was made on.
    Unsubscribe();
    UnitActivity::Setup(owner, skinController, panel);
    isAttacking = false;
    attackLoop = {};
    trainingPlace = Engine::Handle<TrainingPlace>(GetScene().FindObjectOfType<TrainingPlace>(true));
    spawner = Engine::Handle<Vastholm::Battle::ProjectilesSpawner>(
        GetScene().FindObjectOfType<Vastholm::Battle::ProjectilesSpawner>(true));
}

void UpgradingActivity::OnDestroy() { Unsubscribe(); }

void UpgradingActivity::StartTraining() {
    // A second start (an order, then a restore) listens once: one training is one level.
    Unsubscribe();
    StopRoutine(attackLoop);
    isAttacking = false;
    TrainingPlace* ground = trainingPlace.Get();
    if (!ground || !unit || !skin) return;
    if (!ground->isTraining) {
        // A record that has the warrior training at a ground that trains nobody (an edited save)
        // would keep it attacking the dummy for good: it goes back to its job, without a level.
        Engine::Log::Error("Unit " + unit->GetObject().Name() + " trains, but the training ground trains nobody",
                           &GetObject());
        unit->SetRowCoord(UnitRowCase::far);
        unit->SetActivity(ActivityName::Job);
        return;
    }
    positionForTraining = ground->GetPositionForTraining();
    targetForArchers = ground->GetTargetForArchers();
    targetForWizards = ground->GetTargetForWizards();
    finishSubscription = ground->OnFinishTraining.Add([this] { HandleFinishTraining(); });
    // Without a skin or a body figure the training still runs and ends with a level; it just
    // receives no shot events.
    if (UnitSkin* roleSkin = skin->GetCurrentUnitSkin()) {
        shootEventData = roleSkin->GetEventData(shootEventName);
        if (Engine::Figure* body = roleSkin->bodyAnimator.Get()) {
            animationState = Engine::Handle<Engine::Figure>(body);
            shootSubscription = body->State().OnEvent.Add(
                [this](Engine::TrackEntry& entry, const Engine::AnimationEvent& event) { HandleShoot(entry, event); });
        }
    }
    unit->SetRowCoord(UnitRowCase::insideBuilding);
}

void UpgradingActivity::Unsubscribe() {
    if (TrainingPlace* ground = trainingPlace.Get(); ground && finishSubscription != 0) {
        ground->OnFinishTraining.Remove(finishSubscription);
    }
    if (Engine::Figure* body = animationState.Get(); body && shootSubscription != 0) {
        body->State().OnEvent.Remove(shootSubscription);
    }
    // An id of 0 stands for "not subscribed", so calling this again removes nothing twice.
    finishSubscription = 0;
    shootSubscription = 0;
    animationState.Reset();
    shootEventData = nullptr;
}

void UpgradingActivity::DoActivity() {
    if (!unit || !skin) return;
    // Checked on every call, also after the attacks have begun: a unit moved off its place walks
    // back first, and the ground's timer gets no PerformTraining call until it has arrived.
    if (Engine::Vector3::PlaneDistance(unit->GetTransform().Position(), positionForTraining) > arrivalDistance) {
        unit->MoveTowards(positionForTraining);
        return;
    }
    if (isAttacking) {
        if (TrainingPlace* ground = trainingPlace.Get()) ground->PerformTraining();
        return;
    }
    // The first frame in position only starts the attacks; the ground's timer runs from the next.
    isAttacking = true;
    skin->SetFacingSide(1.0f);
    attackLoop = StartRoutine(AttackLoop());
}

Engine::Routine UpgradingActivity::AttackLoop() {
    while (isAttacking) {
        // The skin is asked for anew in each round and again after the wait, so no figure pointer
        // is kept across a pause in which the unit's look may change.
        UnitSkin* roleSkin = skin ? skin->GetCurrentUnitSkin() : nullptr;
        if (!roleSkin) co_return;
        roleSkin->SetAnimation("attack", false);
        const Engine::WaitForCompletion attacked{roleSkin->GetTrackEntry()};
        co_await attacked;
        // The training may have ended while the attack was playing; the idle animation must then
        // not replace what the next activity shows.
        if (!isAttacking) co_return;
        if (UnitSkin* current = skin ? skin->GetCurrentUnitSkin() : nullptr) current->SetAnimation("idle");
        co_await Engine::WaitForSeconds{attackRechargeDuration};
    }
}

void UpgradingActivity::HandleShoot(Engine::TrackEntry&, const Engine::AnimationEvent& event) {
    // The subscription delivers every event of the figure's animations, so the others are filtered
    // out by name. Without a recorded name no shot is released.
    if (!isAttacking || !unit || !shootEventData || event.name != *shootEventData) return;
    Vastholm::Battle::ProjectilesSpawner* projectiles = spawner.Get();
    if (!projectiles) return;
    switch (unit->GetCurrentRole()) {
        case UnitRole::Wizard: projectiles->SpawnNextFakeFireball(ShotStart(fireballInitialPosition), targetForWizards); break;
        case UnitRole::Archer: projectiles->SpawnNextFakeArrow(ShotStart(arrowInitialPosition), targetForArchers); break;
        // A knight also trains with the attack animation but has nothing to shoot.
        default: break;
    }
}

const Engine::Transform& UpgradingActivity::ShotStart(const Engine::Handle<Engine::Object>& point) const {
    if (const Engine::Object* object = point.Get()) return object->GetTransform();
    return unit ? unit->GetTransform() : GetTransform();
}

void UpgradingActivity::HandleFinishTraining() {
    // The listeners and the routine are shut down before the level and the job are set, so nothing
    // those calls set off can reach this training again.
    Unsubscribe();
    isAttacking = false;
    StopRoutine(attackLoop);
    attackLoop = {};
    if (!unit) return;
    unit->LevelUp();
    unit->SetRowCoord(UnitRowCase::far);
    unit->SetActivity(ActivityName::Job);
}
