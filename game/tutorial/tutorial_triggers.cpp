/*
 * Watches for the conditions that end tutorial steps and reports them through TriggerEndStep. Some
 * kinds subscribe in OnEnable and let go in OnDisable, keeping the id in between, with 0 meaning
 * no subscription; the others test their condition in Update. The kinds that look for a unit by
 * role repeat the search while their handle is empty. A handle that yields nothing means the
 * condition is not met.
 */
#include "game/tutorial/tutorial_triggers.h"

#include "engine/scene/scene.h"
#include "game/battle/battle_controller.h"
#include "game/buildings/building.h"
#include "game/hero/squad_controller.h"
#include "game/tutorial/pointer_brain.h"
#include "game/units/unit.h"

namespace Vastholm::Tutorial {

void CanInteractWithUnit::OnEnable() { FindTarget(); }

void CanInteractWithUnit::FindTarget() {
    target.Reset();
    GetScene().ForEachObjectOfType<Unit>([this](Unit& unit) {
        // Each match replaces the one before, so the last unit visited stays.
        if (unit.GetCurrentRole() == targetRole) target = Engine::Handle<Unit>(unit);
    });
}

void CanInteractWithUnit::Update() {
    if (!target) FindTarget();
    // Can fire on many frames in a row; once nobody listens, TriggerEndStep does nothing.
    if (const Unit* unit = target.Get(); unit && unit->CanInteract()) TriggerEndStep();
}

void CloseToBuilding::Update() {
    if (const Building* building = target.Get(); building && building->PlayerIsClose()) TriggerEndStep();
}

void EnterFightTrigger::OnEnable() {
    if (auto* battle = controller.Get()) subscription = battle->OnComeToBattle.Add([this] { TriggerEndStep(); });
}

void EnterFightTrigger::OnDisable() {
    if (auto* battle = controller.Get(); battle && subscription != 0) battle->OnComeToBattle.Remove(subscription);
    // Cleared even when the controller is gone, so an old id is not used after the next OnEnable.
    subscription = 0;
}

void FinishBuild::OnEnable() {
    if (Building* building = target.Get()) {
        subscription = building->OnFinishBuildProcess.Add([this] { TriggerEndStep(); });
    }
}

void FinishBuild::OnDisable() {
    if (Building* building = target.Get(); building && subscription != 0) {
        building->OnFinishBuildProcess.Remove(subscription);
    }
    subscription = 0;
}

void ReadyToFight::OnEnable() {
    if (auto* battle = controller.Get()) subscription = battle->OnReadyToFight.Add([this] { TriggerEndStep(); });
}

void ReadyToFight::OnDisable() {
    if (auto* battle = controller.Get(); battle && subscription != 0) battle->OnReadyToFight.Remove(subscription);
    subscription = 0;
}

void RecruitUnit::OnEnable() {
    // A squad set in the scene is kept; the search only fills an empty handle.
    if (!squad) squad = Engine::Handle<SquadController>(GetScene().FindObjectOfType<SquadController>());
    FindTarget();
}

void RecruitUnit::FindTarget() {
    target.Reset();
    GetScene().ForEachObjectOfType<Unit>([this](Unit& unit) {
        if (unit.GetCurrentRole() != targetRole) return;
        unit.StandStill();
        target = Engine::Handle<Unit>(unit);
    });
    Unit* unit = target.Get();
    if (!unit) return;
    if (auto* pointer = GetScene().FindObjectOfType<PointerBrain>()) {
        // The last value is smoothTransition: the pointer jumps to the unit instead of gliding.
        pointer->SetTarget({Engine::Handle<Engine::Object>(unit->GetObject()), PointerTargetType::Unit, false});
    }
}

void RecruitUnit::Update() {
    if (!target) FindTarget();
    const Unit* unit = target.Get();
    const SquadController* party = squad.Get();
    if (unit && party && party->HasUnit(*unit)) TriggerEndStep();
}

void SelectUnit::Update() {
    const SquadController* party = squad.Get();
    const Unit* unit = target.Get();
    // Both are checked for null first: with nothing selected, a null selection would equal a
    // missing target and end the step.
    if (party && unit && party->GetSelectedUnit() == unit) TriggerEndStep();
}

void TapTheButton::OnEnable() {
    if (Engine::Button* clicked = button.Get()) listener = clicked->onClick.AddListener([this] { EndStep(); });
}

void TapTheButton::OnDisable() {
    if (Engine::Button* clicked = button.Get(); clicked && listener != 0) clicked->onClick.RemoveListener(listener);
    listener = 0;
}

}  // namespace Vastholm::Tutorial
