#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless on one persistent data folder, from a save that the test writes: a new
// village whose hero leads two level-1 knights.
struct ScriptedBattle : ::testing::Test {
    Testing::ScriptedRun run;
    Json squadSave;
    Json firstRound;

    void SetUp() override {
        Testing::ScriptedRun::NewGame game = run.StartNewGame();
        squadSave = game.state;
        firstRound = game.records.at("AllBattlesData").at("").at("battles").at(0).at("rounds").at(0);
        Json& holder = squadSave.at("all_units").at("AllUnitsSaveHolder");
        Json& units = holder.at("units");
        Json knight = units.at(0);
        knight.at("currentRole") = "Knight";
        knight.at("level") = 1;
        knight.at("currentActivity") = "Following";
        knight.at("lastActivity") = "Job";
        knight.at("unitPosition").at("x") = -31.0;
        knight.at("placeInSquadIndex") = 0;
        Json second = knight;
        second.at("serialNumber") = 2;
        second.at("placeInSquadIndex") = 1;
        second.at("unitPosition").at("x") = -32.0;
        units = Json::array({knight, second});
        holder.at("squadQuantity") = 2;
    }

    void WriteSave() { run.WriteSave(squadSave); }

    static const Json* FindObject(const Json& scene, const std::string& path) {
        for (const Json& object : scene.at("objects")) {
            if (object.value("path", "") == path) return &object;
        }
        return nullptr;
    }
};

// The hero leads two knights past the village's left end into the first battle place: the screen
// shows the title of battle 0, round 1 of its rounds, and the fight button once everybody stands
// ready. Pressed, the fight runs; the knights beat the first round's enemies, the collect button
// credits exactly the round's reward, and the round index stands at 1.
TEST_F(ScriptedBattle, TwoKnightsWinTheFirstRoundAndTheWalletGrowsByItsReward) {
    WriteSave();
    const std::filesystem::path scenePath = run.Folder() / "ready.scene.json";
    run.Play("at 0.5 walk-to -90\n"
             "at 26 quit\n",
             "ready", "--dump-scene '" + scenePath.string() + "'");
    std::ifstream sceneIn(scenePath);
    ASSERT_TRUE(sceneIn);
    const Json scene = Json::parse(sceneIn);
    const Json* title = FindObject(scene, "Screen canvas/Battle screen/Battle title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->at("ui").at("text"), "0 (1/2)");
    const Json* fight = FindObject(scene, "Screen canvas/Battle screen/Fight button");
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(fight->at("ui").at("visible").get<bool>());
    EXPECT_TRUE(fight->at("ui").at("interactable").get<bool>());

    WriteSave();
    const Json won = run.Play("at 0.5 walk-to -90\n"
                              "at 26 press Fight button\n"
                              "at 60 press Collect button\n"
                              "at 70 quit\n",
                              "won");
    const Json& battle = won.at("battle_controller").at("Vastholm.Battle.BattleController");
    EXPECT_EQ(battle.at("battleIndex"), 0);
    EXPECT_EQ(battle.at("roundIndex"), 1);
    const Json& wallet = won.at("wallet").at("Wallet");
    const Json& before = squadSave.at("wallet").at("Wallet");
    const Json& reward = firstRound.at("reward");
    ASSERT_GT(reward.at("gold").get<int>(), 0);
    for (const char* resource : {"gold", "wood", "rocks", "gems"}) {
        EXPECT_EQ(wallet.at(resource).get<int>(), before.at(resource).get<int>() + reward.at(resource).get<int>()) << resource;
    }
    for (const Json& unit : won.at("all_units").at("AllUnitsSaveHolder").at("units")) {
        EXPECT_NE(unit.at("currentActivity"), "Battle") << "both knights are on their way home";
    }
}

}  // namespace
