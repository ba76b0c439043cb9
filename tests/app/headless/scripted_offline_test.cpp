#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scene/village_layout.h"
#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless from a save with two wood cutters sent to the tree and a built storage,
// as if the save had been written eight hours ago.
struct ScriptedOffline : ::testing::Test {
    Testing::ScriptedRun run;
    int load = 0;
    int woodLimit = 0;

    void WriteWoodCuttersSave(int woodInWallet) {
        Testing::ScriptedRun::NewGame game = run.StartNewGame();
        load = game.records.at("WorkerStats").at("logger").at("maxResourceCarry").at(1).get<int>();
        std::ifstream balance(run.Folder() / "balance.json");
        woodLimit = Json::parse(balance).at("settings").at("Storage").at("limits").at(1).at("wood").get<int>();
        Json& state = game.state;
        Testing::ScriptedRun::SetBuilt(state, "storage", "Storage");
        Json& units = state.at("all_units").at("AllUnitsSaveHolder").at("units");
        Json cutter = units.at(0);
        cutter.at("currentRole") = "WoodCutter";
        cutter.at("level") = 1;
        cutter.at("canHarvestWood") = true;
        Json second = cutter;
        cutter.at("unitPosition").at("x") = StorageX() + 1.0;
        second.at("unitPosition").at("x") = StorageX() - 1.5;
        second.at("serialNumber") = 2;
        units = Json::array({cutter, second});
        state.at("wallet").at("Wallet") = Json{{"$class", "WalletSave"}, {"gold", 100}, {"wood", woodInWallet},
                                               {"rocks", 0}, {"gems", 0}};
        run.WriteSave(state);
    }

    static double StorageX() {
        for (const auto& place : VillageLayout::buildingPlaces) {
            if (std::string(place.name) == "Storage") return place.x;
        }
        return 0.0;
    }

    // The texts of the "while you were away" panel's lines, top to bottom, as the scene dump has them.
    std::vector<std::string> PanelLines(const std::string& dumpName) const {
        std::ifstream in(run.Folder() / dumpName);
        std::vector<std::string> lines;
        EXPECT_TRUE(in) << "no scene dump " << dumpName;
        if (!in) return lines;
        const Json dump = Json::parse(in);
        for (const Json& object : dump.at("objects")) {
            const std::string name = object.at("name").get<std::string>();
            if (name.rfind("Offline summary line ", 0) != 0 || !object.at("active").get<bool>()) continue;
            const std::string text = object.at("ui").at("text").get<std::string>();
            if (!text.empty()) lines.push_back(text);
        }
        return lines;
    }

    Json PlayAway(const std::string& name, const std::string& extra = "") {
        return run.Play("at 1 quit\n", name,
                        "--away 28800 --dump-scene '" + (run.Folder() / (name + ".scene.json")).string() + "' " + extra);
    }
};

// Eight hours away: each wood cutter works its load at the tree and brings it to the storage, and
// then waits for the next order, as it would have in play; the panel says so.
TEST_F(ScriptedOffline, EightHoursAwayBringTheWoodCuttersLoadsAndThePanelTellsIt) {
    WriteWoodCuttersSave(0);
    ASSERT_GT(load, 0);
    const Json done = PlayAway("away");
    EXPECT_EQ(done.at("wallet").at("Wallet").at("wood"), 2 * load);
    for (const Json& cutter : done.at("all_units").at("AllUnitsSaveHolder").at("units")) {
        EXPECT_EQ(cutter.at("canHarvestWood"), false) << "each order ended with its delivery";
        EXPECT_EQ(cutter.at("woodCount"), 0);
    }
    const std::vector<std::string> lines = PanelLines("away.scene.json");
    const std::vector<std::string> expected = {"WHILE YOU WERE AWAY", "YOU WERE AWAY FOR 8 H",
                                               "THE WORKERS DELIVERED: WOOD " + std::to_string(2 * load),
                                               "WITHOUT YOU THE VILLAGERS WORK FOR UP TO 24 H"};
    EXPECT_EQ(lines, expected);
}

// With the storage nearly full the first load fills it to its limit, and the wood that does not
// fit stays with the workers.
TEST_F(ScriptedOffline, TheDeliveriesStopAtTheStoragesLimit) {
    WriteWoodCuttersSave(0);
    const int start = woodLimit - load / 2;
    WriteWoodCuttersSave(start);
    ASSERT_GT(start, 0);
    const Json done = PlayAway("full");
    EXPECT_EQ(done.at("wallet").at("Wallet").at("wood"), woodLimit);
    int carried = 0;
    for (const Json& cutter : done.at("all_units").at("AllUnitsSaveHolder").at("units")) {
        carried += cutter.at("woodCount").get<int>();
    }
    EXPECT_EQ(carried, 2 * load - (woodLimit - start)) << "nothing is lost";
}

// The same absence told in Russian, and a second start right after it replays nothing and shows
// no panel.
TEST_F(ScriptedOffline, ThePanelSpeaksRussianAndAQuickReturnShowsNothing) {
    WriteWoodCuttersSave(0);
    PlayAway("ru", "--language ru");
    const std::vector<std::string> lines = PanelLines("ru.scene.json");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("ПОКА ВАС НЕ БЫЛО"), std::string::npos) << lines.front();
    run.Play("at 1 quit\n", "again", "--dump-scene '" + (run.Folder() / "again.scene.json").string() + "'");
    EXPECT_TRUE(PanelLines("again.scene.json").empty());
}

}  // namespace
