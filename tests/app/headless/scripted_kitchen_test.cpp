#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// A village with a built castle and kitchen, a settler by the campfire outside the squad with the
// hero near it, and gold for a meal.
struct ScriptedKitchen : ::testing::Test {
    Testing::ScriptedRun run;
    Json firstMeal;
    int gold = 300;

    void WriteSettlerSave() {
        Testing::ScriptedRun::NewGame game = run.StartNewGame();
        Json& state = game.state;
        firstMeal = game.records.at("CookProgression").begin().value().at("costs").at(1);
        Testing::ScriptedRun::SetBuilt(state, "castle", "Castle");
        Testing::ScriptedRun::SetBuilt(state, "kitchen", "Kitchen", "MaxLevel");
        // Room for the newcomer whatever the first limit is.
        Testing::ScriptedRun::SetBuilt(state, "house", "Apartment");
        Json& units = state.at("all_units").at("AllUnitsSaveHolder").at("units");
        Json settler = units.at(0);
        settler.at("currentRole") = "Unemployed";
        settler.at("level") = 0;
        settler.at("serialNumber") = 0;
        settler.at("unitPosition").at("x") = -1.0;
        units = Json::array({settler});
        state.at("hero").at("Player").at("position").at("x") = 2.0;
        state.at("wallet").at("Wallet") = Json{{"$class", "WalletSave"}, {"gold", gold}, {"wood", 100}, {"rocks", 100},
                                               {"gems", 0}};
        run.WriteSave(state);
    }
};

// The hero recruits the settler and hires it as the cook at the kitchen, orders a meal, takes the
// soup to the campfire and waits: a newcomer arrives, eats, and stays as a settler by the fire; the
// wallet paid exactly the first meal's price, and the kitchen may cook the next meal.
TEST_F(ScriptedKitchen, TheHeroHiresACookCarriesTheSoupAndANewcomerArrives) {
    WriteSettlerSave();
    const Json fed = run.Play("at 0.5 walk-to Unit 1\n"
                              "at 3 tap-object Unit 1\n"
                              "at 4 walk-to Kitchen\n"
                              "at 8 tap-object Unit 1\n"
                              "at 9 press Kitchen/Buttons/Hire button\n"
                              "at 16 press Kitchen/Buttons/Cook button\n"
                              "at 38 press Kitchen/Buttons/Get food button\n"
                              "at 39 walk-to Campfire\n"
                              "at 44 press Campfire/Buttons/Set food button\n"
                              "at 95 quit\n",
                              "kitchen");
    const Json& units = fed.at("all_units").at("AllUnitsSaveHolder").at("units");
    ASSERT_EQ(units.size(), 2u) << "the cook and one newcomer";
    EXPECT_EQ(units.at(0).at("currentRole"), "Cook");
    EXPECT_EQ(units.at(1).at("currentRole"), "Unemployed");
    EXPECT_EQ(units.at(1).at("reachedCampfire"), true);
    const Json& wallet = fed.at("wallet").at("Wallet");
    EXPECT_EQ(wallet.at("gold"), gold - firstMeal.at("gold").get<int>());
    EXPECT_EQ(wallet.at("wood"), 100 - firstMeal.at("wood").get<int>());
    EXPECT_EQ(wallet.at("rocks"), 100 - firstMeal.at("rocks").get<int>());
    const Json& kitchen = fed.at("kitchen").at("Kitchen");
    EXPECT_EQ(kitchen.at("hasWorker"), true);
    EXPECT_EQ(kitchen.at("nextMealIndex"), 2);
    EXPECT_EQ(kitchen.at("canCookNewFood"), true);
    EXPECT_EQ(kitchen.at("foodIsReady"), false);
    const Json& campfire = fed.at("campfire").at("Campfire");
    EXPECT_EQ(campfire.at("hasFood"), false);
    EXPECT_EQ(campfire.at("isCounting"), false);
    EXPECT_EQ(fed.at("hero").at("Player").at("hasFood"), false);
}

}  // namespace
