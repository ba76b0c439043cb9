#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "game/persistence/save_graph.h"
#include "game/persistence/save_json.h"
#include "tests/support/temp_dir.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless on one persistent data folder, from a save that the test writes.
struct ScriptedToilet : ::testing::Test {
    Testing::TempDir folder;
    std::filesystem::path data = folder.Path() / "data";

    Json Play(const std::string& script, const std::string& name) {
        const std::filesystem::path scriptPath = folder.Path() / (name + ".script");
        std::ofstream(scriptPath) << script;
        const std::filesystem::path dump = folder.Path() / (name + ".json");
        const std::filesystem::path log = folder.Path() / (name + ".log");
        const std::string command = std::string(VASTHOLM_GAME) + " --headless --seed 7 --dt 0.02 --data-dir '" +
                                    data.string() + "' --input '" + scriptPath.string() + "' --dump-state '" +
                                    dump.string() + "' >'" + log.string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << text.str();
        std::ifstream in(dump);
        EXPECT_TRUE(in) << "no state dump\n" << text.str();
        return in ? Json::parse(in) : Json::object();
    }

    // A village whose toilet stands, with two level-1 builders (numbers 1 and 2) idling outside
    // the squad, the first near the hero and the second well apart, so that a tap finds the first.
    void WriteTwoBuildersSave() {
        Json state = Play("at 0.1 quit\n", "new");
        Json& toilet = state.at("toilet").at("Toilet").at("building");
        toilet.at("_state") = "MaxLevel";
        toilet.at("level") = 1;
        Json& units = state.at("all_units").at("AllUnitsSaveHolder").at("units");
        Json first = units.at(0);
        first.at("currentRole") = "Builder";
        first.at("level") = 1;
        first.at("serialNumber") = 1;
        first.at("unitPosition").at("x") = -2.0;
        Json second = first;
        second.at("serialNumber") = 2;
        second.at("unitPosition").at("x") = 14.0;
        units = Json::array({first, second});
        state.at("serial_numbers").at("SerialNumbersHolder").at("builderNumber") = 3;
        state.at("hero").at("Player").at("position").at("x") = -6.0;
        const auto graph = SaveJson::ToGraph(state);
        ASSERT_TRUE(graph) << graph.GetError().Describe();
        const auto bytes = WriteSaveGraph(*graph);
        ASSERT_TRUE(bytes) << bytes.GetError().Describe();
        std::ofstream(data / "save.sav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
};

// The hero recruits a builder, walks to the toilet, selects the builder and presses the suspend
// button; the builder walks there, stays for the visit and comes back a settler of level 0
// without a number, while the other builder keeps its trade.
TEST_F(ScriptedToilet, TheHeroSendsABuilderAndASettlerComesBack) {
    WriteTwoBuildersSave();
    const Json after = Play("at 0.5 walk-to Unit 1\n"
                            "at 3 tap-object Unit 1\n"
                            "at 4 walk-to Toilet\n"
                            "at 20 tap-object Unit 1\n"
                            "at 21 press Toilet/Buttons/Suspend button\n"
                            "at 40 quit\n",
                            "suspend");
    const Json& units = after.at("all_units").at("AllUnitsSaveHolder").at("units");
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units.at(0).at("currentRole"), "Unemployed");
    EXPECT_EQ(units.at(0).at("level"), 0);
    EXPECT_EQ(units.at(0).at("serialNumber"), 0);
    EXPECT_EQ(units.at(1).at("currentRole"), "Builder");
    EXPECT_EQ(units.at(1).at("serialNumber"), 2);
    const Json& toilet = after.at("toilet").at("Toilet").at("suspending");
    EXPECT_EQ(toilet.at("isPerforming"), false);
    EXPECT_EQ(toilet.at("durationValue"), 5.0);
}

}  // namespace
