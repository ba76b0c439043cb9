/*
 * Checks the JSON description of a running scene that DumpScene returns and WriteSceneDump puts
 * into a file. The fixture builds the village and steps it until the loader reports that the game
 * is ready, so the dumps show a started new game. The tests then pick single objects out of a dump
 * by path through Entry and compare their fields with the values a new game must show. The file
 * test compares what was written with a dump taken from the same unchanged scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/object_lookup.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/startup/game_loader.h"
#include "game/startup/localization_manager.h"
#include "scene/scene_dump.h"
#include "scene/village_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/persistent_scene.h"

namespace {

using Json = nlohmann::ordered_json;

// The village as a new game starts it, ready to play.
struct SceneDump : ::testing::Test, Testing::PersistentScene {
    // The scene comes from the PersistentScene base, which is constructed before this member, so
    // the village can be built in the initializer.
    VillageScene village = BuildVillageScene(scene);

    void SetUp() override {
        bool ready = false;
        village.loader->OnGameReadyToPlay.Add([&ready] { ready = true; });
        // Loading is spread over frames. The limit of 2000 steps of 0.02 s is 40 s of scene time,
        // so a load that never ends fails at the assertion instead of hanging.
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(0.02f);
        ASSERT_TRUE(ready);
    }
    // Searches the objects one after another and returns a reference into the dump, so the dump
    // must outlive the result.
    static const Json& Entry(const Json& dump, const std::string& path) {
        for (const Json& object : dump.at("objects")) {
            if (object.at("path") == path) return object;
        }
        // A missing path is reported as a failure and answered with a null value. It is static
        // because the function returns a reference, and at() on a null value throws, which ends
        // the test there.
        static const Json none;
        ADD_FAILURE() << "no " << path;
        return none;
    }
};

TEST_F(SceneDump, EveryObjectHasItsNamePathStateAndPlace) {
    const Json dump = DumpScene(scene);
    EXPECT_EQ(dump.at("screen"), (Json{{"width", 1280}, {"height", 720}}));
    ASSERT_EQ(dump.at("objects").size(), scene.Objects().size());
    for (const Json& object : dump.at("objects")) {
        EXPECT_TRUE(object.at("name").is_string());
        const std::string path = object.at("path");
        EXPECT_TRUE(Engine::PathEndsWith(path, object.at("name").get<std::string>())) << path;
        EXPECT_TRUE(object.at("active").is_boolean()) << path;
        EXPECT_TRUE(object.at("x").is_number() && object.at("y").is_number()) << path;
    }
    const Json& hero = Entry(dump, "Hero");
    EXPECT_EQ(hero.at("active"), true);
    EXPECT_FLOAT_EQ(hero.at("x").get<float>(), -30.0f);
    // A section that does not apply is left out altogether, so readers must ask contains before
    // at.
    EXPECT_FALSE(hero.contains("ui"));
    EXPECT_FALSE(hero.contains("building"));
}

TEST_F(SceneDump, BuildingsTellTheirStateByName) {
    const Json dump = DumpScene(scene);
    const Json& castle = Entry(dump, "Street/Castle");
    ASSERT_TRUE(castle.contains("building"));
    const Json& building = castle.at("building");
    EXPECT_EQ(building.at("type"), "Castle");
    EXPECT_TRUE(building.at("state").is_string());
    EXPECT_TRUE(building.at("level").is_number_integer());
    EXPECT_TRUE(building.at("timer").is_number());
    EXPECT_TRUE(building.at("duration").is_number());
    EXPECT_EQ(Entry(dump, "Street/Mine").at("building").at("state"), "NotAvailable");
}

TEST_F(SceneDump, InterfaceElementsShowWhereTheyAreAndWhetherATapReachesThem) {
    const Json before = DumpScene(scene);
    const Json& look = Entry(before, "Screen canvas/Look around button").at("ui");
    EXPECT_EQ(look.at("rect"), (Json{1030.0, 640.0, 230.0, 60.0}));
    EXPECT_EQ(look.at("visible"), true);
    EXPECT_EQ(look.at("interactable"), true);
    // The expected text goes through the same translation lookup, so the check holds in whichever
    // language is selected.
    EXPECT_EQ(look.at("text"), LocalizationManager::GetTranslate("hud_lookAround"));
    const Json& caution = Entry(before, "Screen canvas/Caution").at("ui");
    EXPECT_EQ(caution.at("visible"), false) << "faded out";

    // Something laid over the whole screen takes every tap: the buttons are seen but not reachable.
    Engine::Object& cover = scene.CreateObject("Cover", scene.FindObject("Screen canvas"));
    cover.AddComponent<Engine::RectTransform>().Stretch();
    cover.AddComponent<Engine::Image>();
    // No frame runs between adding the cover and this dump, so the dump has to see the new layout
    // without a Step.
    const Json after = DumpScene(scene);
    const Json& covered = Entry(after, "Screen canvas/Look around button").at("ui");
    EXPECT_EQ(covered.at("visible"), true);
    EXPECT_EQ(covered.at("interactable"), false);
}

TEST_F(SceneDump, TheFileIsTheSameJson) {
    const std::filesystem::path path = persistent.Path() / "scene.json";
    ASSERT_TRUE(WriteSceneDump(path, scene));
    std::ifstream in(path);
    EXPECT_EQ(Json::parse(in), DumpScene(scene));
    Testing::LogCapture log;
    // The parent folders do not exist: the writer must return false and log the failure.
    EXPECT_FALSE(WriteSceneDump(persistent.Path() / "no" / "such" / "folder.json", scene));
    EXPECT_TRUE(log.Contains("Can't write the scene dump"));
}

}  // namespace
