#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless on one persistent data folder, from a save that the test writes.
struct ScriptedToilet : ::testing::Test {
    Testing::ScriptedRun run;

    // A village whose toilet stands, with two level-1 builders (numbers 1 and 2) idling outside
    // the squad, the first near the hero and the second well apart, so that a tap finds the first.
    void WriteTwoBuildersSave() {
        Json state = run.Play("at 0.1 quit\n", "new");
        Testing::ScriptedRun::SetBuilt(state, "toilet", "Toilet", "MaxLevel");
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
        state.erase("tutorial");  // a village past the tutorial
        run.WriteSave(state);
    }
};

// The hero recruits a builder, walks to the toilet, selects the builder and presses the suspend
// button; the builder walks there, stays for the visit and comes back a settler of level 0
// without a number, while the other builder keeps its trade.
TEST_F(ScriptedToilet, TheHeroSendsABuilderAndASettlerComesBack) {
    WriteTwoBuildersSave();
    const Json after = run.Play("at 0.5 walk-to Unit 1\n"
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
