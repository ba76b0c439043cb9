/*
 * Turns each order into a change of activity and hands the part that carries it out its target or
 * start signal. Orders to build or harvest also switch the detector off, while standing still
 * changes the activity without the kick. The remaining methods report on carried resources and the
 * walk to a role provider, or pass a follow target or skin change on.
 */
#include "engine/log/log.h"
#include "game/buildings/building.h"
#include "game/units/builder_job.h"
#include "game/units/following_activity.h"
#include "game/units/harvester_job.h"
#include "game/units/standing_activity.h"
#include "game/units/transition_activity.h"
#include "game/units/unit.h"
#include "game/units/unit_role_provider.h"
#include "game/units/unit_skin_controller.h"
#include "game/units/upgrading_activity.h"

// Every order kicks the unit from the squad first and sets its own activity afterwards, so a
// follower passes through its last activity on the way to the ordered one.

void Unit::KickFromSquad() {
    // Listeners hear of the kick before the selection is dropped and the last activity returns, so
    // they still see the unit as it was.
    OnKickingFromSquad.Invoke(*this);
    CancelSelection();
    ReturnToLastActivity();
}

void Unit::StandStill() {
    // The point is moved before the activity is entered, so its entry already finds the current
    // position.
    if (StandingActivity* standing = standingActivity.Get()) standing->SetStandingPointAtCurrentPosition();
    SetActivity(ActivityName::Standing);
}

void Unit::StartTransition(IUnitRoleProvider* provider) {
    if (!provider) {
        Engine::Log::Error("StartTransition without a role provider on " + GetObject().Name(), &GetObject());
        return;
    }
    // The kick comes before the provider is handed over: leaving a Transition on the way would
    // otherwise empty the new path at once.
    KickFromSquad();
    if (TransitionActivity* transition = transitionActivity.Get()) {
        // The index belongs to the previous path; a new walk has to begin at point 0.
        transition->pointIndex = 0;
        transition->SetLearningProvider(provider);
    }
    SetActivity(ActivityName::Transition);
    StartTransitionCallbackForTutorial.Invoke();
}

void Unit::StartUpgrading() {
    KickFromSquad();
    SetActivity(ActivityName::Upgrading);
    if (UpgradingActivity* upgrading = upgradingActivity.Get()) upgrading->StartTraining();
}

void Unit::StartBuild(Building& target) {
    KickFromSquad();
    SetActivity(ActivityName::Job);
    if (BuilderJob* builder = builderJob.Get()) builder->SetTargetBuilding(&target);
    SetDetectorActive(false);
}

void Unit::StartHarvesting(HarvesterJob* job) {
    KickFromSquad();
    SetActivity(ActivityName::Job);
    SetDetectorActive(false);
    if (job) job->AllowHarvesting();
}

void Unit::StartHarvestingGold() { StartHarvesting(HarvesterFor(ResourceType::Gold)); }
void Unit::StartHarvestingWood() { StartHarvesting(HarvesterFor(ResourceType::Wood)); }
void Unit::StartHarvestingStone() { StartHarvesting(HarvesterFor(ResourceType::Rock)); }

bool Unit::HaveMaxResource(ResourceType type) const {
    const HarvesterJob* job = HarvesterFor(type);
    // A unit with no harvester for the type counts as full, so nobody waits for it to gather more.
    return !job || job->HasMaxAmount();
}

bool Unit::IsTransitioningToCook() const {
    // The transition can hold a provider while another activity is current, so the provider alone
    // proves nothing.
    if (currentActivity != ActivityName::Transition) return false;
    const TransitionActivity* transition = transitionActivity.Get();
    const IUnitRoleProvider* provider = transition ? transition->TargetProvider() : nullptr;
    return provider && provider->GetGivenRole() == UnitRole::Cook;
}

void Unit::SetFollowingTransform(Engine::Object* target) {
    if (FollowingActivity* following = followingActivity.Get()) following->SetFollowingTransform(target);
}

void Unit::HandleSkinBuying() {
    if (skin) skin->SetRightWarriorsSkins();
}
