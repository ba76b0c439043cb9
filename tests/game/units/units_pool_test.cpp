/*
 * Checks that UnitsPool numbers units in the order it hands them out, using the ones placed under
 * it before it makes more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/units/unit.h"
#include "game/units/units_pool.h"

namespace {

Engine::Object& BareUnit(Engine::Scene& scene, Engine::Object* parent) {
    Engine::Object& object = scene.CreateObject("Unit", parent);
    object.AddComponent<Unit>();
    return object;
}

TEST(UnitsPool, EveryUnitHandedOutIsNamedByItsTurnPlacedOnesFirst) {
    Engine::Scene scene;
    UnitsPool* pool = nullptr;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& poolObject = s.CreateObject("Pool");
        BareUnit(s, &poolObject).SetActive(false);
        BareUnit(s, &poolObject).SetActive(false);
        pool = &poolObject.AddComponent<UnitsPool>();
        // Only two units are placed, so the third request has to come from this template, and its
        // name shows that the numbering carries on.
        pool->unitPrefab = Engine::Template{"Unit", [](Engine::Scene& t, Engine::Object* parent) -> Engine::Object& {
                                                return BareUnit(t, parent);
                                            }};
    });
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        Unit* unit = pool->GetNextUnit();
        ASSERT_NE(unit, nullptr);
        names.push_back(unit->GetObject().Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Unit 1", "Unit 2", "Unit 3"}));
    // The first child is the first placed unit, so the name proves that it was handed out first
    // and renamed in place.
    EXPECT_EQ(pool->GetObject().Children().front()->Name(), "Unit 1");
}

}  // namespace
