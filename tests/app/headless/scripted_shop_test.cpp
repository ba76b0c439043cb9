#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless from a save in which the first battle is won (the village stands at
// battle 1) and the wallet holds gems: the shop's gold packs are sized by battle 1's gold reward.
struct ScriptedShop : ::testing::Test {
    Testing::ScriptedRun run;
    Json save;
    Json shopFigures;
    int reward = 0;

    void SetUp() override {
        const Testing::ScriptedRun::NewGame game = run.StartNewGame();
        save = game.state;
        save.at("battle_controller").at("Vastholm.Battle.BattleController").at("battleIndex") = 1;
        save.at("wallet").at("Wallet").at("gems") = 100;
        reward = game.records.at("AllBattlesData").at("").at("battles").at(1).at("rounds").at(0).at("reward").at("gold");
        std::ifstream balance(run.Folder() / "balance.json");
        ASSERT_TRUE(balance);
        shopFigures = Json::parse(balance).at("settings").at("ShopController");
    }

    // Opens the shop, buys the small gold pack with gems, then the small gem pack at the store with
    // the buyer's answer `outcome`.
    Json Shop(const std::string& outcome, const std::string& name) {
        run.WriteSave(save);
        return run.Play("at 0.5 press Shop button\n"
                        "at 1   press Gold tab\n"
                        "at 2   press Small gold pack button\n"
                        "at 2.5 purchase " + outcome + "\n"
                        "at 3   press Gems tab\n"
                        "at 4   press Small gems pack button\n"
                        "at 5   quit\n",
                        name);
    }
};

TEST_F(ScriptedShop, AGoldPackForGemsAndABoughtGemPackChangeTheWalletByExactlyTheirAmounts) {
    ASSERT_GT(reward, 0);
    const Json state = Shop("buy", "bought");
    const Json& before = save.at("wallet").at("Wallet");
    const Json& wallet = state.at("wallet").at("Wallet");
    const int gold = reward * shopFigures.at("smallPackCoinsCoef").get<int>();
    const int gems = shopFigures.at("smallPackGemsCount").get<int>() - shopFigures.at("smallPackCoinsPrice").get<int>();
    EXPECT_EQ(wallet.at("gold").get<int>(), before.at("gold").get<int>() + gold);
    EXPECT_EQ(wallet.at("gems").get<int>(), before.at("gems").get<int>() + gems);
    EXPECT_EQ(wallet.at("wood"), before.at("wood"));
    EXPECT_EQ(wallet.at("rocks"), before.at("rocks"));
}

TEST_F(ScriptedShop, ACancelledGemPackCreditsNothing) {
    const Json state = Shop("cancel", "cancelled");
    const Json& before = save.at("wallet").at("Wallet");
    const Json& wallet = state.at("wallet").at("Wallet");
    // The gold pack is bought with gems all the same; the cancelled gem pack adds nothing.
    const int gold = reward * shopFigures.at("smallPackCoinsCoef").get<int>();
    EXPECT_EQ(wallet.at("gold").get<int>(), before.at("gold").get<int>() + gold);
    EXPECT_EQ(wallet.at("gems").get<int>(), before.at("gems").get<int>() - shopFigures.at("smallPackCoinsPrice").get<int>());
}

}  // namespace
