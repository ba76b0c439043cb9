#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/signal/event.h"
#include "game/tutorial/tutorial_step.h"

class Campfire;
class Kitchen;
class Player;
class SquadController;
class Storage;
class UIController;
class Unit;
class UnitSpawner;

// The steps of the village's meals and settlers, and of the first wood.
namespace Vastholm::Tutorial {

// Carry the cooked soup from the kitchen to the campfire. Needs a trigger (the campfire's soup
// button); when it fires, the newcomer's arrival is watched with the hero held still.
class Step_BaitNewSettler : public TutorialStep {
public:
    Engine::Handle<Engine::Object> soupButton;
    Engine::Handle<Engine::Object> putFoodButton;

    void StartStep(StepFinishCallback callback) override;

protected:
    void StepUpdate() override;

private:
    void HoldForArrival();

    Engine::Handle<UIController> controller;
    Engine::Handle<Kitchen> kitchen;
    Engine::Handle<Campfire> campfire;
    Engine::Handle<Player> player;
    Engine::SubscriptionId arrivalSubscription = 0;
};

// Have the cook cook a meal; ends when the kitchen finishes cooking while the step runs.
class Step_MakeSoup : public TutorialStep {
public:
    Engine::Handle<Engine::Object> cookButton;

    void StartStep(StepFinishCallback callback) override;

protected:
    void StepUpdate() override;
    void StepEnded() override;

private:
    Engine::Handle<Kitchen> kitchen;
    Engine::Handle<SquadController> squad;
    Engine::SubscriptionId cookedSubscription = 0;
};

// Wait until a newcomer who has not yet reached the campfire gets there; newcomers appear near the
// hero meanwhile.
class Step_WaitForNewSettler : public TutorialStep {
public:
    Engine::Handle<Unit> newSettler;
    bool callbackWasSet = false;

    void StartStep(StepFinishCallback callback) override;

protected:
    void StepUpdate() override;
    void StepEnded() override;

private:
    void EndStepReaction();

    Engine::Handle<UnitSpawner> spawner;
    Engine::SubscriptionId arrivalSubscription = 0;
};

// Wait for the wood cutter's first delivery at the storage; the wood cutter is sent back to work
// and, when far away, brought next to the storage.
class Step_WaitForDeliverWood : public TutorialStep {
public:
    float distanceToStorageForSpawn = 3.0f;

    void StartStep(StepFinishCallback callback) override;
    void TriggerEndStep();

protected:
    void StepEnded() override;

private:
    void MoveLoggerNextToStorage();

    Engine::Handle<Storage> storage;
    Engine::Handle<SquadController> squad;
    Engine::Handle<Unit> logger;
    Engine::SubscriptionId deliverySubscription = 0;
};

}  // namespace Vastholm::Tutorial
