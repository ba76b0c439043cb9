#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/scene/template.h"

class Unit;

// Supplies unit objects: first the units placed as its children, in child order, then new ones
// from the template. Each unit handed out takes the number of its turn after its name ("Unit 1",
// "Unit 2", ...), so that every unit of the village can be told apart by name.
class UnitsPool : public Engine::Component {
public:
    // Scene value.
    Engine::Template unitPrefab;

    // Lists the placed units.
    void OnCreate() override;
    // nullptr, logged, when the placed units are used up and there is no template.
    Unit* GetNextUnit();

private:
    Unit* HandOut(Unit& unit);

    std::vector<Engine::Handle<Unit>> pool;
    int nextIndex = 0;
    int handedOut = 0;
};
