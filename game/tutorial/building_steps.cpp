/*
 * Holds tutorial steps that mostly wait for a building's state to change. Where StartStep is
 * overridden it calls the base class first and then looks up the scene objects it needs as
 * handles. StepUpdate resolves those handles again on every call and ends the step once the
 * building has reached the wanted state. The building step also steers the pointer until then,
 * while the last step ends within its own start.
 */
#include "game/tutorial/building_steps.h"

#include "engine/scene/scene.h"
#include "game/buildings/building.h"
#include "game/buildings/storage.h"
#include "game/hero/input_touch_reader.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/tutorial/pointer_brain.h"
#include "game/ui/ui_controller.h"
#include "game/units/unit.h"

namespace Vastholm::Tutorial {

namespace {

template <class T>
Engine::Handle<T> FindSingle(const Engine::Scene& scene) {
    return Engine::Handle<T>(scene.FindObjectOfType<T>(true));
}

}  // namespace

// --- Step_BuildSomething ---

void Step_BuildSomething::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    builder = Engine::Handle<Unit>(FindUnitWithRole(UnitRole::Builder));
    squad = FindSingle<SquadController>(GetScene());
    controller = FindSingle<UIController>(GetScene());
    touchReader = FindSingle<InputTouchReader>(GetScene());
    player = FindSingle<Player>(GetScene());
    // Applies only until the building is done; StepUpdate then sets the flag back to true.
    if (Building* building = target.Get()) building->CanSkipBuilding = canSkipBuilding;
}

void Step_BuildSomething::StepUpdate() {
    Building* building = target.Get();
    if (!building) return;
    // Checked before guideThrough and the pointer, so the step can end without guidance and
    // without a pointer.
    if (building->IsBuilt()) {
        if (UIController* ui = controller.Get()) ui->HideCinematicFrame();
        building->CanSkipBuilding = true;
        EndByItself();
        return;
    }
    if (!guideThrough) return;
    PointerBrain* pointer = Pointer();
    if (!pointer) return;
    switch (building->GetBuildingState()) {
        case BuildState::InProgress:
            pointer->SetHiding();
            // These calls repeat on each update in this state. The frame is hidden again by the
            // built branch above.
            if (showCinematic) {
                if (InputTouchReader* reader = touchReader.Get()) reader->canSelectUnitsInSquad = false;
                if (Player* hero = player.Get()) hero->DisableMovement();
                if (UIController* ui = controller.Get()) ui->ShowCinematicFrame();
            }
            break;
        case BuildState::NotBuilt:
            GuideToBuild(*pointer, *building);
            break;
        default:
            break;
    }
}

void Step_BuildSomething::GuideToBuild(PointerBrain& pointer, Building& building) {
    // The handle is empty if no builder was found at the start, and a unit can change its role;
    // either case leads to a new lookup.
    if (!builder || builder->GetCurrentRole() != UnitRole::Builder) {
        builder = Engine::Handle<Unit>(FindUnitWithRole(UnitRole::Builder));
    }
    Unit* unit = builder.Get();
    const SquadController* party = squad.Get();
    if (!unit || !party) {
        pointer.SetHiding();
        return;
    }
    const Engine::Handle<Engine::Object> unitObject(unit->GetObject());
    if (!party->HasUnit(*unit)) {
        pointer.SetTarget({unitObject, PointerTargetType::Unit, false});
    } else if (building.PlayerIsClose()) {
        // Any selected unit is enough here to move on to the button, whereas GuideUnitToPlace
        // insists on its own unit.
        if (!party->GetSelectedUnit()) {
            pointer.SetTarget({unitObject, PointerTargetType::Unit, true});
        } else {
            pointer.SetTarget({buildButton, PointerTargetType::Button, true});
        }
    } else {
        pointer.SetTarget({Engine::Handle<Engine::Object>(building.GetObject()), PointerTargetType::Building, true});
    }
}

// --- Step_SkipStorageBuilding ---

void Step_SkipStorageBuilding::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    storage = FindSingle<Storage>(GetScene());
}

void Step_SkipStorageBuilding::StepUpdate() {
    // Without a storage in the scene the step keeps waiting.
    if (const Storage* place = storage.Get(); place && place->IsBuilt()) EndByItself();
}

// --- Step_LastStepOfTutorial ---

void Step_LastStepOfTutorial::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    EndByItself();
}

}  // namespace Vastholm::Tutorial

void Step_WairForBuildingToAppear::StepUpdate() {
    // A missing building counts as not yet there, so the step waits on.
    if (const Building* building = target.Get(); building && building->GetBuildingState() != BuildState::NotAvailable) {
        EndByItself();
    }
}
