#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/buildings/scene_building_converter.h"
#include "game/common/activity_name.h"
#include "game/common/interactable.h"
#include "game/common/offer_effected.h"
#include "game/common/offline_time_effected.h"
#include "game/common/pointerable.h"
#include "game/common/resource_type.h"
#include "game/common/unit_role.h"
#include "game/persistence/unit_saves.h"
#include "game/units/unit_row_case.h"

namespace Engine {
class Object;
}
namespace Vastholm::Battle {
class BattleActivity;
}
class ArcherJob;
class Building;
class BuilderJob;
class CookJob;
class FollowingActivity;
class HarvesterJob;
class IUnitRoleProvider;
class JobActivity;
class KnightJob;
class MinerJob;
class Player;
class PlayerDetector;
class ReturningFromBattleActivity;
class RockCrasherJob;
class SerialNumbersHolder;
class StandingActivity;
class TransitionActivity;
class UnemployedJob;
class UnitActivity;
class UnitSkinController;
class UnitUIPresentor;
class UnitsQuantity;
class UpgradingActivity;
class WizardJob;
class WoodCutterJob;

// One villager or warrior of the street. It carries every activity and every role's job at once
// and drives exactly one of them per frame; it switches between activities and roles with their
// fixed entry and exit actions, moves on one of three depth rows, reacts to the hero coming close,
// and takes the orders of buildings, the squad and the battle.
//
// Activity and job components are set in the scene; any left unset is taken from the unit's own
// object on creation.
class Unit : public Engine::Component,
             public IPointerable,
             public IInteractable,
             public IOfferEffected,
             public IOfflineTimeEffected {
public:
    // Drawing layers of the role figures.
    inline static const std::string layerUnits = "Units";
    inline static const std::string layerFollowing = "Units_following";
    inline static const std::string layerInBuilding = "Units_in_building";
    // How much faster than the hero a new follower runs until it reaches its slot.
    static constexpr float catchUpFactor = 1.2f;
    static constexpr float walkPeriodSeconds = 3.0f;

    // Scene values.
    Engine::Handle<UnitUIPresentor> presentor;
    Engine::Handle<UnitSkinController> skin;
    Engine::Handle<PlayerDetector> detector;
    float defaultHorizontalSpeed = 2.0f;
    float walkSpeedMultiplier = 0.5f;
    float verticalSpeed = 1.0f;
    float closeRowCoord = 1.0f;
    float farRowCoord = 1.7f;
    float insideBuildingRowCoord = 2.2f;
    Engine::Handle<StandingActivity> standingActivity;
    Engine::Handle<FollowingActivity> followingActivity;
    Engine::Handle<TransitionActivity> transitionActivity;
    Engine::Handle<UpgradingActivity> upgradingActivity;
    Engine::Handle<Vastholm::Battle::BattleActivity> battleActivity;
    Engine::Handle<ReturningFromBattleActivity> returnFromBattleActivity;
    Engine::Handle<UnemployedJob> unemployedJob;
    Engine::Handle<BuilderJob> builderJob;
    Engine::Handle<CookJob> cookJob;
    Engine::Handle<MinerJob> minerJob;
    Engine::Handle<RockCrasherJob> rockCrasherJob;
    Engine::Handle<WoodCutterJob> woodCuttingJob;
    Engine::Handle<ArcherJob> archerJob;
    Engine::Handle<WizardJob> wizardJob;
    Engine::Handle<KnightJob> knightJob;

    // Relays for the tutorial.
    Engine::Event<> ReachCampfireCallbackForTutorial;
    Engine::Event<> StartTransitionCallbackForTutorial;
    Engine::Event<> FinishTransitionCallbackForTutorial;
    // The squad listens to both.
    Engine::Event<> OnCancelingSelection;
    Engine::Event<Unit&> OnKickingFromSquad;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // One frame of the current activity, unless offline time is being replayed.
    void Update() override;

    // --- State from a record (unit_setup.cpp) ---

    // Puts the unit into the state the record describes. Whatever a pooled object kept from an
    // earlier life (gait timers, routines, subscriptions, flags) is dropped first.
    void Setup(const UnitSave& data, const SceneBuildingConverter& converter);
    // A new record of the unit's state; placeInSquadIndex is the caller's.
    UnitSave GetDataForSave(const SceneBuildingConverter& converter) const;

    // --- Switching ---

    // Runs the current activity's exit action and the new one's entry action; nothing at all when
    // the activity does not change.
    void SetActivity(ActivityName newActivity);
    // Runs the old role's exit action and the new one's entry action; the current activity is left
    // as it is. Counts the unit out of its old role and into the new one.
    void SetNewRole(UnitRole newRole);

    // --- Movement, one call per frame ---

    void SetRowCoord(UnitRowCase rowCase);
    // Glides towards the current row and steps towards the destination's x on it; the destination's
    // own y is never used. With the walk gait on, WalkTowards does the frame instead.
    void MoveTowards(Engine::Vector3 destination);
    void MoveTowards(Engine::Vector3 destination, float altSpeed);
    // The slow gait: "walk" at horizontalSpeed times walkSpeedMultiplier.
    void WalkTowards(Engine::Vector3 destination);
    void SetCurrentPlayerSpeed();
    // The walk gait for three seconds of game time; each call has its own timer, and the first to
    // run out ends the gait.
    void StartWalkPeriod();

    // --- Selection and orders ---

    void HandleSelection();
    void CancelSelection();
    // Leaves the squad and goes back to what the unit did before it followed the hero.
    void KickFromSquad();
    void StandStill();
    void StartTransition(IUnitRoleProvider* provider);
    void StartUpgrading();
    void StartBuild(Building& target);
    void StartHarvestingGold();
    void StartHarvestingWood();
    void StartHarvestingStone();
    bool HaveMaxResource(ResourceType type) const;
    bool IsTransitioningToCook() const;
    void LevelUp() { ++currentLevel; }
    void SetLevel(int newLevel) { currentLevel = newLevel; }
    void SetFollowingTransform(Engine::Object* target);
    void HandleSkinBuying();

    // --- Queries ---

    UnitRole GetCurrentRole() const { return currentRole; }
    int GetCurrentLevel() const { return currentLevel; }
    int GetSerialNumber() const { return serialNumber; }
    Vastholm::Battle::BattleActivity* GetBattleActivity() const;
    bool CanInteract() const override { return canInteract; }
    Engine::Transform& GetTransformForPointer() override;
    ActivityName GetCurrentActivity() const { return currentActivity; }
    ActivityName GetLastActivity() const { return lastActivity; }
    UnitActivity* GetActivity() const { return activity.Get(); }
    JobActivity* GetJobActivity() const { return jobActivity.Get(); }
    float GetHorizontalSpeed() const { return horizontalSpeed; }
    float GetCurrentRowCoord() const { return currentRowCoord; }
    bool IsInWalkPeriod() const { return walkPeriod; }
    bool IsOfflineAccomplishing() const { return isOfflineAccomplishing; }

    // The overhead title's key for a role; "" for a value outside the roles.
    static std::string RoleNameKey(UnitRole role);
    // Settlers and cooks show no level.
    static bool ShowsLevel(UnitRole role);

    // --- Offers and offline replay ---

    void StartBonus(OfferName name, float speed) override;
    void FinishBonus(OfferName name) override;
    // From here on the unit's own per-frame work waits and its steps come from the replay alone, so
    // that no frame is stepped twice; its figure keeps its animation meanwhile.
    void StartOfflineAccomplish() override;
    // One frame of the current activity; always useful.
    void SingleUpdate(bool& useful) override;
    void FinishOfflineAccomplish() override;

private:
    void TakeOwnComponents();
    void Drive();
    void EnterActivity(ActivityName entered);
    void ExitActivity(ActivityName left);
    void EnterRole(UnitRole role);
    void ExitRole(UnitRole role);
    void ReturnToLastActivity();
    JobActivity* JobFor(UnitRole role) const;
    HarvesterJob* HarvesterFor(ResourceType type) const;
    void StartHarvesting(HarvesterJob* job);
    void Step(Engine::Vector3 destination, std::string_view animation, float maxStep);
    void SetDetectorActive(bool active);
    void SetLayer(const std::string& layer);
    float HeroSpeed() const;
    void ShowRoleTitle();

    // Relayed events.
    void HandlePlayerClose();
    void HandlePlayerFar();
    void HandleFinishTransition() { FinishTransitionCallbackForTutorial.Invoke(); }
    void HandleReachedCampfire();
    void HandleFinishBuilding();
    void HandleFinishHarvest() { SetDetectorActive(true); }

    Engine::Handle<Player> player;
    Engine::Handle<UnitsQuantity> quantity;
    Engine::Handle<SerialNumbersHolder> serialNumberHolder;
    Engine::Handle<JobActivity> jobActivity;
    Engine::Handle<UnitActivity> activity;
    ActivityName lastActivity = ActivityName::Undefined;
    ActivityName currentActivity = ActivityName::Undefined;
    UnitRole currentRole = UnitRole::Undefined;
    int currentLevel = 0;
    int serialNumber = 0;
    float currentRowCoord = 0.0f;
    float horizontalSpeed = 0.0f;
    bool walkPeriod = false;
    bool isOfflineAccomplishing = false;
    bool canInteract = false;
};
