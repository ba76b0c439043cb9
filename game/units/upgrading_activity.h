#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "engine/time/routine_scheduler.h"
#include "game/units/unit_activity.h"

namespace Engine {
class Figure;
class Object;
class Transform;
struct AnimationEvent;
class TrackEntry;
}  // namespace Engine
class TrainingPlace;
namespace Vastholm::Battle {
class ProjectilesSpawner;
}

// A warrior training at the training ground for its next level. It walks to the ground's training
// position, turns right and attacks a dummy in a loop (the attack, then a recharge pause); archers
// and wizards release a harmless arrow or fireball towards the ground's targets at each "shoot" of
// their attack. The ground's timer runs only while the warrior stands in position; when the ground
// reports the end, the warrior takes its next level and goes back to its job on the far row.
class UpgradingActivity : public UnitActivity {
public:
    inline static const std::string shootEventName = "shoot";

    // Scene values: the pause between two attacks, and where a shot leaves the unit (points on it;
    // the unit's own position when unset).
    float attackRechargeDuration = 0.6f;
    Engine::Handle<Engine::Object> arrowInitialPosition;
    Engine::Handle<Engine::Object> fireballInitialPosition;

    // Also finds the scene's training ground and shot maker, and lets go of an earlier training.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    void DoActivity() override;
    void OnDestroy() override;

    // Prepares a training: run by the training order and again when a unit saved while training is
    // restored. Listens to the ground's end and to the figure's "shoot", once each however often it
    // is called.
    void StartTraining();
    bool IsAttacking() const { return isAttacking; }

private:
    Engine::Routine AttackLoop();
    void HandleShoot(Engine::TrackEntry& entry, const Engine::AnimationEvent& event);
    void HandleFinishTraining();
    void Unsubscribe();
    // Where a shot leaves: the point's place, or the unit's own without one.
    const Engine::Transform& ShotStart(const Engine::Handle<Engine::Object>& point) const;

    Engine::Handle<TrainingPlace> trainingPlace;
    Engine::Handle<Vastholm::Battle::ProjectilesSpawner> spawner;
    bool isAttacking = false;
    Engine::Vector3 positionForTraining;
    Engine::Vector3 targetForArchers;
    Engine::Vector3 targetForWizards;
    // The role figure whose "shoot" is listened to, and that event's declared name.
    Engine::Handle<Engine::Figure> animationState;
    const std::string* shootEventData = nullptr;
    Engine::SubscriptionId finishSubscription = 0;
    Engine::SubscriptionId shootSubscription = 0;
    Engine::RoutineHandle attackLoop;
};
