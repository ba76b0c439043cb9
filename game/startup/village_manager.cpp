/*
 * Makes one battle's buildings appear by walking that step's list, passing over null entries and
 * buildings that are already past NotAvailable.
 */
#include "game/startup/village_manager.h"

#include "game/buildings/village_building.h"

void VillageManager::FinishSectionOfTutorial(int index) {
    if (index < 0 || index >= static_cast<int>(villageProgression.size())) return;
    for (IVillageBuilding* building : villageProgression[static_cast<std::size_t>(index)].buildingsToUnlock) {
        if (building != nullptr && building->GetBuildState() == BuildState::NotAvailable) building->AppearInWillage();
    }
}
