#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "game/persistence/save_graph.h"
#include "game/persistence/save_json.h"
#include "scene/village_layout.h"
#include "tests/support/temp_dir.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless on one persistent data folder, from a save that the test writes.
struct ScriptedHarvest : ::testing::Test {
    Testing::TempDir folder;
    std::filesystem::path data = folder.Path() / "data";
    Json loggerStats;

    Json Play(const std::string& script, const std::string& name, const std::string& extra = "") {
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
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << text.str();
        std::ifstream in(dump);
        EXPECT_TRUE(in) << "no state dump\n" << text.str();
        return in ? Json::parse(in) : Json::object();
    }

    // A village with a built storage and a level-1 wood cutter idling beside it outside the squad,
    // the wallet empty of wood.
    void WriteWoodCutterSave() {
        const std::filesystem::path balancePath = folder.Path() / "balance.json";
        Json state = Play("at 0.1 quit\n", "new", "--dump-balance '" + balancePath.string() + "'");
        std::ifstream balanceIn(balancePath);
        ASSERT_TRUE(balanceIn);
        loggerStats = Json::parse(balanceIn).at("records").at("WorkerStats").at("logger");
        Json& storage = state.at("storage").at("Storage");
        storage.at("_state") = "Finished";
        storage.at("level") = 1;
        Json& units = state.at("all_units").at("AllUnitsSaveHolder").at("units");
        Json cutter = units.at(0);
        cutter.at("currentRole") = "WoodCutter";
        cutter.at("level") = 1;
        cutter.at("unitPosition").at("x") = StorageX() + 1.0;
        units = Json::array({cutter});
        state.at("wallet").at("Wallet") = Json{{"$class", "WalletSave"}, {"gold", 100}, {"wood", 0}, {"rocks", 0},
                                               {"gems", 0}};
        const auto graph = SaveJson::ToGraph(state);
        ASSERT_TRUE(graph) << graph.GetError().Describe();
        const auto bytes = WriteSaveGraph(*graph);
        ASSERT_TRUE(bytes) << bytes.GetError().Describe();
        std::ofstream(data / "save.sav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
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
    const Json done = Play("at 0.5 walk-to Unit 1\n"
                           "at 8 tap-object Unit 1\n"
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
