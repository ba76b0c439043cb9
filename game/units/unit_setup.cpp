/*
 * Rebuilds a unit from a saved record and writes such a record back. Setup clears the old state,
 * sets up each part with its saved progress, then enters the role, then the activity, and last
 * restores what those entries may have changed. That order matters: values written earlier could
 * be overwritten by a role or activity entry. Buildings appear in the record as ids, which the
 * converter turns into handles and back. Newly arrived units take the same path with a mostly
 * default record.
 */
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_activity.h"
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
#include "game/units/unit.h"
#include "game/units/unit_role_provider.h"
#include "game/units/unit_skin_controller.h"
#include "game/units/units_quantity.h"
#include "game/units/upgrading_activity.h"
#include "game/units/wizard_job.h"
#include "game/units/wood_cutter_job.h"

namespace {

// Parts are optional: an empty handle is skipped, so a unit without that activity can still be set
// up.
template <class T>
void SetUp(const Engine::Handle<T>& part, Unit& unit, UnitSkinController& skin, UnitUIPresentor& panel) {
    if (T* activity = part.Get()) activity->Setup(unit, skin, panel);
}

// Setup runs first so that the saved values written after it stand, and the indicator is refreshed
// last, once the carried amount is in place.
void RestoreHarvester(HarvesterJob* job, Unit& unit, UnitSkinController& skin, UnitUIPresentor& panel,
                      float speed, bool canHarvest, int carry, float timer) {
    if (!job) return;
    job->Setup(unit, skin, panel);
    job->currentMovementSpeed = speed;
    job->canHarvest = canHarvest;
    job->currentResourceCarry = carry;
    job->harvestTimer = timer;
    job->UpdateResourceIndicator();
}

// For a missing job the record keeps its default values.
void CaptureHarvester(const HarvesterJob* job, bool& canHarvest, std::int32_t& carry, float& timer) {
    if (!job) return;
    canHarvest = job->canHarvest;
    carry = job->currentResourceCarry;
    timer = job->harvestTimer;
}

}  // namespace

void Unit::Setup(const UnitSave& data, const SceneBuildingConverter& converter) {
    UnitSkinController* skinController = skin.Get();
    UnitUIPresentor* panel = presentor.Get();
    // Both are dereferenced all the way down, so the check comes before anything is changed and a
    // failed setup leaves the unit as it was.
    if (!skinController || !panel) {
        Engine::Log::Error("Unit " + GetObject().Name() + " has no skin controller or no overhead panel", &GetObject());
        return;
    }

    // What an earlier life of a pooled object left behind goes first: its gait timers and routines,
    // its activity (so the saved one is entered with its entry action), its flags.
    CancelAllInvokes();
    StopAllRoutines();
    activity.Reset();
    currentActivity = ActivityName::Undefined;
    lastActivity = ActivityName::Undefined;
    isOfflineAccomplishing = false;
    canInteract = false;

    GetTransform().SetPosition({data.unitPosition.x, data.unitPosition.y, data.unitPosition.z});
    currentRowCoord = data.lastRowCoord;
    // The harvesters below receive this speed as their own, so it has to be reset before they are
    // restored.
    horizontalSpeed = defaultHorizontalSpeed;
    walkPeriod = false;
    // The panel needs the level now; it is written once more after the role change, which may
    // alter it.
    currentLevel = data.level;
    panel->SetLevelNumber(currentLevel);

    player = Engine::Handle<Player>(GetScene().FindObjectOfType<Player>());
    quantity = Engine::Handle<UnitsQuantity>(GetScene().FindObjectOfType<UnitsQuantity>());
    serialNumberHolder = Engine::Handle<SerialNumbersHolder>(GetScene().FindObjectOfType<SerialNumbersHolder>());

    panel->Setup();
    // The controller caches this index and gives it to whichever figure the role change brings up,
    // so the call has to come before the role is set.
    skinController->Setup(data.indexInLayer);

    // A settler that has not reached the campfire yet cannot be recruited.
    SetDetectorActive(data.reachedCampfire);

    SetUp(standingActivity, *this, *skinController, *panel);
    SetUp(followingActivity, *this, *skinController, *panel);
    SetUp(transitionActivity, *this, *skinController, *panel);

    if (TransitionActivity* transition = transitionActivity.Get()) {
        transition->pointIndex = data.pointIndex;
        IUnitRoleProvider* provider = nullptr;
        // GetDataForSave writes -1 for no provider. When no building is found the provider stays
        // null without an error; only a building that cannot teach is logged.
        if (Building* building = converter.GetBuilding(data.roleProviderBuildingID).Get()) {
            provider = building->AsRoleProvider();
            if (!provider) {
                Engine::Log::Error("Building " + building->GetObject().Name() + " is not a role provider", &GetObject());
            }
        }
        // A null provider is passed on as well, which replaces one kept from an earlier life of a
        // pooled unit.
        transition->SetLearningProvider(provider);
    }

    SetUp(upgradingActivity, *this, *skinController, *panel);
    SetUp(battleActivity, *this, *skinController, *panel);
    SetUp(returnFromBattleActivity, *this, *skinController, *panel);
    if (UnemployedJob* settler = unemployedJob.Get()) {
        settler->Setup(*this, *skinController, *panel);
        settler->reachedCampfire = data.reachedCampfire;
    }

    if (BuilderJob* builder = builderJob.Get()) {
        builder->Setup(*this, *skinController, *panel);
        // As with the provider, a null target is handed over too, so a pooled builder does not
        // keep its old building.
        builder->SetTargetBuilding(converter.GetBuilding(data.builderJobTargetID).Get());
    }

    if (CookJob* cook = cookJob.Get()) {
        cook->Setup(*this, *skinController, *panel);
        cook->isCooking = data.isCooking;
    }

    // All three harvesters are restored whatever the current role is, because the record keeps a
    // separate flag, amount and timer for each.
    RestoreHarvester(minerJob.Get(), *this, *skinController, *panel, horizontalSpeed, data.canHarvestGold,
                     data.goldCount, data.goldHarvestingTimer);
    RestoreHarvester(rockCrasherJob.Get(), *this, *skinController, *panel, horizontalSpeed, data.canHarvestRocks,
                     data.rocksCount, data.rocksHarvestingTimer);
    RestoreHarvester(woodCuttingJob.Get(), *this, *skinController, *panel, horizontalSpeed, data.canHarvestWood,
                     data.woodCount, data.woodHarvestingTimer);

    SetUp(archerJob, *this, *skinController, *panel);
    SetUp(wizardJob, *this, *skinController, *panel);
    SetUp(knightJob, *this, *skinController, *panel);

    // For example, a pooled miner restored as a miner has just had its settler figure shown, and
    // this call brings the miner's figure back. With a different role this step is skipped and the
    // change is left to SetNewRole.
    if (data.currentRole == currentRole) {
        // The skin's setup showed the settler; a role kept from an earlier life needs its figure back.
        skinController->ChangeRoleSkin(currentRole);
    }
    SetNewRole(data.currentRole);
    // The record's numbers replace what the role's entry (or a pooled object's old role's exit) set.
    serialNumber = data.serialNumber;
    currentLevel = data.level;

    // A fight does not survive a restart: the warrior walks home.
    SetActivity(data.currentActivity == ActivityName::Battle ? ActivityName::ReturnFromBattle : data.currentActivity);

    // A builder restored at work is out of the hero's reach, as when it was sent: recruited away, it
    // would leave its building in progress for good.
    if (const BuilderJob* builder = builderJob.Get(); builder && currentActivity == ActivityName::Job &&
                                                      currentRole == UnitRole::Builder) {
        // The detector was switched on above for a unit that had reached the campfire, so it is
        // switched off here only after role and activity are known. A target in any other state
        // leaves the detector alone.
        const Building* target = builder->GetTargetBuilding();
        if (target && target->GetBuildingState() == BuildState::InProgress) SetDetectorActive(false);
    }
    // Written after SetActivity, so the saved value stands whatever the activity change recorded.
    lastActivity = data.lastActivity;
    // The layer goes to the current figure only, so it has to wait for the role's figure. A record
    // without a layer name leaves the figure's own layer in place.
    if (data.layerName) skinController->SetLayer(*data.layerName);
    skinController->SetFacingSide(static_cast<float>(data.faceDirection));

    // Entering the activity is followed by a separate start of the training, in the same order as
    // in StartUpgrading.
    if (currentActivity == ActivityName::Upgrading) {
        if (UpgradingActivity* upgrading = upgradingActivity.Get()) upgrading->StartTraining();
    }
    // A unit saved at point 0, 1 or 2 of its path comes back without a shadow, while one saved at
    // point 3 keeps it. This too acts on the current figure and so follows the role change.
    if (currentActivity == ActivityName::Transition && transitionActivity && transitionActivity->pointIndex <= 2) {
        skinController->HideShadow();
    }
}

// Reads the state without changing it. Each absent part leaves its fields at the record's
// defaults, so a unit with only some of the jobs can still be saved.
UnitSave Unit::GetDataForSave(const SceneBuildingConverter& converter) const {
    UnitSave data;
    const Engine::Vector3 position = GetTransform().Position();
    data.unitPosition = SerializableVector(position.x, position.y, position.z);
    data.lastRowCoord = currentRowCoord;
    if (const UnitSkinController* skinController = skin.Get()) {
        // This is the controller's cached index, which holds for the unit whichever figure is
        // shown; the layer name is read from the current figure.
        data.indexInLayer = skinController->GetIndexInLayer();
        data.layerName = skinController->GetCurrentLayer();
        data.faceDirection = skinController->GetFaceDirection();
    }
    data.level = currentLevel;
    data.serialNumber = serialNumber;
    data.lastActivity = lastActivity;
    // Battle is stored as it is; the switch to walking home happens when the record is loaded.
    data.currentActivity = currentActivity;
    data.currentRole = currentRole;
    if (const TransitionActivity* transition = transitionActivity.Get()) {
        IUnitRoleProvider* provider = transition->TargetProvider();
        // The provider is an interface, so its building is asked for and looked up by handle to
        // get an id.
        data.roleProviderBuildingID = provider ? converter.GetID(Engine::Handle<Building>(provider->ProviderBuilding())) : -1;
        data.pointIndex = transition->pointIndex;
    }
    if (const UnemployedJob* settler = unemployedJob.Get()) data.reachedCampfire = settler->reachedCampfire;
    if (const BuilderJob* builder = builderJob.Get()) {
        data.builderJobTargetID = converter.GetID(Engine::Handle<Building>(builder->GetTargetBuilding()));
    }
    if (const CookJob* cook = cookJob.Get()) data.isCooking = cook->isCooking;
    // The argument order must match the fields that Setup reads back for the same job, or one
    // resource's amount would end up with another.
    CaptureHarvester(minerJob.Get(), data.canHarvestGold, data.goldCount, data.goldHarvestingTimer);
    CaptureHarvester(rockCrasherJob.Get(), data.canHarvestRocks, data.rocksCount, data.rocksHarvestingTimer);
    CaptureHarvester(woodCuttingJob.Get(), data.canHarvestWood, data.woodCount, data.woodHarvestingTimer);
    return data;
}
