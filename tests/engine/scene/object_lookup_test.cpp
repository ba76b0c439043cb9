/*
 * Checks the way from an object to its path, with names joined by slashes, and back from a name or
 * the end of a path to one object. The tests share a fixture whose scene holds repeated names,
 * some of them told apart by their parents and some not. A lookup yields either an object or an
 * error text, and both outcomes are compared. The fixture is built anew for each test, so
 * destroying objects in one does not disturb the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object_lookup.h"
#include "engine/scene/scene.h"

namespace {

// A street with two buildings that both have an entrance, and a pool of spare units of one name.
struct ObjectLookupTest : ::testing::Test {
    Engine::Scene scene;
    Engine::Object* castleEntrance = nullptr;
    Engine::Object* activeUnit = nullptr;

    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& street = s.CreateObject("Street");
            Engine::Object& castle = s.CreateObject("Castle", &street);
            castleEntrance = &s.CreateObject("Entrance", &castle);
            // The inner call runs first, so the kitchen exists before the entrance is put into it.
            s.CreateObject("Entrance", &s.CreateObject("Kitchen", &street));
            s.CreateObject("Settler school", &street);
            Engine::Object& pool = s.CreateObject("Units pool");
            // Three spare copies are switched off and the one created below stays on; the two
            // "Spare" objects have no active copy to decide between them.
            for (int i = 0; i < 3; ++i) s.CreateObject("Unit", &pool).SetActive(false);
            activeUnit = &s.CreateObject("Unit", &pool);
            s.CreateObject("Spare", &pool).SetActive(false);
            s.CreateObject("Spare", &pool).SetActive(false);
        });
    }
};

TEST_F(ObjectLookupTest, PathsJoinTheNamesFromTheRoot) {
    EXPECT_EQ(Engine::ObjectPath(*castleEntrance), "Street/Castle/Entrance");
    EXPECT_EQ(Engine::ObjectPath(*scene.FindObject("Street")), "Street");
}

// A tail has to match whole names: "tle/Entrance" finds nothing, although the text of a path ends
// with it. A tail that fits several objects is an error listing them, unless exactly one of them
// is active.
TEST_F(ObjectLookupTest, ANameOrAUniqueTailOfThePathFindsOneObject) {
    struct Case {
        const char* name;
        const char* path;  // empty: nothing found
        const char* error;
    };
    const Case cases[] = {
        {"Castle", "Street/Castle", ""},
        {"Castle/Entrance", "Street/Castle/Entrance", ""},
        {"Street/Castle/Entrance", "Street/Castle/Entrance", ""},
        {"Settler school", "Street/Settler school", ""},
        {"Entrance", "", "'Entrance' names 2 objects: 'Street/Castle/Entrance' 'Street/Kitchen/Entrance'"},
        {"astle", "", "no object named 'astle'"},
        {"tle/Entrance", "", "no object named 'tle/Entrance'"},
        {"Castle/", "", "no object named 'Castle/'"},
        {"", "", "no object named ''"},
        {"Kitchen/Castle", "", "no object named 'Kitchen/Castle'"},
        // Of several copies, the only one that is switched on is meant.
        {"Unit", "Units pool/Unit", ""},
        {"Spare", "", "'Spare' names 2 objects:"},
    };
    for (const Case& c : cases) {
        const Engine::ObjectLookup found = Engine::FindObjectByPath(scene, c.name);
        // An empty path marks a row that must fail, and only then is the error text compared.
        if (*c.path) {
            ASSERT_NE(found.object, nullptr) << c.name << ": " << found.error;
            EXPECT_EQ(Engine::ObjectPath(*found.object), c.path) << c.name;
        } else {
            EXPECT_EQ(found.object, nullptr) << c.name;
            // Finding the text at position 0 means that the error starts with it, so a row may
            // give just the beginning, as "Spare" does.
            EXPECT_EQ(found.error.rfind(c.error, 0), 0u) << c.name << ": " << found.error;
        }
    }
    // The four units share one path, so the table cannot tell which copy was found; the pointer
    // can.
    EXPECT_EQ(Engine::FindObjectByPath(scene, "Unit").object, activeUnit);
}

TEST_F(ObjectLookupTest, ObjectsOnTheirWayOutAreLeftAside) {
    // No step follows, so the kitchen is only marked for destruction. Its entrance is already
    // passed over with it, which leaves one match for a name that was ambiguous before.
    scene.Destroy(*scene.FindObject("Kitchen"));
    const Engine::ObjectLookup found = Engine::FindObjectByPath(scene, "Entrance");
    EXPECT_EQ(found.object, castleEntrance) << found.error;
}

}  // namespace
