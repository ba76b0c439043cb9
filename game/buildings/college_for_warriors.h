#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/buildings/building.h"
#include "game/common/unit_role.h"
#include "game/units/unit_role_provider.h"

class Barrack;
class CollegePresentor;
class SerialNumbersHolder;
class UnitProgression;
class UnitsQuantity;

// A warrior school: it turns settlers into warriors of `givenRole` (knight, archer or wizard) at
// level 1, up to the warrior limit the barracks give and three of each kind. It never raises a
// warrior's level (the training ground does), and it is built once: a builder is only offered the
// site. It teaches one learner at a time, as the settler school does: the school takes the price
// and keeps the timer, the learner walks in along `pointsSequence` and advances the timer at the
// learning point. Its builder works beside the door, off the learners' path.
class CollegeForWarriors : public Building, public IUnitRoleProvider {
public:
    // How far to the right of the entrance a builder stands.
    static constexpr float builderOffset = 1.46f;

    // Scene values.
    Engine::Handle<CollegePresentor> collegePresentor;
    Engine::Handle<UnitsQuantity> quantity;
    Engine::Handle<SerialNumbersHolder> serialNumbersHolder;
    UnitRole givenRole = UnitRole::Knight;
    // The balance record of the warrior kind, owned by the scene's balance records.
    const UnitProgression* roleProgression = nullptr;
    // Door, inside, learning point, inside, street.
    std::vector<Engine::Handle<Engine::Object>> pointsSequence;

    bool isTeaching = false;
    float teachingDuration = 0.0f;
    float teachingTimer = 0.0f;
    int cachedSkipPriceForTeaching = 0;

    // --- The learner's side ---

    IUnitRoleProvider* AsRoleProvider() override { return this; }
    Engine::Event<>& OnFinishTeaching() override { return finishTeaching; }
    UnitRole GetGivenRole() const override { return givenRole; }
    // One frame of teaching at the learning point; the teaching ends once the timer is full.
    void PerformTeaching() override;
    float GetTransitionProgress() const override;
    std::vector<Engine::Vector3> GetTargetPointsSequence() const override;
    Building& ProviderBuilding() override { return *this; }

    // --- Prices and rules ---

    // The price list of the serial number the next warrior of the kind will get; the first taught
    // knight is the village's second.
    ResourcesAmount GetTeachCostForUnemployed() const;
    float GetTeachDurationForUnemployed() const;
    // False for a settler once the kind has its three.
    bool CanSelectedUnitBeTeached() const;
    // The warriors, with the settlers already on their way into a warrior school, fill the limit.
    bool HaveMaxWarriors() const;

    // --- Buttons ---

    // The teach button: refuses at the warrior limit (HaveMaxWarriors with a built barrack,
    // NoBarrack without) and while teaching (SchoolIsBusy), pays, sends the settler in and starts
    // the timer.
    void TryTeach();
    void SkipLearningForGems();
    void SkipLearningForAds();

    // Only the site is built: a built school takes no upgrade.
    void TryBuild() override;

    Engine::Vector3 GetStandingPointForBuilder() const override;
    void OnCreate() override;
    void Update() override;

    using Building::Setup;
    void Setup(const SchoolSave& data);
    std::string FullTypeName() const override { return "CollegeForWarriors"; }
    void Initialize() override { Setup(SchoolSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;

private:
    // Settlers walking into or learning at any warrior school of the scene: one per busy school.
    int LearnersOnTheirWay() const;
    void ShowNobody();
    void StartTeaching();
    void FinishLearning();
    void ConfirmTeachingSkip(int forTeaching);
    bool CanSkipRunningTeaching() const;

    Engine::Handle<Barrack> barrack;
    Engine::Event<> finishTeaching;
    // The number of teachings started; a video's confirmation names the teaching it was asked for.
    int teachCounter = 0;
};
