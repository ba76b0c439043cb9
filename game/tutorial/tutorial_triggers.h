#pragma once

#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "engine/ui/button.h"
#include "game/common/unit_role.h"
#include "game/tutorial/step_ending_trigger.h"

class Building;
class SquadController;
class Unit;
namespace Vastholm::Battle {
class BattleController;
}

// The conditions that end tutorial steps. Each watches only while its step's object is active; the
// polling kinds fire once per frame while their condition holds, the others on their event.
namespace Vastholm::Tutorial {

// The hero is close enough to act on the last unit of `targetRole` (taken when enabled). Without
// such a unit it looks again each frame and never fires.
class CanInteractWithUnit : public StepEndingTrigger {
public:
    UnitRole targetRole = UnitRole::Knight;
    Engine::Handle<Unit> target;

    void OnEnable() override;
    void Update() override;

private:
    void FindTarget();
};

// The hero stands by `target`.
class CloseToBuilding : public StepEndingTrigger {
public:
    Engine::Handle<Building> target;

    void Update() override;
};

// A round has been prepared with warriors.
class EnterFightTrigger : public StepEndingTrigger {
public:
    Engine::Handle<Vastholm::Battle::BattleController> controller;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId subscription = 0;
};

// `target` has finished a build or an upgrade.
class FinishBuild : public StepEndingTrigger {
public:
    Engine::Handle<Building> target;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId subscription = 0;
};

// Every fighter stands at its start point.
class ReadyToFight : public StepEndingTrigger {
public:
    Engine::Handle<Vastholm::Battle::BattleController> controller;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId subscription = 0;
};

// The last unit of `targetRole` has joined the squad. When enabled, every unit of the role stands
// still and the pointer points at the target; without such a unit it looks again each frame.
class RecruitUnit : public StepEndingTrigger {
public:
    UnitRole targetRole = UnitRole::Knight;
    Engine::Handle<Unit> target;
    Engine::Handle<SquadController> squad;

    void OnEnable() override;
    void Update() override;

private:
    void FindTarget();
};

// The squad's selected unit is `target`.
class SelectUnit : public StepEndingTrigger {
public:
    Engine::Handle<SquadController> squad;
    Engine::Handle<Unit> target;

    void Update() override;
};

// `button` is clicked; its own action runs as well.
class TapTheButton : public StepEndingTrigger {
public:
    Engine::Handle<Engine::Button> button;

    void OnEnable() override;
    void OnDisable() override;

private:
    void EndStep() { TriggerEndStep(); }

    Engine::SubscriptionId listener = 0;
};

}  // namespace Vastholm::Tutorial
