// The village's sheet parsers: built in the configured order, wired to the scene's records, and
// filling them from the shipped pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/startup/balance_parser.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/game_loader.h"
#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/sheet_settings.h"
#include "scene/village_scene.h"
#include "tests/support/persistent_scene.h"

namespace {

// The scene comes from the PersistentScene base, and bases are constructed before members, so it
// exists by the time BuildVillageScene runs. GoogleTest makes a new fixture object for each test,
// so each one starts with its own village.
struct VillageSheets : ::testing::Test, Testing::PersistentScene {
    VillageScene village = BuildVillageScene(scene);

    std::vector<std::string> ParserNames() const {
        std::vector<std::string> names;
        for (const GoogleSheetParserBase* parser : village.parser->parsers) names.emplace_back(parser->ParserName());
        return names;
    }
    void RunUntilParsed() {
        // The limit of 2000 steps of 0.02 s, 40 simulated seconds, turns a parser that never
        // finishes into a failed assertion instead of an endless loop.
        for (int i = 0; i < 2000 && village.parser->GetProgress() < 1.0f; ++i) scene.Step(0.02f);
        ASSERT_FLOAT_EQ(village.parser->GetProgress(), 1.0f);
    }
};

TEST_F(VillageSheets, ParsersRunInTheConfiguredOrderKeepingTheOrderingsTheyNeed) {
    const SheetSettings settings = LoadSheetSettings("data/sheet_settings.json");
    std::vector<std::string> configured;
    for (const SheetPageIds& ids : settings.parsers) configured.push_back(ids.parser);
    const std::vector<std::string> built = ParserNames();
    // Every built parser in the settings' order (a parser not yet in the game is skipped).
    std::vector<std::string> configuredAndBuilt;
    for (const std::string& name : configured) {
        if (std::find(built.begin(), built.end(), name) != built.end()) configuredAndBuilt.push_back(name);
    }
    // Checks order and membership together: with A, B, C configured and A, C built, the expected
    // list is A, C. A built parser that the settings lack, or one they list twice, makes the lists
    // differ.
    EXPECT_EQ(built, configuredAndBuilt);

    // A name missing from the settings gets configured.size(), behind every listed one, so a
    // missing first name fails the comparison below.
    const auto position = [&](const std::string& name) {
        return std::find(configured.begin(), configured.end(), name) - configured.begin();
    };
    // Each pair: the first writes what the second reads.
    const std::pair<const char*, const char*> orderings[] = {
        {"Parser_BuildPrices", "Parser_CastleUnlockLevels"},
        {"Parser_EducationDurations", "Parser_UpgradeDurations"},
        {"Parser_WarriorsStats", "Parser_EnemyStats"},
    };
    for (const auto& [first, second] : orderings) EXPECT_LT(position(first), position(second)) << first;
    // The order check above passes over parsers that aren't built, so the three the battle records
    // depend on are required by name.
    for (const char* battle : {"Parser_AllBattlesData", "Parser_WarriorsStats", "Parser_EnemyStats"}) {
        EXPECT_NE(std::find(built.begin(), built.end(), battle), built.end()) << battle;
    }
}

TEST_F(VillageSheets, TheShippedBattlePagesFillTheBattleRecords) {
    RunUntilParsed();
    for (const GoogleSheetParserBase* parser : village.parser->parsers) {
        EXPECT_EQ(parser->Source(), PageSource::Shipped) << parser->ParserName();
        EXPECT_TRUE(parser->Problems().empty()) << parser->ParserName();
    }
    const BalanceRecords& records = village.balance->Records();
    // Fatal on a mismatch, because front(), back() and the indexing below need the battles to be
    // there.
    ASSERT_EQ(records.battles.battles.size(), 9u);
    EXPECT_EQ(records.battles.battles.front().rounds.size(), 2u);
    EXPECT_EQ(records.battles.battles.back().rounds.size(), 1u) << "the endless battle plays its first round";
    EXPECT_EQ(records.battles.battles[1].rounds[2].reward, (ResourcesAmount{140, 80, 40, 1}));
    EXPECT_FLOAT_EQ(records.knight.hitPoints[1], 120.0f);
    EXPECT_FLOAT_EQ(records.knight.hitPoints[6], 300.0f);
    EXPECT_FLOAT_EQ(records.wizard.attackCooldown, 1.8f);
    // Compares addresses, not values: each enemy record must point at the warrior record inside
    // this same BalanceRecords. Knight serves both melee and boss.
    EXPECT_EQ(records.melee.source, &records.knight);
    EXPECT_EQ(records.shooter.source, &records.archer);
    EXPECT_EQ(records.magic.source, &records.wizard);
    EXPECT_EQ(records.boss.source, &records.knight);
    // Sharing the knight as source doesn't give the boss its numbers: at index 1 it has 300 hit
    // points against the knight's 120.
    EXPECT_FLOAT_EQ(records.boss.hitPoints[1], 300.0f);
    EXPECT_FLOAT_EQ(records.boss.attackCooldown, 1.6f);
}

}  // namespace
