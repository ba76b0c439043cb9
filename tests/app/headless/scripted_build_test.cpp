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
struct ScriptedBuild : ::testing::Test {
    Testing::TempDir folder;
    std::filesystem::path data = folder.Path() / "data";

    Json balance;

    Json Play(const std::string& script, const std::string& name, int expectedStatus = 0,
              const std::string& extra = "") {
        const std::filesystem::path scriptPath = folder.Path() / (name + ".script");
        std::ofstream(scriptPath) << script;
        const std::filesystem::path dump = folder.Path() / (name + ".json");
        const std::filesystem::path log = folder.Path() / (name + ".log");
        const std::string command = std::string(VASTHOLM_GAME) + " --headless --seed 7 --dt 0.02 --data-dir '" +
                                    data.string() + "' --input '" + scriptPath.string() + "' --dump-state '" +
                                    dump.string() + "' " + extra + " >'" + log.string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, expectedStatus) << text.str();
        std::ifstream in(dump);
        EXPECT_TRUE(in) << "no state dump\n" << text.str();
        return in ? Json::parse(in) : Json::object();
    }

    // A village after its first won battle: the castle site stands in the street, a level-1
    // builder idles beside it outside the squad, and the wallet holds enough for the castle.
    void WriteBuilderSave() {
        const std::filesystem::path balancePath = folder.Path() / "balance.json";
        Json state = Play("at 0.1 quit\n", "new", 0, "--dump-balance '" + balancePath.string() + "'");
        std::ifstream balanceIn(balancePath);
        ASSERT_TRUE(balanceIn);
        balance = Json::parse(balanceIn).at("records").at("BuildingProgression").at("build_castle");
        Json& castle = state.at("castle").at("Castle");
        castle.at("_state") = "NotBuilt";
        Json& units = state.at("all_units").at("AllUnitsSaveHolder").at("units");
        Json builder = units.at(0);
        builder.at("currentRole") = "Builder";
        builder.at("level") = 1;
        // Without a castle a builder idles by the campfire; the hero stands near it.
        builder.at("unitPosition").at("x") = -2.0;
        units = Json::array({builder});
        state.at("hero").at("Player").at("position").at("x") = -6.0;
        state.at("wallet").at("Wallet") = Json{{"$class", "WalletSave"}, {"gold", 500}, {"wood", 400}, {"rocks", 300},
                                               {"gems", 5}};
        const auto graph = SaveJson::ToGraph(state);
        ASSERT_TRUE(graph) << graph.GetError().Describe();
        const auto bytes = WriteSaveGraph(*graph);
        ASSERT_TRUE(bytes) << bytes.GetError().Describe();
        std::ofstream(data / "save.sav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
};

// The hero recruits the builder, walks to the castle, selects the builder and presses the build
// button; the builder walks to the castle and builds it for the first level's time, and the wallet
// pays exactly the first level's price (both as the shipped pages give them); the next start
// restores all of it.
TEST_F(ScriptedBuild, TheHeroSendsABuilderAndTheCastleStandsAtLevelOne) {
    WriteBuilderSave();
    const Json& price = balance.at("costs").at(1);
    const double duration = balance.at("upgradeDurations").at(1).get<double>();
    ASSERT_GT(price.at("gold").get<int>() + price.at("wood").get<int>() + price.at("rocks").get<int>(), 0);
    const Json built = Play("at 0.5 walk-to Unit 1\n"
                            "at 3 tap-object Unit 1\n"
                            "at 4 walk-to Castle\n"
                            "at 9.5 tap-object Unit 1\n"
                            "at 10.5 press Castle/Buttons/Build button\n"
                            "at " + std::to_string(15.0 + duration) + " quit\n",
                            "build");
    const Json& castle = built.at("castle").at("Castle");
    EXPECT_EQ(castle.at("_state"), "Finished");
    EXPECT_EQ(castle.at("level"), 1);
    EXPECT_EQ(castle.at("buildingDuration").get<double>(), duration);
    const Json& wallet = built.at("wallet").at("Wallet");
    EXPECT_EQ(wallet.at("gold"), 500 - price.at("gold").get<int>());
    EXPECT_EQ(wallet.at("wood"), 400 - price.at("wood").get<int>());
    EXPECT_EQ(wallet.at("rocks"), 300 - price.at("rocks").get<int>());
    EXPECT_EQ(wallet.at("gems"), 5);
    const Json& builder = built.at("all_units").at("AllUnitsSaveHolder").at("units").at(0);
    EXPECT_EQ(builder.at("builderJobTargetID"), -1) << "the finished build let the builder go";
    EXPECT_EQ(builder.at("currentActivity"), "Job");

    const Json restored = Play("at 1 quit\n", "restored");
    EXPECT_EQ(restored.at("castle"), built.at("castle"));
    EXPECT_EQ(restored.at("wallet"), built.at("wallet"));
}

}  // namespace
