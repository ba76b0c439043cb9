// The building pages: prices, build durations and castle levels.
#include <gtest/gtest.h>

#include "game/startup/parser_build_prices.h"
#include "game/startup/parser_building_durations.h"
#include "game/startup/parser_castle_unlock_levels.h"
#include "tests/game/startup/economy_page_fixture.h"

namespace {

using Testing::EconomyPage;
using Costs = std::vector<ResourcesAmount>;

// Feeds short CSV texts to the price, duration and castle level parsers and checks what each
// writes into the balance records. In each of the three fixtures SetUp gives the parser pointers
// into page.records, so a test calls Feed and then reads the result by building id from those same
// records. In the expected cost and duration tables entry 0 is zero and level n sits at index n.
// Bad cells and unknown keys are checked through the log and the parser's Problems().
struct BuildPrices : ::testing::Test {
    EconomyPage<Parser_BuildPrices> page{"Parser_BuildPrices"};
    void SetUp() override { page.parser->allBuildings = page.Buildings(); }
    BuildingProgression& Building(const char* id) { return *page.records->FindBuilding(id); }
};

// The gold cell decides whether a column is a level: the dash in the third one ends the kitchen at
// two levels. The wood and rocks rows have an empty key and belong to the gold row above, so
// column "1" gives {10, 5, 1}.
TEST_F(BuildPrices, AColumnWhoseGoldIsNoNumberIsNoLevel) {
    ASSERT_TRUE(page.Feed("key,resource,1,2,3\n"
                          "build_kitchen,gold,10,20,-\n"
                          ",wood,5,6,-\n"
                          ",rocks,1,2,-\n"));
    EXPECT_EQ(Building("build_kitchen").costs, (Costs{{0, 0, 0, 0}, {10, 5, 1, 0}, {20, 6, 2, 0}}));
    // The price page also rebuilds this table, with 1 in each entry including index 0, so castle
    // levels written before it would be lost.
    EXPECT_EQ(Building("build_kitchen").castleLevel, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Building("build_kitchen").skipPrices, (std::vector<int>{0, 1, 2}));
    // GoogleTest evaluates the streamed text only when the check fails, so lines[0] is not read
    // while the log is empty.
    EXPECT_TRUE(page.log.lines.empty()) << page.log.lines[0].text;
}

// Each row ends in a carriage return, so the last price arrives as "150\r" and still has to count
// as 150. Both house ids get the same costs from the one key, and the castle's entries are 0 where
// the kitchen's above are 1.
TEST_F(BuildPrices, TheHouseKeyPricesBothHousesAndTheCastleNeedsNoCastle) {
    ASSERT_TRUE(page.Feed("key,resource,1,2\r\n"
                          "build_house,gold,40,150\r\n"
                          ",wood,60,200\r\n"
                          ",rocks,0,60\r\n"
                          "build_castle,gold,50,300\r\n"
                          ",wood,40,250\r\n"
                          ",rocks,0,100\r\n"));
    const Costs house{{0, 0, 0, 0}, {40, 60, 0, 0}, {150, 200, 60, 0}};
    EXPECT_EQ(Building("build_house1").costs, house);
    EXPECT_EQ(Building("build_house2").costs, house);
    EXPECT_EQ(Building("build_castle").castleLevel, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(page.log.lines.empty()) << page.log.lines[0].text;
}

TEST_F(BuildPrices, AnUnknownKeyAndANegativePriceAreLoggedAndTheRestIsRead) {
    // A copy, not a reference: Building returns the live record, which would compare equal to
    // itself after Feed.
    const Costs toiletBefore = Building("build_toilet").costs;
    ASSERT_TRUE(page.Feed("key,resource,1\n"
                          "build_tower,gold,10\n,wood,5\n,rocks,1\n"
                          "build_kitchen,gold,-30\n,wood,5\n,rocks,1\n"));
    EXPECT_TRUE(page.log.Contains("build_tower"));
    EXPECT_TRUE(page.log.Contains("row 1"));
    // Rows count from 0 with the header included: build_tower takes rows 1 to 3, so the kitchen's
    // gold is row 4. Unlike a dash, -30 is a number, so the level stays and only its gold becomes
    // 0.
    EXPECT_EQ(page.log.Count("Negative value refused on the Parser_BuildPrices, row 4, column 2"), 1);
    EXPECT_EQ(Building("build_kitchen").costs, (Costs{{0, 0, 0, 0}, {0, 5, 1, 0}}));
    EXPECT_EQ(Building("build_toilet").costs, toiletBefore);
    // The unknown building is listed once, at its gold row, although its block has three rows.
    ASSERT_EQ(page.parser->Problems().size(), 2u);
    EXPECT_EQ(page.parser->Problems()[0].row, 1);
    EXPECT_EQ(page.parser->Problems()[1].row, 4);
    EXPECT_EQ(page.parser->Problems()[1].column, 2);
}

// Only gold can drop a level. An unreadable wood cell leaves the level in place with wood 0,
// giving {40, 0, 10}.
TEST_F(BuildPrices, AWoodCellThatIsNoNumberCountsZeroWithTheReadersMessage) {
    ASSERT_TRUE(page.Feed("key,resource,1\nbuild_toilet,gold,40\n,wood,sixty\n,rocks,10\n"));
    EXPECT_EQ(Building("build_toilet").costs, (Costs{{0, 0, 0, 0}, {40, 0, 10, 0}}));
    EXPECT_TRUE(page.log.Contains("Can't parse int on the Parser_BuildPrices, wrong text : sixty"));
}

struct BuildingDurations : ::testing::Test {
    EconomyPage<Parser_BuildingDurations> page{"Parser_BuildingDurations"};
    void SetUp() override { page.parser->allBuildings = page.Buildings(); }
    const std::vector<float>& Durations(const char* id) { return page.records->FindBuilding(id)->upgradeDurations; }
};

// Cells without a time are passed over and later ones close up: the castle's 1h 30m 0s stands in
// column 3 but becomes level 2, 3600 + 1800 = 5400 seconds. The lone carriage return after the
// house's last comma and the blank row add nothing and log nothing.
TEST_F(BuildingDurations, CellsWithAnHourLetterAreTheLevelsInOrder) {
    const std::vector<float> house2Before = Durations("build_house2");
    ASSERT_TRUE(page.Feed("key,1,2,3\n"
                          "build_castle,0h 0m 20s,-,1h 30m 0s\n"
                          "build_house1,0h 1m 0s,0h 2m 5s,\r\n"
                          "\n"));
    EXPECT_EQ(Durations("build_castle"), (std::vector<float>{0.0f, 20.0f, 5400.0f}));
    EXPECT_EQ(Durations("build_house1"), (std::vector<float>{0.0f, 60.0f, 125.0f}));
    EXPECT_EQ(Durations("build_house2"), house2Before);
    EXPECT_TRUE(page.log.lines.empty()) << page.log.lines[0].text;
}

// The shared house key works on the price page but is an unknown id here, so build_house1 must
// keep its old table. "0h 1m" has hours, so it is still a level; its missing seconds count 0 and
// are logged, leaving 60.
TEST_F(BuildingDurations, TheHouseKeyNamesNoBuildingHereAndABrokenTimeCountsZero) {
    const std::vector<float> house1Before = Durations("build_house1");
    ASSERT_TRUE(page.Feed("key,1\nbuild_house,0h 1m 0s\nbuild_mine,0h 1m\n"));
    EXPECT_EQ(Durations("build_house1"), house1Before);
    EXPECT_TRUE(page.log.Contains("build_house"));
    EXPECT_TRUE(page.log.Contains("row 1"));
    EXPECT_EQ(Durations("build_mine"), (std::vector<float>{0.0f, 60.0f}));
    EXPECT_TRUE(page.log.Contains("Can't parse int on the Parser_BuildingDurations, wrong text : "));
}

// Without the letter h the first cell is no level, so the 180 seconds from column 2 move down to
// level 1. The problem entry keeps the place and the quoted text of the skipped cell.
TEST_F(BuildingDurations, ATimeWithoutItsHoursIsSkippedAndListed) {
    ASSERT_TRUE(page.Feed("key,1,2\nbuild_castle,0 0m 20s,0h 3m 0s\n"));
    EXPECT_EQ(Durations("build_castle"), (std::vector<float>{0.0f, 180.0f})) << "skipped as the page is read";
    ASSERT_EQ(page.parser->Problems().size(), 1u);
    EXPECT_EQ(page.parser->Problems()[0].row, 1);
    EXPECT_EQ(page.parser->Problems()[0].column, 1);
    EXPECT_EQ(page.parser->Problems()[0].found, "\"0 0m 20s\"");
    EXPECT_TRUE(page.log.Contains("Duration without hours on the Parser_BuildingDurations, row 1, column 1: 0 0m 20s"));
}

struct CastleUnlockLevels : ::testing::Test {
    EconomyPage<Parser_CastleUnlockLevels> page{"Parser_CastleUnlockLevels"};
    void SetUp() override { page.parser->allBuildings = page.Buildings(); }
    const std::vector<int>& Levels(const char* id) { return page.records->FindBuilding(id)->castleLevel; }
};

// Two header rows come first. Each row then sets castleLevel[level] to the castle level in its
// first cell, or to the last one given above if that cell is empty: build_mine level 4 inherits 3,
// while level 3 gets 4 from its own row.
TEST_F(CastleUnlockLevels, ACastleLevelHoldsForTheRowsBelowAndTheHouseKeyForBothHouses) {
    ASSERT_TRUE(page.Feed("castle level,building,level\n"
                          "header,,\n"
                          "3,build_house,2\n"
                          ",build_mine,4\n"
                          "4,build_mine,3\r\n"));
    EXPECT_EQ(Levels("build_house1")[2], 3);
    EXPECT_EQ(Levels("build_house2")[2], 3);
    EXPECT_EQ(Levels("build_house1")[1], 1);
    EXPECT_EQ(Levels("build_mine")[4], 3);
    EXPECT_EQ(Levels("build_mine")[3], 4);
    EXPECT_TRUE(page.log.lines.empty()) << page.log.lines[0].text;
}

// The castle level 2 stands on the refused build_tower row and must still reach the toilet rows
// below it, which is why entry 1 ends as 2. Level 9 must not make the table grow, hence the size
// check.
TEST_F(CastleUnlockLevels, AnUnknownKeyAndALevelPastTheTableAreLoggedAndNotWritten) {
    const std::vector<int> toiletBefore = Levels("build_toilet");
    ASSERT_TRUE(page.Feed("h\nh\n2,build_tower,1\n,build_toilet,9\n,build_toilet,1\n"));
    EXPECT_EQ(page.log.Count("Can not find progression with id: build_tower"), 1);
    EXPECT_TRUE(page.log.Contains("Level 9"));
    ASSERT_EQ(Levels("build_toilet").size(), toiletBefore.size());
    EXPECT_EQ(Levels("build_toilet")[1], 2);
    ASSERT_EQ(page.parser->Problems().size(), 2u);
    EXPECT_EQ(page.parser->Problems()[0].row, 2);
    EXPECT_EQ(page.parser->Problems()[1].row, 3);
}

// Debug output has to be switched on before Feed, as the rows are logged while the page is
// processed. The data row is number 2 because both header rows are counted.
TEST_F(CastleUnlockLevels, DebugLogsEachRowAndItsCastleLevel) {
    page.parser->SetDebug(true);
    ASSERT_TRUE(page.Feed("h\nh\n2,build_toilet,1\n"));
    EXPECT_TRUE(page.log.Contains("currentRow: 2"));
    EXPECT_TRUE(page.log.Contains("castleLevel: 2"));
}

}  // namespace
