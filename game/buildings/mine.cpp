/*
 * Chooses the mine's panel view each frame from the build state and the selected unit, and sends a
 * miner to dig when the button is pressed. The view works from the cached selection, while the
 * button asks the squad again.
 */
#include "game/buildings/mine.h"

#include "game/hero/squad_controller.h"
#include "game/ui/mine_presentor.h"
#include "game/units/unit.h"

namespace {

bool IsMiner(const Unit* unit) { return unit && unit->GetCurrentRole() == UnitRole::Miner; }

}  // namespace

void Mine::Update() {
    MinePresentor* panel = kitchenPresentor.Get();
    if (!BeginFrameByPanel(panel)) return;
    const Unit* selected = cachedSelectedUnit.Get();
    if (buildingState == BuildState::NotBuilt && selected && IsBuilderSelected()) {
        canInteract = true;
        SetCostsOnPresentor();
        // A builder too young for the build would find the button refusing it.
        panel->ShowInfoWhileSelectedBuilder(buildingState, BuilderAllowJob() && HasLevels());
        return;
    }
    if (IsBuilt() && IsMiner(selected)) {
        canInteract = true;
        // A miner already full of gold still gets this view, with the flag false.
        panel->ShowInfoWhileHarvesterSelected(!selected->HaveMaxResource(ResourceType::Gold));
        return;
    }
    canInteract = false;
    panel->ShowInfoWhileNobodySelected(buildingState);
}

void Mine::StartHarvesting() {
    const SquadController* party = squad.Get();
    Unit* selected = party ? party->GetSelectedUnit() : nullptr;
    // The selection is tested afresh because it may have changed since the button was drawn.
    if (!playerIsClose || !IsBuilt() || !IsMiner(selected) || selected->HaveMaxResource(ResourceType::Gold)) return;
    cachedSelectedUnit = Engine::Handle<Unit>(selected);
    selected->StartHarvestingGold();
}
