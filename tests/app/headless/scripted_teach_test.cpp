#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless on one persistent data folder, from a save that the test writes.
struct ScriptedTeach : ::testing::Test {
    Testing::ScriptedRun run;
    Json builderTrade;
    double houseDuration = 0.0;
    int initialSettlers = 0;
    int settlersPerHouseLevel = 0;

    // The settlers' "count/limit" counter as the scene dump shows it.
    static std::string LimitText(const Json& dump) {
        std::string found;
        const auto walk = [&found](const auto& self, const Json& node) -> void {
            if (node.is_object()) {
                if (node.value("name", "") == "Settlers limit number") found = node.at("ui").at("text");
                for (const auto& [key, value] : node.items()) self(self, value);
            } else if (node.is_array()) {
                for (const Json& value : node) self(self, value);
            }
        };
        walk(walk, dump);
        return found;
    }

    // A village with a built castle and a built builders' school, a settler outside the squad
    // near the hero, a house site, and a wallet that holds enough for a teaching and a house.
    void WriteSettlerSave() {
        Testing::ScriptedRun::NewGame game = run.StartNewGame();
        Json& state = game.state;
        const Json& records = game.records;
        builderTrade = records.at("UnitProgression").at("char_builder");
        houseDuration = records.at("BuildingProgression").at("build_house1").at("upgradeDurations").at(1).get<double>();
        const Json& limits = records.at("QuantityLimitations").begin().value();
        initialSettlers = limits.at("initialSettlersCount");
        settlersPerHouseLevel = limits.at("settlersPerApartmentLevel");
        Testing::ScriptedRun::SetBuilt(state, "castle", "Castle", "Finished");
        Testing::ScriptedRun::SetBuilt(state, "builders_school", "College", "Finished");
        Testing::ScriptedRun::SetBuilt(state, "house", "Apartment", "NotBuilt");
        Json& units = state.at("all_units").at("AllUnitsSaveHolder").at("units");
        Json settler = units.at(0);
        settler.at("currentRole") = "Unemployed";
        settler.at("level") = 0;
        settler.at("serialNumber") = 0;
        // A settler idles by the campfire; the hero stands near it.
        settler.at("unitPosition").at("x") = -1.0;
        units = Json::array({settler});
        state.at("hero").at("Player").at("position").at("x") = 2.0;
        state.at("wallet").at("Wallet") = Json{{"$class", "WalletSave"}, {"gold", 900}, {"wood", 600}, {"rocks", 400},
                                               {"gems", 5}};
        run.WriteSave(state);
    }
};

// The hero recruits the settler, walks to the builders' school, selects it and presses teach: the
// settler walks in, learns for the first builder's time and comes out a level-1 builder with
// serial number 1; the school is idle again and the wallet paid exactly the first builder's price.
// On the next start the builder builds the house and the settler limit grows by one house level.
TEST_F(ScriptedTeach, TheHeroSendsASettlerToTheBuildersSchoolAndABuilderComesOut) {
    WriteSettlerSave();
    const Json& price = builderTrade.at("costsFor1Unit").at(1);
    const double duration = builderTrade.at("upgradeDurationsFor1Unit").at(1).get<double>();
    const Json taught = run.Play("at 0.5 walk-to Unit 1\n"
                                 "at 3 tap-object Unit 1\n"
                                 "at 4 walk-to Builders' school\n"
                                 "at 8 tap-object Unit 1\n"
                                 "at 9 press Builders' school/Buttons/Teach button\n"
                                 "at " + std::to_string(20.0 + duration) + " quit\n",
                                 "teach");
    const Json& builder = taught.at("all_units").at("AllUnitsSaveHolder").at("units").at(0);
    EXPECT_EQ(builder.at("currentRole"), "Builder");
    EXPECT_EQ(builder.at("level"), 1);
    EXPECT_EQ(builder.at("serialNumber"), 1);
    EXPECT_EQ(builder.at("currentActivity"), "Job");
    const Json& school = taught.at("builders_school").at("College");
    EXPECT_EQ(school.at("teaching").at("isPerforming"), false);
    EXPECT_EQ(school.at("teaching").at("durationValue").get<double>(), duration);
    const Json& wallet = taught.at("wallet").at("Wallet");
    EXPECT_EQ(wallet.at("gold"), 900 - price.at("gold").get<int>());
    EXPECT_EQ(wallet.at("wood"), 600 - price.at("wood").get<int>());
    EXPECT_EQ(wallet.at("rocks"), 400 - price.at("rocks").get<int>());
    EXPECT_EQ(wallet.at("gems"), 5);
    EXPECT_EQ(taught.at("serial_numbers").at("SerialNumbersHolder").at("builderNumber"), 2);

    // The new builder builds the house, and the village may hold more settlers.
    const std::filesystem::path scene = run.Folder() / "house-scene.json";
    // The builder idles by the castle now: the hero catches up with it on its way there.
    const Json housed = run.Play("at 0.5 walk-to Unit 1\n"
                                 "at 6 walk-to Unit 1\n"
                                 "at 9 tap-object Unit 1\n"
                                 "at 10 walk-to House\n"
                                 "at 20 tap-object Unit 1\n"
                                 "at 21 press House/Buttons/Build button\n"
                                 "at " + std::to_string(28.0 + houseDuration) + " quit\n",
                                 "house", "--dump-scene '" + scene.string() + "'");
    const Json& house = housed.at("house").at("Apartment");
    EXPECT_EQ(house.at("_state"), "Finished");
    EXPECT_EQ(house.at("level"), 1);
    std::ifstream sceneIn(scene);
    ASSERT_TRUE(sceneIn);
    EXPECT_EQ(LimitText(Json::parse(sceneIn)), "1/" + std::to_string(initialSettlers + settlersPerHouseLevel));
}

}  // namespace
