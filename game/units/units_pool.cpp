#include "game/units/units_pool.h"

#include <string>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/units/unit.h"

void UnitsPool::OnCreate() {
    pool.clear();
    for (const Engine::Object* child : GetObject().Children()) {
        if (Unit* unit = child->GetComponent<Unit>()) pool.emplace_back(unit);
    }
    nextIndex = 0;
    handedOut = 0;
}

Unit* UnitsPool::HandOut(Unit& unit) {
    Engine::Object& object = unit.GetObject();
    object.SetName(object.Name() + " " + std::to_string(++handedOut));
    return &unit;
}

Unit* UnitsPool::GetNextUnit() {
    while (static_cast<std::size_t>(nextIndex) < pool.size()) {
        if (Unit* unit = pool[static_cast<std::size_t>(nextIndex++)].Get()) return HandOut(*unit);
    }
    if (!unitPrefab) {
        Engine::Log::Error("UnitsPool has no unit template", &GetObject());
        return nullptr;
    }
    Unit* made = GetScene().Instantiate(unitPrefab).GetComponent<Unit>();
    if (!made) {
        Engine::Log::Error("The unit template makes no Unit", &GetObject());
        return nullptr;
    }
    return HandOut(*made);
}
