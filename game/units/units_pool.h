#pragma once

#include <string>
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
    // Hands back every unit of the scene (counted out, out of the squad, without a role, inactive)
    // and starts again at the first placed unit, under its first name. Units made from the
    // template stay inactive and are not handed out again.
    void ResetPool();

private:
    Unit* HandOut(Unit& unit);

    void ListPlacedUnits();

    std::vector<Engine::Handle<Unit>> pool;
    // The placed units' names before their turn was added.
    std::vector<std::string> placedNames;
    int nextIndex = 0;
    int handedOut = 0;
};
