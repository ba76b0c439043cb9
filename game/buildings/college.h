#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/buildings/building.h"
#include "game/common/unit_role.h"
#include "game/units/unit_role_provider.h"

class CollegePresentor;
class SerialNumbersHolder;
class UnitProgression;
class UnitsQuantity;

// A settler school: it gives settlers the trade of `givenRole` at level 1 and raises its own
// workers by one level, up to its own level. It teaches one learner at a time: the school takes
// the price and keeps the timer, the learner walks in along `pointsSequence` and advances the
// timer once per frame at the learning point, and the school's OnFinishTeaching tells it to take
// the trade. Its builder works beside the door, off the learners' path.
class College : public Building, public IUnitRoleProvider {
public:
    // How far to the right of the entrance a builder stands.
    static constexpr float builderOffset = 1.46f;
    // The first wood cutter or rock crasher of a village without one costs this much gold only,
    // so that a village that lost its last one is never stuck without wood or rock.
    static constexpr int firstHarvesterGold = 100;

    // Scene values.
    Engine::Handle<CollegePresentor> collegePresentor;
    Engine::Handle<UnitsQuantity> quantity;
    Engine::Handle<SerialNumbersHolder> serialNumbersHolder;
    UnitRole givenRole = UnitRole::Builder;
    // The balance record of the trade, owned by the scene's balance records.
    const UnitProgression* roleProgression = nullptr;
    // Door, inside, learning point, inside, street.
    std::vector<Engine::Handle<Engine::Object>> pointsSequence;

    // Whether the skip buttons are offered while teaching; the tutorial turns it off for a guided
    // teaching.
    bool CanSkipTeaching = true;
    bool isTeaching = false;
    float teachingDuration = 0.0f;
    float teachingTimer = 0.0f;
    int cachedSkipPriceForTeaching = 0;

    // Raised when a teaching starts.
    Engine::Event<> OnStartLearning;

    // --- The learner's side ---

    IUnitRoleProvider* AsRoleProvider() override { return this; }
    Engine::Event<>& OnFinishTeaching() override { return finishTeaching; }
    UnitRole GetGivenRole() const override { return givenRole; }
    // One frame of teaching at the learning point; the teaching ends once the timer is full.
    void PerformTeaching() override;
    float GetTransitionProgress() const override;
    std::vector<Engine::Vector3> GetTargetPointsSequence() const override;
    Building& ProviderBuilding() override { return *this; }

    // --- Prices and rules, for the cached selected unit ---

    ResourcesAmount GetTeachCost() const;
    float GetTeachDuration() const;
    // A settler only while the trade has room; any unit only up to the school's level.
    bool CanSelectedUnitBeTeached() const;
    // Whether the cached unit is a learner here at all: a settler, or a worker of the school's
    // trade (a builder at the builders' school only up to the school's level).
    bool IsLearner(const Unit& unit) const;

    // --- Buttons ---

    // The teach button: checks that the selected unit may still be taught, pays, sends it in and
    // starts the timer. A second tap while teaching shows SchoolIsBusy and pays nothing.
    void TryTeach();
    void SkipLearningForGems();
    void SkipLearningForAds();

    Engine::Vector3 GetStandingPointForBuilder() const override;
    void Update() override;

    using Building::Setup;
    void Setup(const SchoolSave& data);
    std::string FullTypeName() const override { return "College"; }
    void Initialize() override { Setup(SchoolSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;

private:
    ResourcesAmount GetTeachCostForUnemployed() const;
    ResourcesAmount GetTeachCostForSameRole() const;
    void ShowLearnerPanel(const Unit& unit, ResourcesAmount costs);
    void ShowNobody();
    void StartTeaching();
    void FinishLearning();
    void ConfirmTeachingSkip(int forTeaching);
    bool CanSkipRunningTeaching() const;

    Engine::Event<> finishTeaching;
    // The number of teachings started; a video's confirmation names the teaching it was asked for.
    int teachCounter = 0;
};
