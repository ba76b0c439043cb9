#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "tests/support/temp_dir.h"

namespace {

using Json = nlohmann::ordered_json;

// Runs the game headless on the real village with a script that names what it touches, and reads
// the scene and state dumps and what the run said on stderr.
struct ScriptedByName : ::testing::Test {
    Testing::TempDir folder;
    int status = -1;
    std::string errors;
    Json scene;
    Json state;

    // Headless with fixed frames, or in the window (on SDL's offscreen video driver, so no display
    // is needed) in real time.
    void Play(const std::string& script, bool windowed = false) {
        const std::filesystem::path scriptPath = folder.Path() / "play.script";
        std::ofstream(scriptPath) << script;
        const std::filesystem::path scenePath = folder.Path() / "scene.json";
        const std::filesystem::path statePath = folder.Path() / "state.json";
        const std::filesystem::path errorPath = folder.Path() / "stderr.txt";
        // The video driver keeps allocations until the process ends, which a leak checker in a
        // sanitizer build would count against the game.
        const std::string program = windowed ? "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                                               "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " +
                                                   std::string(VASTHOLM_GAME)
                                             : std::string(VASTHOLM_GAME) + " --headless --dt 0.02";
        const std::string command = program + " --seed 7 --data-dir '" +
                                    (folder.Path() / "data").string() + "' --input '" + scriptPath.string() +
                                    "' --dump-scene '" + scenePath.string() + "' --dump-state '" +
                                    statePath.string() + "' >/dev/null 2>'" + errorPath.string() + "'";
        const int raw = std::system(command.c_str());
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::stringstream text;
        text << std::ifstream(errorPath).rdbuf();
        errors = text.str();
        std::ifstream sceneIn(scenePath);
        std::ifstream stateIn(statePath);
        ASSERT_TRUE(sceneIn && stateIn) << errors;
        scene = Json::parse(sceneIn);
        state = Json::parse(stateIn);
    }
    const Json& Object(const std::string& path) const {
        for (const Json& object : scene.at("objects")) {
            if (object.at("path") == path) return object;
        }
        static const Json none = Json::object();
        ADD_FAILURE() << "no " << path;
        return none;
    }
};

// From the new game's start at x -30, the hero walks to the knight by the campfire, recruits it by
// tapping it, and the player looks around the village (which switches the buildings' hero
// detectors off).
TEST_F(ScriptedByName, WalksToAUnitRecruitsItByTapAndPressesAButton) {
    Play("at 0.5 walk-to Unit 1\n"
         "at 10 tap-object Unit 1\n"
         "at 11 press Look around button\n"
         "at 12 quit\n");
    EXPECT_EQ(status, 0) << errors;
    EXPECT_EQ(errors.find("input script"), std::string::npos) << errors;

    const Json& units = state.at("all_units").at("AllUnitsSaveHolder");
    EXPECT_EQ(units.at("squadQuantity"), 1) << "the tap recruited the knight";
    const Json& knight = units.at("units").at(0);
    EXPECT_EQ(knight.at("currentActivity"), "Following");
    // It was within 0.2 of the hero when the walk ended; since then it stepped into its squad place.
    EXPECT_NEAR(Object("Hero").at("x").get<float>(), knight.at("unitPosition").at("x").get<float>(), 2.5f);
    EXPECT_GT(Object("Hero").at("x").get<float>(), -5.0f) << "the hero walked over from -30";
    EXPECT_EQ(Object("Street/Castle/Player detector").at("active"), false) << "observer mode";
}

TEST_F(ScriptedByName, WhatCannotBeDoneIsReportedWithItsLineAndFailsTheRun) {
    Play("at 0.5 press Caution\n"
         "at 0.5 press Role title\n"
         "# names that are not there\n"
         "at 0.6 tap-object Dragon\n"
         "at 0.7 walk-to Dragon\n"
         "at 0.8 press Hero\n"
         "# the castle's panel is closed while the hero is far from it\n"
         "at 0.9 press Castle/Buttons/Build button\n"
         "at 1 quit\n");
    EXPECT_EQ(status, 3);
    for (const char* report : {"line 1: press Caution: 'Screen canvas/Caution' is not visible",
                               "line 2: press Role title: 'Role title' names 4 objects",
                               "line 4: tap-object Dragon: no object named 'Dragon'",
                               "line 5: walk-to Dragon: no object named 'Dragon'",
                               "line 6: press Hero: 'Hero' is not an interface element",
                               "line 8: press Castle/Buttons/Build button: 'Street/Castle/Buttons/Build button' "
                               "is not visible"}) {
        EXPECT_NE(errors.find(report), std::string::npos) << report << "\n" << errors;
    }
    EXPECT_EQ(Object("Hero").at("x"), -30.0) << "nothing moved";
}

TEST_F(ScriptedByName, TheWindowPlaysTheSameScript) {
    Play("at 0.2 press Look around button\n"
         "at 0.4 press Caution\n"
         "at 0.6 quit\n",
         /*windowed=*/true);
    EXPECT_EQ(status, 3) << errors;
    EXPECT_NE(errors.find("line 2: press Caution"), std::string::npos) << errors;
    EXPECT_EQ(Object("Street/Castle/Player detector").at("active"), false) << "the press reached the window";
}

TEST_F(ScriptedByName, AWalkToACoordinateStopsWithinReachOrAtTheStreetEnd) {
    Play("at 0.5 walk-to -20\n"
         "at 6 quit\n");
    EXPECT_EQ(status, 0) << errors;
    EXPECT_NEAR(Object("Hero").at("x").get<float>(), -20.0f, 0.2f);
}

}  // namespace
