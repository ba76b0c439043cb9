#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <sys/wait.h>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The walk-through the README shows: a whole new game played the way the tutorial's pointer
// leads, with nothing but walks, taps and presses (a press on a hidden button fails the run).
std::string WalkThrough() {
    std::ifstream in("docs/tutorial.script");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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

// The knight wins the first battle; the builder it brings builds the castle, the kitchen, the
// wood cutters' school, the storage, the builders' school, a house and the knights' school; the
// first settler is hired as the cook, two meals draw two newcomers, the first becomes a wood cutter
// whose wood reaches the storage, the builder trains to level 2, the second newcomer becomes a
// knight, and both knights follow the hero into the second battle: the last step ends the tutorial.
TEST_F(ScriptedTutorial, ANewGameFollowsThePointerFromTheFirstWalkToTheLastStep) {
    const std::string script = WalkThrough();
    ASSERT_FALSE(script.empty());
    const Json state = run.Play(script, "tutorial", SceneOption("tutorial"));
    const Json scene = Scene("tutorial");
    const Json& tutorial = scene.at("tutorial");
    EXPECT_FALSE(tutorial.at("running").get<bool>()) << tutorial.dump();
    EXPECT_EQ(tutorial.at("lastCheckpoint"), 33) << "the last step, \"33 The village is yours\"";
    EXPECT_EQ(Checkpoint(state), 33);
    EXPECT_TRUE(tutorial.at("pointer").is_null()) << "the pointer is gone";
    // Built: finished, or at the top level at once for a building built only once (the kitchen).
    for (const char* built : {"Castle", "Kitchen", "Wood cutters' school", "Storage", "Builders' school", "House",
                              "Knights' school"}) {
        const Json* building = FindObject(scene, built);
        ASSERT_NE(building, nullptr) << built;
        const std::string builtState = building->at("building").at("state").get<std::string>();
        EXPECT_TRUE(builtState == "Finished" || builtState == "MaxLevel") << built << ": " << builtState;
    }
    std::vector<std::pair<std::string, int>> units;
    for (const Json& unit : state.at("all_units").at("AllUnitsSaveHolder").at("units")) {
        units.emplace_back(unit.at("currentRole").get<std::string>(), unit.at("level").get<int>());
    }
    EXPECT_EQ(units, (std::vector<std::pair<std::string, int>>{
                         {"Knight", 1}, {"Builder", 2}, {"Cook", 1}, {"WoodCutter", 1}, {"Knight", 1}}));
    const Json& battle = state.at("battle_controller").at("Vastholm.Battle.BattleController");
    EXPECT_EQ(battle.at("battleIndex"), 1) << "the first battle won, the second under way";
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
