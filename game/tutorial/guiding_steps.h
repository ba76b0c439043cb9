#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/signal/event.h"
#include "game/tutorial/tutorial_step.h"

class Building;
class College;
class IUnitRoleProvider;
class ResourceTree;
class SquadController;
class TrainingPlace;
class Unit;

// The steps that lead a unit to a place: recruit it, walk there, select it, press the place's button.
namespace Vastholm::Tutorial {

// Send the first wood cutter to the tree. Ends by its trigger.
class Step_GetWood : public TutorialStep {
public:
    Engine::Handle<Engine::Object> harvestButton;

    void StartStep(StepFinishCallback callback) override;

protected:
    void StepUpdate() override;

private:
    Engine::Handle<Unit> logger;
    Engine::Handle<SquadController> squad;
    Engine::Handle<ResourceTree> tree;
};

// Have a settler taught at `provider`; ends once the settler has come out with its trade.
class Step_TeachSomebody : public TutorialStep {
public:
    Engine::Handle<Building> provider;
    Engine::Handle<Engine::Object> teachButton;
    bool isWaiting = false;

    void StartStep(StepFinishCallback callback) override;

protected:
    void StepUpdate() override;
    void StepEnded() override;

private:
    void Listen(Unit& unit);
    void HandleStartTransition() { isWaiting = true; }
    void HandleFinishTransition();

    Engine::Handle<Unit> settler;
    Engine::Handle<SquadController> squad;
    Engine::Handle<College> college;
    IUnitRoleProvider* providerInterface = nullptr;
    Engine::SubscriptionId startSubscription = 0;
    Engine::SubscriptionId finishSubscription = 0;
};

// Have the first builder raised a level at `school`; a builder already past level 1 ends it at once.
class Step_TrainBuilder : public TutorialStep {
public:
    Engine::Handle<Engine::Object> teachButton;
    // The builders' school: the street has a school for each trade, so the scene names it.
    Engine::Handle<College> school;
    bool isWaiting = false;

    void StartStep(StepFinishCallback callback) override;
    void TriggerEndStep();

protected:
    void StepUpdate() override;
    void StepEnded() override;

private:
    void HandleStartTeaching();
    bool AlreadyTrained() const;

    Engine::Handle<Unit> builder;
    Engine::Handle<SquadController> squad;
    Engine::SubscriptionId startSubscription = 0;
    Engine::SubscriptionId finishSubscription = 0;
};

// Have the first knight trained at the training ground, with the skip buttons held back.
class Step_TrainKnight : public TutorialStep {
public:
    Engine::Handle<Engine::Object> teachButton;
    bool isWaiting = false;

    void StartStep(StepFinishCallback callback) override;
    void TriggerEndStep();

protected:
    void StepUpdate() override;
    void StepEnded() override;

private:
    void HandleStartTraining();
    void Unsubscribe();

    Engine::Handle<Unit> knight;
    Engine::Handle<SquadController> squad;
    Engine::Handle<TrainingPlace> trainingField;
    Engine::SubscriptionId startSubscription = 0;
    Engine::SubscriptionId finishSubscription = 0;
};

}  // namespace Vastholm::Tutorial
