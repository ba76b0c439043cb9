#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/scene/template.h"

class Unit;

// Supplies unit objects: first the units placed as its children, in child order, then new ones
// from the template.
class UnitsPool : public Engine::Component {
public:
    // Scene value.
    Engine::Template unitPrefab;

    // Lists the placed units.
    void OnCreate() override;
    // nullptr, logged, when the placed units are used up and there is no template.
    Unit* GetNextUnit();

private:
    std::vector<Engine::Handle<Unit>> pool;
    int nextIndex = 0;
};
