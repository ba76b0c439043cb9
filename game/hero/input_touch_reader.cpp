/*
 * Turns a press into squad orders. Update passes the press position to HandleTap, which lets the
 * interface take it first and then looks for units and buildings around that point in the world. A
 * unit found there goes to HandleUnit to be selected or recruited; a press that finds no unit
 * clears the selection.
 */
#include "game/hero/input_touch_reader.h"

#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "game/buildings/building.h"
#include "game/hero/movement_button.h"
#include "game/hero/squad_controller.h"
#include "game/ui/caution_panel.h"
#include "game/units/unit.h"

void InputTouchReader::Update() {
    const Engine::Input* input = GetScene().GetServices().input;
    if (!input || !input->PrimaryDownThisFrame()) return;
    HandleTap(input->PrimaryPosition());
}

void InputTouchReader::HandleTap(Engine::Vector2 screenPoint) {
    if (const Engine::EventSystem* events = GetScene().FindObjectOfType<Engine::EventSystem>()) {
        for (const Engine::RaycastResult& hit : events->RaycastAll(screenPoint)) {
            // This test must precede the layer test, or a movement button on the interface layer
            // would end the method before the selection is cleared.
            if (hit.object && hit.object->GetComponentInParent<MovementButton>()) CancelSelection();
            if (hit.layer == uiLayer) return;
        }
    }
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!camera) return;
    const Engine::Vector3 world = camera->ScreenToWorld(screenPoint);
    currentPointerPosition = {world.x, world.y, 0.0f};
    // Clears the previous tap's results, so an old unit is not handled again when this tap finds
    // none.
    unitTouched.Reset();
    buildingTouched.Reset();
    // When several units or buildings overlap the circle, the last one in the result list wins.
    for (Engine::Collider2D* hit :
         GetScene().Physics().OverlapCircle(currentPointerPosition.XY(), touchRadius, {unitsLayer, buildingsLayer})) {
        if (Unit* unit = hit->GetObject().GetComponent<Unit>()) unitTouched = Engine::Handle<Unit>(unit);
        if (Building* building = hit->GetObject().GetComponent<Building>()) {
            buildingTouched = Engine::Handle<Building>(building);
        }
    }
    if (Unit* unit = unitTouched.Get()) {
        HandleUnit(*unit);
    } else {
        CancelSelection();
    }
}

// Asks the selected unit itself to drop its selection; with no squad or nothing selected it does
// nothing.
void InputTouchReader::CancelSelection() {
    const SquadController* party = squad.Get();
    if (!party) return;
    if (Unit* selected = party->GetSelectedUnit()) selected->CancelSelection();
}

void InputTouchReader::HandleUnit(Unit& unit) {
    SquadController* party = squad.Get();
    if (!party) return;
    if (party->HasUnit(unit)) {
        // While selecting is off, a tap on a squad member leaves the present selection as it was.
        if (!canSelectUnitsInSquad) return;
        party->SelectUnit(unit);
        unit.HandleSelection();
        return;
    }
    // From here the unit is outside the squad, so the old selection goes even if recruiting is
    // refused below.
    CancelSelection();
    if (!unit.CanInteract()) return;
    // The limit is tested before `canRecruitUnits`, so a full squad shows its caution even while
    // recruiting is off.
    if (party->ReachUnitsCountLimit()) {
        if (CautionPanel::instance) CautionPanel::instance->ShowCautionMessage(CautionCase::MaxUnitsInSquad);
        return;
    }
    if (!canRecruitUnits) return;
    party->AddUnitToSquad(unit);
    // Following is set only after the unit has been handed to the squad.
    unit.SetActivity(ActivityName::Following);
}
