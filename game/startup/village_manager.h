#pragma once

#include <vector>

#include "engine/core/component.h"

class IVillageBuilding;

struct VillageProgressionStep {
    std::vector<IVillageBuilding*> buildingsToUnlock;
};

// The buildings that appear in the village after each won battle, one step per battle.
class VillageManager : public Engine::Component {
public:
    std::vector<VillageProgressionStep> villageProgression;

    // Called with the index of the battle just won. Past the table nothing happens; else every
    // building of that step still NotAvailable appears, and the others are left alone.
    void FinishSectionOfTutorial(int index);
};
