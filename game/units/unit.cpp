/*
 * Runs a unit as two linked state machines, one for its activity and one for its role. Update, or
 * SingleUpdate during an offline replay, goes through Drive, which hands the frame to the
 * component that EnterActivity stored. EnterRole stores the job that the Job activity copies on
 * entry, so a role has to be in place before Job is entered. MoveTowards and WalkTowards both end
 * in Step, which reads the row, speed and gait that the entry and exit actions leave behind.
 * Detector, transition and job events reach the unit only between OnEnable and OnDisable.
 */
#include "game/units/unit.h"

#include "game/units/role_name_key.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_activity.h"
#include "game/buildings/kitchen.h"
#include "game/hero/player.h"
#include "game/hero/player_detector.h"
#include "game/ui/unit_ui_presentor.h"
#include "game/units/archer_job.h"
#include "game/units/builder_job.h"
#include "game/units/cook_job.h"
#include "game/units/following_activity.h"
#include "game/units/knight_job.h"
#include "game/units/miner_job.h"
#include "game/units/returning_from_battle_activity.h"
#include "game/units/rock_crasher_job.h"
#include "game/units/serial_numbers_holder.h"
#include "game/units/standing_activity.h"
#include "game/units/transition_activity.h"
#include "game/units/unemployed_job.h"
#include "game/units/unit_skin_controller.h"
#include "game/units/units_quantity.h"
#include "game/units/upgrading_activity.h"
#include "game/units/wizard_job.h"
#include "game/units/wood_cutter_job.h"

namespace {

// Row gap below which Step skips the vertical glide; its final move closes what remains.
constexpr float rowReach = 0.01f;

template <class T>
void TakeIfUnset(Engine::Handle<T>& field, const Engine::Object& object) {
    // A handle that already resolves is kept, so a scene assignment wins over the object's own
    // component.
    if (!field) field = Engine::Handle<T>(object.GetComponent<T>());
}

}  // namespace

void Unit::OnCreate() {
    TakeOwnComponents();
    horizontalSpeed = defaultHorizontalSpeed;
    currentRowCoord = farRowCoord;
}

void Unit::TakeOwnComponents() {
    const Engine::Object& self = GetObject();
    TakeIfUnset(presentor, self);
    TakeIfUnset(skin, self);
    TakeIfUnset(standingActivity, self);
    TakeIfUnset(followingActivity, self);
    TakeIfUnset(transitionActivity, self);
    TakeIfUnset(upgradingActivity, self);
    TakeIfUnset(battleActivity, self);
    TakeIfUnset(returnFromBattleActivity, self);
    TakeIfUnset(unemployedJob, self);
    TakeIfUnset(builderJob, self);
    TakeIfUnset(cookJob, self);
    TakeIfUnset(minerJob, self);
    TakeIfUnset(rockCrasherJob, self);
    TakeIfUnset(woodCuttingJob, self);
    TakeIfUnset(archerJob, self);
    TakeIfUnset(wizardJob, self);
    TakeIfUnset(knightJob, self);
}

// Needs the handles that TakeOwnComponents filled. Every Add here has its matching Remove in
// OnDisable, so a new subscription has to go into both.
void Unit::OnEnable() {
    if (PlayerDetector* near = detector.Get()) {
        near->OnPlayerEnter.Add(this, &Unit::HandlePlayerClose);
        near->OnPlayerExit.Add(this, &Unit::HandlePlayerFar);
    }
    if (TransitionActivity* transition = transitionActivity.Get()) {
        transition->OnFinishTransition.Add(this, &Unit::HandleFinishTransition);
    }
    if (UnemployedJob* settler = unemployedJob.Get()) settler->OnReachedCampfire.Add(this, &Unit::HandleReachedCampfire);
    if (BuilderJob* builder = builderJob.Get()) builder->OnFinishBuiding.Add(this, &Unit::HandleFinishBuilding);
    // All three harvesters are subscribed whatever the current role is, because SetNewRole changes
    // jobs without touching subscriptions.
    for (HarvesterJob* harvester : {HarvesterFor(ResourceType::Gold), HarvesterFor(ResourceType::Rock),
                                    HarvesterFor(ResourceType::Wood)}) {
        if (harvester) harvester->OnFinishHarvest.Add(this, &Unit::HandleFinishHarvest);
    }
}

void Unit::OnDisable() {
    if (PlayerDetector* near = detector.Get()) {
        near->OnPlayerEnter.Remove(this, &Unit::HandlePlayerClose);
        near->OnPlayerExit.Remove(this, &Unit::HandlePlayerFar);
    }
    if (TransitionActivity* transition = transitionActivity.Get()) {
        transition->OnFinishTransition.Remove(this, &Unit::HandleFinishTransition);
    }
    if (UnemployedJob* settler = unemployedJob.Get()) settler->OnReachedCampfire.Remove(this, &Unit::HandleReachedCampfire);
    if (BuilderJob* builder = builderJob.Get()) builder->OnFinishBuiding.Remove(this, &Unit::HandleFinishBuilding);
    for (HarvesterJob* harvester : {HarvesterFor(ResourceType::Gold), HarvesterFor(ResourceType::Rock),
                                    HarvesterFor(ResourceType::Wood)}) {
        if (harvester) harvester->OnFinishHarvest.Remove(this, &Unit::HandleFinishHarvest);
    }
}

void Unit::Update() {
    if (isOfflineAccomplishing) return;
    Drive();
}

void Unit::Drive() {
    UnitActivity* current = activity.Get();
    if (!current) {
        Engine::Log::Error("Activity is null", &GetObject());
        return;
    }
    current->DoActivity();
}

void Unit::StartOfflineAccomplish() {
    isOfflineAccomplishing = true;
    if (skin) skin->HoldAnimations(true);
}

void Unit::FinishOfflineAccomplish() {
    isOfflineAccomplishing = false;
    if (skin) skin->HoldAnimations(false);
}

void Unit::SingleUpdate(bool& useful) {
    // Set before driving, so the step counts as useful even when Drive finds no activity and only
    // logs the error.
    useful = true;
    Drive();
}

// --- Activities ---

void Unit::SetActivity(ActivityName newActivity) {
    // Asking for the current activity again does not restart it: no timer, speed or layer is
    // reset.
    if (newActivity == currentActivity) return;
    // Exit has to come before entry because both write the same state. Going from Following to
    // Upgrading, the exit turns the detector on and the entry turns it off; in the reverse order
    // it would stay on inside the building.
    ExitActivity(currentActivity);
    lastActivity = currentActivity;
    currentActivity = newActivity;
    EnterActivity(newActivity);
}

// Standing, Job and ReturnFromBattle leave the detector as they find it; the other named
// activities turn it off, and ExitActivity turns it on again when they end.
void Unit::EnterActivity(ActivityName entered) {
    switch (entered) {
        case ActivityName::Standing:
            activity = standingActivity;
            SetLayer(layerUnits);
            break;
        case ActivityName::Following:
            activity = followingActivity;
            SetLayer(layerFollowing);
            SetDetectorActive(false);
            // A running walk gait would make MoveTowards ignore the catch-up speed. With a hero
            // speed of 2.0 the follower should run at 2.0 * 1.2 = 2.4, but the gait would halve
            // that to 1.2.
            walkPeriod = false;
            horizontalSpeed = HeroSpeed() * catchUpFactor;
            currentRowCoord = closeRowCoord;
            // The same component serves every spell of following, so the flag from an earlier one
            // has to be cleared.
            if (FollowingActivity* following = followingActivity.Get()) following->reachedSquad = false;
            // Turning the detector off clears canInteract but not the outline, so the outline is
            // removed separately.
            if (skin) skin->UnsetInteractionOutline();
            if (player) player->SetSecondaryAnimation("invite");
            break;
        case ActivityName::Transition:
            activity = transitionActivity;
            SetLayer(layerUnits);
            SetDetectorActive(false);
            break;
        case ActivityName::Upgrading:
            activity = upgradingActivity;
            SetLayer(layerInBuilding);
            SetDetectorActive(false);
            break;
        case ActivityName::Battle:
            activity = battleActivity;
            SetLayer(layerUnits);
            SetDetectorActive(false);
            break;
        case ActivityName::Job:
            activity = jobActivity;
            // A cook keeps the building layer that EnterRole gave it; the units layer would undo
            // that.
            if (currentRole != UnitRole::Cook) SetLayer(layerUnits);
            break;
        case ActivityName::ReturnFromBattle:
            activity = returnFromBattleActivity;
            SetLayer(layerUnits);
            StartWalkPeriod();
            break;
        // The stored activity component is not cleared here, so Drive goes on running the previous
        // one.
        case ActivityName::Undefined:
            break;
    }
}

void Unit::ExitActivity(ActivityName left) {
    switch (left) {
        case ActivityName::Following:
            SetDetectorActive(true);
            currentRowCoord = farRowCoord;
            if (player) player->SetSecondaryAnimation("order");
            // Drops the hero-based speed set for following; otherwise the unit would carry it into
            // its next activity.
            horizontalSpeed = defaultHorizontalSpeed;
            break;
        case ActivityName::Transition:
            SetDetectorActive(true);
            if (TransitionActivity* transition = transitionActivity.Get()) transition->ClearPath();
            if (skin) skin->ShowShadow();
            // The unit leaves the building at the slow gait, and the same holds after upgrading.
            StartWalkPeriod();
            break;
        case ActivityName::Upgrading:
            SetDetectorActive(true);
            StartWalkPeriod();
            break;
        case ActivityName::Battle:
            if (auto* battle = battleActivity.Get()) battle->HandleUnitExitBattleActivity();
            SetDetectorActive(true);
            break;
        case ActivityName::Standing:
        case ActivityName::Job:
        case ActivityName::ReturnFromBattle:
        case ActivityName::Undefined:
            break;
    }
}

void Unit::ReturnToLastActivity() {
    // A kicked unit never goes back to standing, following or a walk through a building: each would
    // leave it stuck or following a slot it no longer owns. Its job takes over instead.
    switch (lastActivity) {
        case ActivityName::Standing:
        case ActivityName::Following:
        case ActivityName::Transition:
        case ActivityName::Undefined:
            SetActivity(ActivityName::Job);
            break;
        default:
            // Passed by value, which matters because SetActivity overwrites lastActivity on the
            // way. With Battle last and Following current, the unit ends with Battle current and
            // Following last.
            SetActivity(lastActivity);
            break;
    }
}

// --- Roles ---

void Unit::SetNewRole(UnitRole newRole) {
    if (newRole == currentRole) return;
    // The exit action works on the old role, so it runs before currentRole changes. The skin is
    // swapped before the entry action, whose layer and facing calls therefore come after the new
    // figure is requested.
    ExitRole(currentRole);
    currentRole = newRole;
    if (skin) skin->ChangeRoleSkin(newRole);
    EnterRole(newRole);
}

void Unit::ExitRole(UnitRole role) {
    if (quantity) quantity->RemoveUnit(role);
    switch (role) {
        case UnitRole::Unemployed:
            // A settler has level 0, so the first trade it learns starts at 1. Changes between
            // other roles keep the level: a level 3 miner who becomes a knight stays at 3, while a
            // return to Unemployed resets it to 0.
            currentLevel = 1;
            break;
        case UnitRole::Miner:
        case UnitRole::RockCrasher:
        case UnitRole::WoodCutter:
            // The resource indicator is used by the harvesting roles, and the next role's entry
            // action does not hide it.
            if (presentor) presentor->HideResourceIndicator();
            break;
        default:
            break;
    }
}

void Unit::EnterRole(UnitRole role) {
    switch (role) {
        case UnitRole::Unemployed:
            serialNumber = 0;
            currentLevel = 0;
            SetLayer(layerUnits);
            break;
        // The serial number is not assigned here, so a settler who becomes a cook keeps 0.
        case UnitRole::Cook:
            if (presentor) presentor->HideRoleInfo();
            if (Kitchen* kitchen = GetScene().FindObjectOfType<Kitchen>()) kitchen->hasWorker = true;
            SetLayer(layerInBuilding);
            if (skin) skin->SetFacingSide(1.0f);
            // Positive means towards larger x, the same sign convention as the difference passed
            // in Step.
            break;
        case UnitRole::Undefined:
            break;
        default:
            // Numbers are drawn per role, so each change into a trade takes a new one; without a
            // holder the unit gets 0.
            serialNumber = serialNumberHolder ? serialNumberHolder->GetNextSerialNumberFor(role) : 0;
            break;
    }
    // Undefined has no job of its own, so the previous job handle stays in place.
    if (role != UnitRole::Undefined) jobActivity = Engine::Handle<JobActivity>(JobFor(role));
    if (quantity) quantity->AddUnit(role);
}

// The result is null when the unit lacks that job component. Undefined, or a value outside the
// roles, yields the job already held.
JobActivity* Unit::JobFor(UnitRole role) const {
    switch (role) {
        case UnitRole::Unemployed: return unemployedJob.Get();
        case UnitRole::Cook: return cookJob.Get();
        case UnitRole::Builder: return builderJob.Get();
        case UnitRole::Miner: return minerJob.Get();
        case UnitRole::RockCrasher: return rockCrasherJob.Get();
        case UnitRole::WoodCutter: return woodCuttingJob.Get();
        case UnitRole::Knight: return knightJob.Get();
        case UnitRole::Archer: return archerJob.Get();
        case UnitRole::Wizard: return wizardJob.Get();
        case UnitRole::Undefined: return jobActivity.Get();
    }
    return jobActivity.Get();
}

// May return null, so the callers test each result before using it.
HarvesterJob* Unit::HarvesterFor(ResourceType type) const {
    switch (type) {
        case ResourceType::Gold: return minerJob.Get();
        case ResourceType::Rock: return rockCrasherJob.Get();
        case ResourceType::Wood: return woodCuttingJob.Get();
    }
    return nullptr;
}

// The leading :: picks the free function; without it the name would resolve to this member and
// call itself without end.
std::string Unit::RoleNameKey(UnitRole role) { return ::RoleNameKey(role); }
bool Unit::ShowsLevel(UnitRole role) { return RoleShowsLevel(role); }

// --- Movement ---

void Unit::SetRowCoord(UnitRowCase rowCase) {
    // Changes only the target row. The unit gets there over later frames, as Step runs.
    switch (rowCase) {
        case UnitRowCase::close: currentRowCoord = closeRowCoord; break;
        case UnitRowCase::far: currentRowCoord = farRowCoord; break;
        case UnitRowCase::insideBuilding: currentRowCoord = insideBuildingRowCoord; break;
    }
}

void Unit::MoveTowards(Engine::Vector3 destination) { MoveTowards(destination, horizontalSpeed); }

void Unit::MoveTowards(Engine::Vector3 destination, float altSpeed) {
    // The gait also overrides altSpeed: WalkTowards uses horizontalSpeed alone.
    if (walkPeriod) {
        WalkTowards(destination);
        return;
    }
    Step(destination, "move", altSpeed * Time().deltaTime);
}

void Unit::WalkTowards(Engine::Vector3 destination) {
    Step(destination, "walk", horizontalSpeed * walkSpeedMultiplier * Time().deltaTime);
}

void Unit::Step(Engine::Vector3 destination, std::string_view animation, float maxStep) {
    if (skin) skin->SetAnimation(animation);
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.Position();
    // The row is approached twice in a frame: here at verticalSpeed, then in the final move, which
    // splits maxStep between x and the remaining row gap. With a frame of 0.1 s, speed 2.0, a
    // start at (0, 1.0) and a target at (0.8, 1.7), the glide lifts y to 1.1. The remaining offset
    // (0.8, 0.6) has length 1.0, so a step of 0.2 ends at (0.16, 1.22).
    if (std::fabs(position.y - currentRowCoord) > rowReach) {
        position.y = Engine::Mathf::MoveTowards(position.y, currentRowCoord, verticalSpeed * Time().deltaTime);
        position.z = 0.0f;
    }
    // Taken before the move: on the arriving frame the difference would be zero afterwards and
    // give no direction.
    if (skin) skin->SetFacingSide(destination.x - position.x);
    const Engine::Vector3 onRow{destination.x, currentRowCoord, 0.0f};
    position = Engine::Vector3::MoveTowards({position.x, position.y, 0.0f}, onRow, maxStep);
    transform.SetPosition(position);
}

// Copies the hero's speed at this moment, without the catch-up factor; a later change in the
// hero's speed needs another call.
void Unit::SetCurrentPlayerSpeed() { horizontalSpeed = HeroSpeed(); }

float Unit::HeroSpeed() const { return player ? player->GetWalkSpeed() : defaultHorizontalSpeed; }

void Unit::StartWalkPeriod() {
    walkPeriod = true;
    // Timers are not extended: with calls at 0 s and 2 s, the gait ends at 3 s, not 5 s.
    Invoke(walkPeriodSeconds, [this] { walkPeriod = false; });
}

void Unit::SetDetectorActive(bool active) {
    // A unit that stops listening for the hero also stops counting as near it; otherwise a stale
    // flag would let a tap recruit it from inside a building.
    if (!active) canInteract = false;
    // Turning the detector on does not set canInteract; that waits for HandlePlayerClose.
    if (PlayerDetector* near = detector.Get()) near->GetObject().SetActive(active);
}

void Unit::SetLayer(const std::string& layer) {
    if (skin) skin->SetLayer(layer);
}

// --- Proximity and selection ---

void Unit::ShowRoleTitle() {
    if (!presentor) return;
    presentor->SetLevelNumber(currentLevel);
    presentor->ShowTitle(RoleNameKey(currentRole), ShowsLevel(currentRole));
}

void Unit::HandlePlayerClose() {
    // Leaves canInteract unset and shows no title or outline for a cook, however near the hero is.
    if (currentRole == UnitRole::Cook) return;
    canInteract = true;
    ShowRoleTitle();
    if (skin) skin->SetInteractionOutline();
}

void Unit::HandlePlayerFar() {
    canInteract = false;
    if (presentor) presentor->HideRoleInfo();
    if (skin) skin->UnsetInteractionOutline();
}

void Unit::HandleReachedCampfire() {
    ReachCampfireCallbackForTutorial.Invoke();
    SetDetectorActive(true);
}

void Unit::HandleFinishBuilding() {
    // Leaving Job has no exit action, so the detector is turned on here instead of in
    // ExitActivity.
    SetDetectorActive(true);
    StartWalkPeriod();
}

void Unit::HandleSelection() {
    ShowRoleTitle();
    if (presentor) presentor->ShowActionButtons();
    if (skin) skin->SetSelectionOutline();
}

void Unit::CancelSelection() {
    if (presentor) {
        presentor->HideRoleInfo();
        presentor->HideActionButtons();
    }
    if (skin) skin->UnsetSelectionOutline();
    // Raised last, so listeners find the title, buttons and outline already taken down.
    OnCancelingSelection.Invoke();
}

// --- Offers ---

void Unit::StartBonus(OfferName name, float speed) {
    // Applies to all three harvesting jobs whatever the current role, so a unit that changes to
    // one of them during the offer already has the bonus. Only the speed boost reads speed, and
    // offers not listed here leave the unit unchanged.
    for (HarvesterJob* job : {HarvesterFor(ResourceType::Gold), HarvesterFor(ResourceType::Wood),
                              HarvesterFor(ResourceType::Rock)}) {
        if (!job) continue;
        switch (name) {
            case OfferName::Autoharvest: job->EnableAutoHarvest(); break;
            case OfferName::SpeedBoostHarvesters: job->EnableSpeedBoost(speed); break;
            case OfferName::DoubleAmount: job->EnableDoubleAmount(); break;
            default: break;
        }
    }
}

void Unit::FinishBonus(OfferName name) {
    for (HarvesterJob* job : {HarvesterFor(ResourceType::Gold), HarvesterFor(ResourceType::Wood),
                              HarvesterFor(ResourceType::Rock)}) {
        if (!job) continue;
        switch (name) {
            case OfferName::Autoharvest: job->DisableAutoHarvest(); break;
            // Hands over the unit's scene default as the speed to use once the boost ends, not the
            // hero-based speed it may have while following.
            case OfferName::SpeedBoostHarvesters: job->DisableSpeedBoost(defaultHorizontalSpeed); break;
            case OfferName::DoubleAmount: job->DisableDoubleAmount(); break;
            default: break;
        }
    }
}

Vastholm::Battle::BattleActivity* Unit::GetBattleActivity() const { return battleActivity.Get(); }

Engine::Transform& Unit::GetTransformForPointer() { return GetTransform(); }
