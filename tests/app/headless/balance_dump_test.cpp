// The game run headless on the shipped pages: the balance dump shows the battle records filled
// from the pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

using Json = nlohmann::json;

Json DumpBalance(const std::filesystem::path& folder, const std::string& name, const std::optional<std::string>& sheets) {
    const std::filesystem::path dump = folder / (name + ".json");
    std::string command = std::string(VASTHOLM_GAME) + " --headless --frames 60 --data-dir '" +
                          (folder / name).string() + "' --dump-balance '" + dump.string() + "'";
    if (sheets) command += " --sheets " + *sheets;
    command += " >'" + dump.string() + ".log' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(dump);
    EXPECT_TRUE(in) << "no balance dump";
    return in ? Json::parse(in) : Json::object();
}

TEST(BalanceDump, TheBattlePagesFillTheBattleRecords) {
    Testing::TempDir folder;
    const Json shipped = DumpBalance(folder.Path(), "folder", std::nullopt);
    for (const char* parser : {"Parser_AllBattlesData", "Parser_WarriorsStats", "Parser_EnemyStats"}) {
        const Json& page = shipped.at("pages").at(parser);
        EXPECT_EQ(page.at("from"), "shipped") << parser;
        EXPECT_TRUE(page.at("problems").empty()) << parser << page.dump();
    }
    const Json& records = shipped.at("records");
    const Json& battles = records.at("AllBattlesData").at("").at("battles");
    ASSERT_EQ(battles.size(), 9u);
    EXPECT_EQ(battles.at(0).at("rounds").size(), 2u);
    EXPECT_EQ(battles.at(8).at("rounds").size(), 1u);
    EXPECT_EQ(battles.at(7).at("rounds").at(2).at("reward").at("gold"), 2200);
    EXPECT_EQ(records.at("WarriorStats").at("knight").at("hitPoints").at(6), 300.0);
    EXPECT_EQ(records.at("WarriorStats").at("archer").at("attackCooldown"), 1.3f);
    EXPECT_EQ(records.at("EnemyStats").at("boss").at("source"), "knight");
    EXPECT_EQ(records.at("EnemyStats").at("shooter").at("source"), "archer");
    EXPECT_EQ(records.at("EnemyStats").at("boss").at("hitPoints").at(1), 300.0);

}

}  // namespace
