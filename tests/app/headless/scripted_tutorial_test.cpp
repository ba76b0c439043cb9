#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <sys/wait.h>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// A whole new game played the way the tutorial's pointer leads, with nothing but walks, taps and
// presses: the knight is recruited and wins both rounds of the first battle, the builder the
// battle brings builds the castle and the kitchen, the settler who comes is hired as the cook, the
// first meal is cooked and carried to the campfire, and the newcomer it draws arrives.
const char* const newGameScript =
    "at 0.5 walk-to Unit 1\n"
    "at 9   tap-object Unit 1\n"
    "at 10  walk-to -90\n"
    "at 40  press Fight button\n"
    "at 75  press Collect button\n"
    "at 80  tap-object Unit 1\n"
    "at 81  walk-to -90\n"
    "at 105 press Fight button\n"
    "at 140 press Collect button\n"
    "at 141 walk-to Unit 2\n"
    "at 167 tap-object Unit 2\n"
    "at 168 walk-to Castle\n"
    "at 177 tap-object Unit 2\n"
    "at 178 press Castle/Buttons/Build button\n"
    "at 205 walk-to Unit 2\n"
    "at 212 tap-object Unit 2\n"
    "at 213 walk-to Kitchen\n"
    "at 221 tap-object Unit 2\n"
    "at 222 press Kitchen/Buttons/Build button\n"
    "at 250 walk-to Unit 3\n"
    "at 253 tap-object Unit 3\n"
    "at 254 walk-to Kitchen\n"
    "at 257 tap-object Unit 3\n"
    "at 258 press Kitchen/Buttons/Hire button\n"
    "at 265 press Kitchen/Buttons/Cook button\n"
    "at 290 press Kitchen/Buttons/Get food button\n"
    "at 291 walk-to Campfire\n"
    "at 296 press Campfire/Buttons/Set food button\n";

struct ScriptedTutorial : ::testing::Test {
    Testing::ScriptedRun run;

    Json Scene(const std::string& name) const {
        std::ifstream in(run.Folder() / (name + ".scene.json"));
        return in ? Json::parse(in) : Json::object();
    }
    std::string SceneOption(const std::string& name) const {
        return "--dump-scene '" + (run.Folder() / (name + ".scene.json")).string() + "'";
    }
    static const Json* FindObject(const Json& scene, const std::string& name) {
        for (const Json& object : scene.at("objects")) {
            if (object.value("name", "") == name) return &object;
        }
        return nullptr;
    }
    static int Checkpoint(const Json& state) {
        return state.at("tutorial").at("Vastholm.Tutorial.TutorialController").at("value").get<int>();
    }
};

TEST_F(ScriptedTutorial, ANewGameFollowsThePointerFromTheFirstWalkToTheFirstNewcomer) {
    const Json state = run.Play(std::string(newGameScript) + "at 330 quit\n", "tutorial", SceneOption("tutorial"));
    const Json scene = Scene("tutorial");
    const Json& tutorial = scene.at("tutorial");
    EXPECT_TRUE(tutorial.at("running").get<bool>());
    EXPECT_EQ(tutorial.at("stepName"), "19 Build the wood cutters' school");
    EXPECT_EQ(Checkpoint(state), 19);
    // The pointer leads on: to the builder, who is to be recruited for the next build.
    ASSERT_FALSE(tutorial.at("pointer").is_null());
    EXPECT_EQ(tutorial.at("pointer").at("target"), "Population/Units pool/Unit 2");
    // The kitchen is built once: it stands at its top level at once.
    for (const auto& [built, builtState] : {std::pair{"Castle", "Finished"}, std::pair{"Kitchen", "MaxLevel"}}) {
        const Json* building = FindObject(scene, built);
        ASSERT_NE(building, nullptr) << built;
        EXPECT_EQ(building->at("building").at("state"), builtState) << built;
    }
    EXPECT_NE(FindObject(scene, "Unit 4"), nullptr) << "the newcomer the soup drew";
}

// Killed right after the castle is built (a checkpoint: "Build the kitchen" starts), the game
// resumes at that step with the castle standing.
TEST_F(ScriptedTutorial, ARunKilledAfterACheckpointResumesThere) {
    const std::filesystem::path script = run.Folder() / "killed.script";
    std::ofstream(script) << "at 0.5 walk-to Unit 1\nat 9 tap-object Unit 1\nat 10 walk-to -90\n"
                             "at 40 press Fight button\nat 75 press Collect button\nat 80 tap-object Unit 1\n"
                             "at 81 walk-to -90\nat 105 press Fight button\nat 140 press Collect button\n"
                             "at 141 walk-to Unit 2\nat 167 tap-object Unit 2\nat 168 walk-to Castle\n"
                             "at 177 tap-object Unit 2\nat 178 press Castle/Buttons/Build button\n"
                             "at 205 walk-to Kitchen\nat 208 kill\n";
    const std::string command = std::string(VASTHOLM_GAME) + " --headless --seed 7 --dt 0.02 --data-dir '" +
                                run.Data().string() + "' --input '" + script.string() + "' >'" +
                                (run.Folder() / "killed.log").string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 137) << "killed, not quit";

    const Json state = run.Play("at 1 quit\n", "resumed", SceneOption("resumed"));
    EXPECT_EQ(Checkpoint(state), 14);
    const Json scene = Scene("resumed");
    EXPECT_EQ(scene.at("tutorial").at("stepName"), "14 Build the kitchen");
    const Json* castle = FindObject(scene, "Castle");
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->at("building").at("state"), "Finished");
}

}  // namespace
