#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless on one persistent data folder, from a save that the test writes.
struct ScriptedBuild : ::testing::Test {
    Testing::ScriptedRun run;
    Json balance;

    // A village after its first won battle: the castle site stands in the street, a level-1
    // builder idles beside it outside the squad, and the wallet holds enough for the castle.
    void WriteBuilderSave() {
        Testing::ScriptedRun::NewGame game = run.StartNewGame();
        Json& state = game.state;
        balance = game.records.at("BuildingProgression").at("build_castle");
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
        run.WriteSave(state);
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
    const Json built = run.Play("at 0.5 walk-to Unit 1\n"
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

    const Json restored = run.Play("at 1 quit\n", "restored");
    EXPECT_EQ(restored.at("castle"), built.at("castle"));
    EXPECT_EQ(restored.at("wallet"), built.at("wallet"));
}

}  // namespace
