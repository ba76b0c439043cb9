#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless on one persistent data folder, from a save that the test writes.
struct ScriptedWarrior : ::testing::Test {
    // The script's times assume the village starts where the save left it: the real seconds
    // between two runs (longer on a busy machine) are not caught up on.
    inline static const std::string noTimeAway = "--away 0";
    Testing::ScriptedRun run;
    Json knightTrade;

    // A village with a built castle, knights' school and training ground, two settlers by the
    // campfire with the hero beside them, and a wallet that holds enough for a teaching and a
    // training.
    void WriteSettlersSave() {
        Testing::ScriptedRun::NewGame game = run.StartNewGame();
        Json& state = game.state;
        knightTrade = game.records.at("UnitProgression").at("char_knight");
        Testing::ScriptedRun::SetBuilt(state, "castle", "Castle");
        Testing::ScriptedRun::SetBuilt(state, "knights_school", "CollegeForWarriors");
        Testing::ScriptedRun::SetBuilt(state, "training_ground", "TrainingPlace");
        Json& units = state.at("all_units").at("AllUnitsSaveHolder").at("units");
        Json settler = units.at(0);
        settler.at("currentRole") = "Unemployed";
        settler.at("level") = 0;
        settler.at("serialNumber") = 0;
        settler.at("unitPosition").at("x") = 1.0;
        Json second = settler;
        second.at("unitPosition").at("x") = -1.0;
        units = Json::array({settler, second});
        state.at("hero").at("Player").at("position").at("x") = 2.0;
        state.at("wallet").at("Wallet") = Json{{"$class", "WalletSave"}, {"gold", 900}, {"wood", 600}, {"rocks", 400},
                                               {"gems", 5}};
        run.WriteSave(state);
    }
};

// The hero takes a settler to the knights' school and has it taught: it comes out the village's
// second knight. Then the hero fetches the knight from the castle, where it waits, and leads it to
// the training ground: the knight trains for its second level and goes back to its job. The wallet
// paid exactly the second knight's teaching and its training to level 2; the next start restores
// the level-2 knight.
TEST_F(ScriptedWarrior, ASettlerIsTaughtAKnightAndTrainedToLevelTwo) {
    WriteSettlersSave();
    const Json& teach = knightTrade.at("costsFor2Unit").at(1);
    const Json& train = knightTrade.at("costsFor2Unit").at(2);
    const double teaching = knightTrade.at("upgradeDurationsFor2Unit").at(1).get<double>();
    const double training = knightTrade.at("upgradeDurationsFor2Unit").at(2).get<double>();
    ASSERT_LT(teaching, 100.0) << "the script waits this long for the knight at the castle";
    const double trainAt = 173.0;
    const Json trained = run.Play("at 0.5 walk-to Unit 1\n"
                                  "at 3 tap-object Unit 1\n"
                                  "at 4 walk-to Knights' school\n"
                                  "at 24 tap-object Unit 1\n"
                                  "at 25 press Knights' school/Buttons/Teach button\n"
                                  "at 140 walk-to Unit 1\n"
                                  "at 154 tap-object Unit 1\n"
                                  "at 155 walk-to Training ground\n"
                                  "at 172 tap-object Unit 1\n"
                                  "at " + std::to_string(trainAt) + " press Training ground/Buttons/Train button\n"
                                  "at " + std::to_string(trainAt + training + 20.0) + " quit\n",
                                  "train", noTimeAway);
    const Json& units = trained.at("all_units").at("AllUnitsSaveHolder").at("units");
    ASSERT_EQ(units.size(), 2u);
    const Json& knight = units.at(0);
    EXPECT_EQ(knight.at("currentRole"), "Knight");
    EXPECT_EQ(knight.at("level"), 2);
    EXPECT_EQ(knight.at("serialNumber"), 2);
    EXPECT_EQ(knight.at("currentActivity"), "Job");
    EXPECT_EQ(units.at(1).at("currentRole"), "Unemployed");
    const Json& ground = trained.at("training_ground").at("TrainingPlace");
    EXPECT_EQ(ground.at("upgrading").at("isPerforming"), false);
    EXPECT_EQ(ground.at("upgrading").at("durationValue").get<double>(), training);
    EXPECT_EQ(trained.at("knights_school").at("CollegeForWarriors").at("teaching").at("durationValue").get<double>(),
              teaching);
    const Json& wallet = trained.at("wallet").at("Wallet");
    for (const char* resource : {"gold", "wood", "rocks"}) {
        SCOPED_TRACE(resource);
        const int start = resource == std::string("gold") ? 900 : resource == std::string("wood") ? 600 : 400;
        EXPECT_EQ(wallet.at(resource).get<int>(), start - teach.at(resource).get<int>() - train.at(resource).get<int>());
    }
    EXPECT_EQ(wallet.at("gems"), 5);
    EXPECT_EQ(trained.at("serial_numbers").at("SerialNumbersHolder").at("knightNumber"), 3);

    const Json restored = run.Play("at 1 quit\n", "restore", noTimeAway);
    const Json& again = restored.at("all_units").at("AllUnitsSaveHolder").at("units").at(0);
    EXPECT_EQ(again.at("currentRole"), "Knight");
    EXPECT_EQ(again.at("level"), 2);
    EXPECT_EQ(again.at("serialNumber"), 2);
}

}  // namespace
