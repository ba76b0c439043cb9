// The program's balance dump on the shipped pages: every economy record and setting comes from
// its page, none from the editor values, the battle records are the battle pages' figures, and the
// pages through the sheet server give the same balance as the folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "game/startup/balance_dump.h"
#include "game/startup/balance_parser.h"
#include "game/startup/balance_records.h"
#include "game/startup/economy_settings.h"
#include "tests/support/temp_dir.h"
#include "tools/sheet_server/sheet_server.h"

namespace {

using nlohmann::json;

// Names as they appear under "pages" in the dump. The list is kept by hand, so a new economy page
// goes unchecked until it is added here; the battle parsers are checked in their own test.
const char* const economyParsers[] = {
    "Parser_BuildPrices",        "Parser_BuildingDurations", "Parser_CastleUnlockLevels",
    "Parser_EducationAndUpgradePrices", "Parser_EducationDurations", "Parser_UpgradeDurations",
    "Parser_CookPrices",         "Parser_WorkDurations",     "Parser_WorkersStats",
    "Parser_StorageCapacity",    "Parser_QuantityLimitations", "Parser_CoinsInShop",
    "Parser_GemsInShop",         "Parser_OfferParams",       "Parser_SlotParams",
};

// Runs the built game as a child process with its data folder inside the temporary one, so a run
// starts without another run's saves. Passing an address in sheets adds the --sheets option.
json RunAndDump(const Testing::TempDir& folder, const std::optional<std::string>& sheets = std::nullopt) {
    const std::string dump = (folder.Path() / "b.json").string();
    // The single quotes keep paths with spaces in one piece. Both output streams go to a log
    // beside the dump.
    const std::string command = std::string(VASTHOLM_GAME) + " --headless --frames 60 --data-dir '" +
                                (folder.Path() / "data").string() + "' --dump-balance '" + dump + "'" +
                                (sheets ? " --sheets " + *sheets : std::string()) + " >'" + dump + ".log' 2>&1";
    // EXPECT is used because the ASSERT macros work only in functions that return void. A failed
    // run is therefore recorded and the helper still returns, with an empty object if there is no
    // file to parse.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(dump);
    EXPECT_TRUE(in) << "no balance dump";
    return in ? json::parse(in) : json::object();
}

// The editor values, dumped the same way, to tell a figure read from a page from one kept.
json EditorValues() {
    // This parser has read no pages, so what is dumped are the defaults alone.
    BalanceParser none;
    const std::unique_ptr<BalanceRecords> records = MakeDefaultBalanceRecords();
    const EconomySettings settings;
    return DumpBalance(none, *records, &settings);
}

// Compares the dump with the editor values: a field that still equals its default counts as not
// filled, so a page figure that happens to match the default would fail here too.
TEST(BalanceDump, TheShippedPagesFillEveryEconomyRecordAndSetting) {
    Testing::TempDir folder;
    const json dump = RunAndDump(folder);
    const json editor = EditorValues();
    for (const char* parser : economyParsers) {
        // The key is asserted first because indexing a const json with a missing key is undefined.
        ASSERT_TRUE(dump["pages"].contains(parser)) << parser;
        EXPECT_EQ(dump["pages"][parser]["from"], "shipped") << parser;
        EXPECT_TRUE(dump["pages"][parser]["problems"].empty()) << parser << ": " << dump["pages"][parser]["problems"];
    }
    const json& records = dump["records"];
    const json& before = editor["records"];
    // Field by field, what each page writes differs from what the editor gave.
    const std::pair<const char*, std::vector<const char*>> filled[] = {
        {"BuildingProgression", {"costs", "upgradeDurations"}},
        {"UnitProgression",
         {"costsFor1Unit", "costsFor2Unit", "costsForNextUnits", "upgradeDurationsFor1Unit",
          "upgradeDurationsFor2Unit", "upgradeDurationsForNextUnits"}},
        {"CookProgression", {"costs"}},
        {"QuantityLimitations", {"initialSettlersCount", "initialWarriorsCount"}},
        {"WorkerStats", {"maxResourceCarry", "harvestDuration"}},
        {"SlotParams", {"startAfterFight", "showInSlotDuration", "cooldown"}},
    };
    for (const auto& [record, fields] : filled) {
        // Without this check an empty record would pass, since the loops below would have nothing
        // to compare.
        ASSERT_FALSE(records[record].empty()) << record;
        for (const auto& [id, values] : records[record].items()) {
            for (const char* field : fields) {
                EXPECT_NE(values[field], before[record][id][field]) << record << " " << id << " " << field;
            }
        }
    }
    // An offer is timed by one of two fields: an expireable one by expireTime, any other by
    // duration. Just the field that applies is compared.
    for (const auto& [id, offer] : records["OfferParams"].items()) {
        const std::string timing = offer["expireable"].get<bool>() ? "expireTime" : "duration";
        EXPECT_NE(offer[timing], before["OfferParams"][id][timing]) << id;
    }

    const json& settings = dump["settings"];
    EXPECT_EQ(settings["Kitchen"]["cookDuration"], 20.0);
    EXPECT_NE(settings["Kitchen"], editor["settings"]["Kitchen"]);
    EXPECT_EQ(settings["Toilet"]["suspendingDuration"], 5.0);
    EXPECT_EQ(settings["Storage"]["limits"].size(), 5u);
    EXPECT_NE(settings["Storage"], editor["settings"]["Storage"]);
    EXPECT_NE(settings["ShopController"], editor["settings"]["ShopController"]);
    // The comparison of the whole ShopController above passes as soon as one field differs, so
    // each pack figure is checked on its own as well.
    for (const char* field : {"smallPackCoinsCoef", "mediumPackCoinsCoef", "bigPackCoinsCoef", "smallPackCoinsPrice",
                              "mediumPackCoinsPrice", "bigPackCoinsPrice", "smallPackGemsCount",
                              "mediumPackGemsCount", "bigPackGemsCount"}) {
        EXPECT_GT(settings["ShopController"][field].get<int>(), 0) << field;
    }
    // A few designed figures, read back as the pages give them.
    EXPECT_EQ(records["BuildingProgression"]["build_castle"]["costs"].size(), 6u);
    // The two houses share their costs but not necessarily their castle levels; house2 is checked
    // below as 1, 1, 2, 3, 4.
    EXPECT_EQ(records["BuildingProgression"]["build_house1"]["costs"], records["BuildingProgression"]["build_house2"]["costs"]);
    EXPECT_EQ(records["BuildingProgression"]["build_barracks"]["castleLevel"], json({1, 2, 3, 4, 5}));
    EXPECT_EQ(records["BuildingProgression"]["build_house2"]["castleLevel"], json({1, 1, 2, 3, 4}));
    EXPECT_EQ(records["UnitProgression"]["char_knight"]["upgradeDurationsFor1Unit"][1], 0.0);
    EXPECT_EQ(records["CookProgression"][""]["costs"].size(), 21u);
}

TEST(BalanceDump, TheBattlePagesFillTheBattleRecords) {
    Testing::TempDir folder;
    const json dump = RunAndDump(folder);
    for (const char* parser : {"Parser_AllBattlesData", "Parser_WarriorsStats", "Parser_EnemyStats"}) {
        // at() throws on a missing key, so an absent page fails the test with a message.
        const json& page = dump.at("pages").at(parser);
        EXPECT_EQ(page.at("from"), "shipped") << parser;
        EXPECT_TRUE(page.at("problems").empty()) << parser << page.dump();
    }
    const json& records = dump.at("records");
    const json& battles = records.at("AllBattlesData").at("").at("battles");
    // Nine battles means indexes 0 to 8, so at(8) below is the last one.
    ASSERT_EQ(battles.size(), 9u);
    EXPECT_EQ(battles.at(0).at("rounds").size(), 2u);
    EXPECT_EQ(battles.at(8).at("rounds").size(), 1u) << "the endless battle plays its first round";
    EXPECT_EQ(battles.at(7).at("rounds").at(2).at("reward").at("gold"), 2200);
    EXPECT_EQ(records.at("WarriorStats").at("knight").at("hitPoints").at(6), 300.0);
    // The float literal matters: 1.3f widened to double is about 1.29999995, which does not equal
    // the double 1.3.
    EXPECT_EQ(records.at("WarriorStats").at("archer").at("attackCooldown"), 1.3f);
    EXPECT_EQ(records.at("EnemyStats").at("boss").at("source"), "knight");
    EXPECT_EQ(records.at("EnemyStats").at("shooter").at("source"), "archer");
    EXPECT_EQ(records.at("EnemyStats").at("boss").at("hitPoints").at(1), 300.0);
}

TEST(BalanceDump, TheSheetServerGivesTheSameBalanceAsTheShippedFolder) {
    Testing::TempDir shippedRun;
    const json shipped = RunAndDump(shippedRun);

    // The path is relative, so the test must run from the folder that holds data/sheets.
    Tools::SheetServer server("data/sheets");
    // Port 0 lets the system pick a free port, and Bind returns the one chosen. Binding before the
    // thread starts means the address is known before the game is launched.
    const int port = server.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.Listen(); });
    Testing::TempDir servedRun;
    const json served = RunAndDump(servedRun, "http://127.0.0.1:" + std::to_string(port));
    // Stop must come before join, which waits for Listen to return. The thread must be joined
    // before it is destroyed, or the program terminates.
    server.Stop();
    serving.join();

    ASSERT_FALSE(served["pages"].empty());
    // Checking the source matters: had the game used its shipped pages instead, the comparisons
    // below would match without testing the server.
    for (const auto& [parser, page] : served["pages"].items()) EXPECT_EQ(page["from"], "download") << parser;
    EXPECT_EQ(served["records"], shipped["records"]);
    EXPECT_EQ(served["settings"], shipped["settings"]);
    EXPECT_EQ(served["localization"], shipped["localization"]);
}

}  // namespace
