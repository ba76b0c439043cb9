#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/buildings/building.h"
#include "game/common/resources_amount.h"
#include "game/common/unit_role.h"

class TrainingPlacePresentor;
class UnitProgression;

// The training ground: it raises one knight, archer or wizard at a time by one level, for the price
// of that level in the warrior kind's progression. The warrior walks to the training position and
// attacks a dummy there (its upgrading activity), advancing the ground's timer once per frame while
// it stands in position; the ground's OnFinishTraining gives it the level. The ground's own level
// limits nothing, and it is built once: a builder is only offered the site.
class TrainingPlace : public Building {
public:
    // Scene values.
    Engine::Handle<TrainingPlacePresentor> trainingPresentor;
    Engine::Handle<Engine::Object> positionForTraining;
    Engine::Handle<Engine::Object> targetForArchers;
    Engine::Handle<Engine::Object> targetForWizards;
    // The balance records of the three kinds, owned by the scene's balance records.
    const UnitProgression* knightProgression = nullptr;
    const UnitProgression* archerProgression = nullptr;
    const UnitProgression* wizardProgression = nullptr;

    // Whether the skip buttons are offered while training; the tutorial turns it off for a guided
    // training.
    bool CanSkipTraining = true;
    bool isTraining = false;
    float trainingTimer = 0.0f;
    float trainingDuration = 0.0f;
    const UnitProgression* currentProgression = nullptr;
    ResourcesAmount cachedTrainingCost;
    int cachedSkipTrainingCost = 0;

    // Raised when a training starts; the tutorial listens.
    Engine::Event<> OnStartTraining;
    // Raised when a training ends; the trainee's upgrading activity listens.
    Engine::Event<> OnFinishTraining;

    // --- The trainee's side ---

    Engine::Vector3 GetPositionForTraining() const;
    Engine::Vector3 GetTargetForArchers() const;
    Engine::Vector3 GetTargetForWizards() const;
    // One frame of training, called by the trainee standing at the training position.
    void PerformTraining();

    // --- Prices and rules ---

    // The kind's record, or nullptr for a unit that is no warrior.
    const UnitProgression* ProgressionFor(UnitRole role) const;
    // The warrior has reached the last level its kind's price list (or the strength tables) hold:
    // nothing more to train.
    bool IsAtLastLevel(const Unit& warrior) const;

    // --- Buttons ---

    // The train button: pays the selected warrior's next level and sends it to train. Does nothing
    // while a training runs, without a selected warrior, or for one at its last level.
    void TryStartTraining();
    void SkipTrainingForGems();
    void SkipTrainingForAds();
    // Only the site is built: a built ground takes no upgrade.
    void TryBuild() override;

    void Update() override;

    using Building::Setup;
    void Setup(const TrainingFieldSave& data);
    std::string FullTypeName() const override { return "TrainingPlace"; }
    void Initialize() override { Setup(TrainingFieldSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;

private:
    // The selected warrior's price and skip price, shown on the panel.
    void SetCostsForTraining(const Unit& warrior);
    void StartTraining(const Unit& warrior);
    void FinishTraining();
    void ShowNobody();
    bool CanSkipRunningTraining() const;
    void ConfirmTrainingSkip(int forTraining);

    // The number of trainings started; a video's confirmation names the training it was asked for.
    int trainCounter = 0;
};
