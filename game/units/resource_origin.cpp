/*
 * Detector events set playerIsClose, and that flag gates everything else. While it is true, Update
 * reads the squad's selection each frame and shows or hides the outline and the harvest button to
 * match. Pressing the button repeats the checks on the current selection and then passes the order
 * to the unit.
 */
#include "game/units/resource_origin.h"

#include "game/hero/player_detector.h"
#include "game/hero/squad_controller.h"
#include "game/ui/resource_canvas.h"
#include "game/units/unit.h"

Engine::Vector3 ResourceOrigin::GetEntrancePoint() const {
    if (const Engine::Object* entrance = entrancePoint.Get()) return entrance->GetTransform().Position();
    return GetTransform().Position();
}

void ResourceOrigin::OnEnable() { AttachToDetector(); }

void ResourceOrigin::OnDisable() { DetachFromDetector(); }

void ResourceOrigin::AttachToDetector() {
    if (PlayerDetector* near = detector.Get()) {
        near->OnPlayerEnter.Add(this, &ResourceOrigin::HandlePlayerClose);
        near->OnPlayerExit.Add(this, &ResourceOrigin::HandlePlayerFar);
    }
}

// Must mirror AttachToDetector handler for handler, or enabling the source again would leave it
// subscribed twice.
void ResourceOrigin::DetachFromDetector() {
    if (PlayerDetector* near = detector.Get()) {
        near->OnPlayerEnter.Remove(this, &ResourceOrigin::HandlePlayerClose);
        near->OnPlayerExit.Remove(this, &ResourceOrigin::HandlePlayerFar);
    }
}

void ResourceOrigin::HandlePlayerClose() { playerIsClose = true; }

void ResourceOrigin::HandlePlayerFar() {
    playerIsClose = false;
    // Update returns early once the hero is far, so the canvas has to be cleared here or the
    // button and outline would stay visible.
    if (ResourceCanvas* canvas = presentor.Get()) {
        canvas->HideHarvestButton();
        canvas->HideOutline();
    }
}

void ResourceOrigin::Start() {
    if (ResourceCanvas* canvas = presentor.Get()) canvas->Setup();
}

void ResourceOrigin::Update() {
    if (!playerIsClose) return;
    const SquadController* party = squad.Get();
    // Stored before the canvas check, so the cached unit stays current even for a source without a
    // canvas. It becomes empty when there is no squad or no selection.
    cachedSelectedUnit = Engine::Handle<Unit>(party ? party->GetSelectedUnit() : nullptr);
    ResourceCanvas* canvas = presentor.Get();
    if (!canvas) return;
    const Unit* selected = cachedSelectedUnit.Get();
    if (!selected || selected->GetCurrentRole() != harvesterRole) {
        canvas->HideOutline();
        canvas->HideHarvestButton();
        return;
    }
    canvas->ShowOutline();
    // A full unit keeps the outline and loses only the button.
    if (selected->HaveMaxResource(type)) {
        canvas->HideHarvestButton();
    } else {
        canvas->ShowHarvestButton();
    }
}

bool ResourceOrigin::CanSendToWork(const Unit* candidate) const {
    // The null test must come before the calls on candidate; the && chain stops there.
    return playerIsClose && candidate && candidate->GetCurrentRole() == harvesterRole &&
           !candidate->HaveMaxResource(type);
}

void ResourceOrigin::StartHarvesting() {
    // The button may be pressed in the frame the selection changed: the squad's selection now is
    // what counts, not last frame's.
    const SquadController* party = squad.Get();
    Unit* selected = party ? party->GetSelectedUnit() : nullptr;
    if (!CanSendToWork(selected)) return;
    cachedSelectedUnit = Engine::Handle<Unit>(selected);
    switch (harvesterRole) {
        case UnitRole::WoodCutter: selected->StartHarvestingWood(); break;
        case UnitRole::RockCrasher: selected->StartHarvestingStone(); break;
        // A source set to another role can pass CanSendToWork, but no work is started for it.
        default: break;
    }
}
