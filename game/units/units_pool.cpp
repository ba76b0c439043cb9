/*
 * Hands out units by moving a cursor over handles to the placed children, and instantiates the
 * template once the cursor reaches the end. Creation records the placed units and their original
 * names side by side; a reset rewinds the cursor and the turn counter and puts those names back by
 * index.
 */
#include "game/units/units_pool.h"

#include <string>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/units/unit.h"
#include "game/units/units_quantity.h"

void UnitsPool::OnCreate() {
    ListPlacedUnits();
    placedNames.clear();
    for (const auto& unit : pool) placedNames.push_back(unit->GetObject().Name());
}

void UnitsPool::ListPlacedUnits() {
    pool.clear();
    for (const Engine::Object* child : GetObject().Children()) {
        if (Unit* unit = child->GetComponent<Unit>()) pool.emplace_back(unit);
    }
    nextIndex = 0;
    handedOut = 0;
}

void UnitsPool::ResetPool() {
    UnitsQuantity* quantity = GetScene().FindObjectOfType<UnitsQuantity>(true);
    for (Unit* unit : GetScene().FindObjectsOfType<Unit>()) {
        // The present role has to be counted out before Setup below replaces it with Undefined.
        if (quantity) quantity->RemoveUnit(unit->GetCurrentRole());
        unit->KickFromSquad();
        UnitSave none;
        none.currentRole = UnitRole::Undefined;
        none.currentActivity = ActivityName::Undefined;
        unit->Setup(none, SceneBuildingConverter{});
        unit->GetObject().SetActive(false);
    }
    // Children placed later than creation are not the pool's: the same units, the same names.
    for (std::size_t i = 0; i < pool.size() && i < placedNames.size(); ++i) {
        // Without this the next turn number would follow the old one: a unit placed as "Unit" and
        // handed out as "Unit 1" would become "Unit 1 1".
        if (Unit* unit = pool[i].Get()) unit->GetObject().SetName(placedNames[i]);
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
        // The cursor moves on even when the handle is empty, so a destroyed unit is skipped and
        // uses up no turn number.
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
