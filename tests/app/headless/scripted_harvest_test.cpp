#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "scene/village_layout.h"
#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless on one persistent data folder, from a save that the test writes.
struct ScriptedHarvest : ::testing::Test {
    Testing::ScriptedRun run;
    Json loggerStats;

    // A village with a built storage and a level-1 wood cutter idling beside it outside the squad,
    // the wallet empty of wood.
    void WriteWoodCutterSave() {
        Testing::ScriptedRun::NewGame game = run.StartNewGame();
        Json& state = game.state;
        loggerStats = game.records.at("WorkerStats").at("logger");
        Testing::ScriptedRun::SetBuilt(state, "storage", "Storage");
        Json& units = state.at("all_units").at("AllUnitsSaveHolder").at("units");
        Json cutter = units.at(0);
        cutter.at("currentRole") = "WoodCutter";
        cutter.at("level") = 1;
        cutter.at("unitPosition").at("x") = StorageX() + 1.0;
        units = Json::array({cutter});
        state.at("wallet").at("Wallet") = Json{{"$class", "WalletSave"}, {"gold", 100}, {"wood", 0}, {"rocks", 0},
                                               {"gems", 0}};
        run.WriteSave(state);
    }

    static double StorageX() {
        for (const auto& place : VillageLayout::buildingPlaces) {
            if (std::string(place.name) == "Storage") return place.x;
        }
        return 0.0;
    }
};

// The hero recruits the wood cutter, leads it to the tree, selects it and presses the tree's
// harvest button; the wood cutter works one load, carries it to the storage and waits there: the
// wallet holds exactly one level-1 load of wood.
TEST_F(ScriptedHarvest, AWoodCutterOrderedAtTheTreeBringsOneLoadToTheStorage) {
    WriteWoodCutterSave();
    const int load = loggerStats.at("maxResourceCarry").at(1).get<int>();
    ASSERT_GT(load, 0);
    const Json done = run.Play("at 0.5 walk-to Unit 1\n"
                               "at 7 tap-object Unit 1\n"
                               "at 9 walk-to Tree\n"
                               "at 36 tap-object Unit 1\n"
                               "at 37 press Tree/Buttons/Harvest button\n"
                               "at 120 quit\n",
                               "harvest");
    EXPECT_EQ(done.at("wallet").at("Wallet").at("wood"), load);
    const Json& cutter = done.at("all_units").at("AllUnitsSaveHolder").at("units").at(0);
    EXPECT_EQ(cutter.at("currentActivity"), "Job");
    EXPECT_EQ(cutter.at("canHarvestWood"), false) << "the order ended with the delivery";
    EXPECT_EQ(cutter.at("woodCount"), 0);
    EXPECT_LE(std::abs(cutter.at("unitPosition").at("x").get<double>() - StorageX()),
              VillageLayout::unitPatrolRadius + 0.1);
}

}  // namespace
