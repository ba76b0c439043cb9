/*
 * Fills the slots from the front with the scene's wizards, archers and knights, in the order the
 * scene visits them. Setup hides every slot and restarts the count first, so it can be repeated.
 */
#include "game/battle/battle_squad_presentor.h"

#include <string>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/units/unit.h"

void BattleSquadPresentor::Setup() {
    index = 0;
    for (const auto& slot : charactersPresentors) {
        if (slot) slot->SetActive(false);
    }
    int leftOut = 0;
    GetScene().ForEachObjectOfType<Unit>([&](Unit& unit) {
        const std::string* icon = nullptr;
        switch (unit.GetCurrentRole()) {
            case UnitRole::Wizard: icon = &wizardIcon; break;
            case UnitRole::Archer: icon = &archerIcon; break;
            case UnitRole::Knight: icon = &knightIcon; break;
            default: return;
        }
        const auto slot = static_cast<std::size_t>(index);
        // A warrior needs an entry in both lists: with 5 objects and 4 images, the fifth is left
        // out.
        if (slot >= charactersPresentors.size() || slot >= charactersIcons.size()) {
            ++leftOut;
            return;
        }
        if (charactersPresentors[slot]) charactersPresentors[slot]->SetActive(true);
        if (charactersIcons[slot]) charactersIcons[slot]->picture = *icon;
        // Advances even if the slot's handles are unset, so ShownCount counts the warriors given a
        // slot.
        ++index;
    });
    if (leftOut > 0) {
        Engine::Log::Warning(std::to_string(leftOut) + " warriors have no slot in the preparation dialog", &GetObject());
    }
}
