#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// A new village edited to hold three level-1 knights in the hero's squad, on the shipped pages.
struct ScriptedSquadBattle : ::testing::Test {
    Testing::ScriptedRun run;
    Json save;
    Json battles;

    void SetUp() override {
        Testing::ScriptedRun::NewGame game = run.StartNewGame();
        save = game.state;
        battles = game.records.at("AllBattlesData").at("").at("battles");
        Json& holder = save.at("all_units").at("AllUnitsSaveHolder");
        Json& units = holder.at("units");
        const Json first = units.at(0);
        units = Json::array();
        for (int i = 0; i < 3; ++i) {
            Json knight = first;
            knight.at("currentRole") = "Knight";
            knight.at("level") = 1;
            knight.at("currentActivity") = "Following";
            knight.at("lastActivity") = "Job";
            knight.at("serialNumber") = i + 1;
            knight.at("placeInSquadIndex") = i;
            knight.at("unitPosition").at("x") = -31.0 - i;
            units.push_back(knight);
        }
        holder.at("squadQuantity") = 3;
    }
    static const Json& Wallet(const Json& state) { return state.at("wallet").at("Wallet"); }
    static const Json& Battle(const Json& state) { return state.at("battle_controller").at("Vastholm.Battle.BattleController"); }
    static Json& Battle(Json& state) { return state.at("battle_controller").at("Vastholm.Battle.BattleController"); }
};

// The hero leads three knights into the first battle and presses fight: the knights beat the
// round's enemy, the collect button credits exactly its reward, and the same script with the same
// seed leaves the same save again.
TEST_F(ScriptedSquadBattle, ThreeKnightsWinTheFirstRoundTheSameWayTwice) {
    const std::string script = "at 0.5 walk-to -90\n"
                               "at 26 press Fight button\n"
                               "at 45 press Collect button\n"
                               "at 50 quit\n";
    run.WriteSave(save);
    const Json won = run.Play(script, "won", "--seed 7");
    EXPECT_EQ(Battle(won).at("battleIndex"), 0);
    EXPECT_EQ(Battle(won).at("roundIndex"), 1);
    const Json& reward = battles.at(0).at("rounds").at(0).at("reward");
    for (const char* resource : {"gold", "wood", "rocks", "gems"}) {
        EXPECT_EQ(Wallet(won).at(resource).get<int>(), Wallet(save).at(resource).get<int>() + reward.at(resource).get<int>())
            << resource;
    }
    run.WriteSave(save);
    Json again = run.Play(script, "again", "--seed 7");
    // The moment the game was closed is the wall clock's, not the play's.
    Json first = won;
    first.erase("offline_time");
    again.erase("offline_time");
    EXPECT_EQ(again, first);
}

// The same three level-1 knights are no match for the fifth battle's last round (made for five
// warriors of levels 2 and 3): the round is lost, the defeat costs nothing, and the indexes stay.
TEST_F(ScriptedSquadBattle, ThreeKnightsLoseTheFifthBattlesBossRound) {
    Battle(save).at("battleIndex") = 4;
    Battle(save).at("roundIndex") = 2;
    run.WriteSave(save);
    const Json lost = run.Play("at 0.5 walk-to -90\n"
                               "at 26 press Fight button\n"
                               "at 80 press Continue button\n"
                               "at 85 quit\n",
                               "lost", "--seed 7");
    EXPECT_EQ(Battle(lost).at("battleIndex"), 4);
    EXPECT_EQ(Battle(lost).at("roundIndex"), 2);
    for (const char* resource : {"gold", "wood", "rocks", "gems"}) {
        EXPECT_EQ(Wallet(lost).at(resource), Wallet(save).at(resource)) << resource;
    }
}

}  // namespace
