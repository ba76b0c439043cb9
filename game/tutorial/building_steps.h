#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/tutorial/tutorial_step.h"

class Building;
class InputTouchReader;
class Player;
class SquadController;
class Storage;
class UIController;
class Unit;

// The steps of the street's buildings, and the tutorial's last step.
namespace Vastholm::Tutorial {

// Have the first builder build `target`; ends once it counts as built. With guideThrough the
// pointer leads through recruiting and selecting the builder and pressing the build button; with
// showCinematic the hero waits in the cinematic frame while the builder works.
class Step_BuildSomething : public TutorialStep {
public:
    Engine::Handle<Building> target;
    Engine::Handle<Engine::Object> buildButton;
    bool canSkipBuilding = true;
    bool guideThrough = true;
    bool showCinematic = false;

    void StartStep(StepFinishCallback callback) override;

protected:
    void StepUpdate() override;

private:
    void GuideToBuild(PointerBrain& pointer, Building& building);

    Engine::Handle<Unit> builder;
    Engine::Handle<SquadController> squad;
    Engine::Handle<UIController> controller;
    Engine::Handle<InputTouchReader> touchReader;
    Engine::Handle<Player> player;
};

// Ends as soon as the storage counts as built (however that came about).
class Step_SkipStorageBuilding : public TutorialStep {
public:
    void StartStep(StepFinishCallback callback) override;

protected:
    void StepUpdate() override;

private:
    Engine::Handle<Storage> storage;
};

// Applies its data and ends at once: the tutorial is over.
class Step_LastStepOfTutorial : public TutorialStep {
public:
    void StartStep(StepFinishCallback callback) override;
};

}  // namespace Vastholm::Tutorial

// Ends once `target` has appeared in the street.
class Step_WairForBuildingToAppear : public Vastholm::Tutorial::TutorialStep {
public:
    Engine::Handle<Building> target;

protected:
    void StepUpdate() override;
};
