// The trade pages: teaching and upgrade prices, teaching durations, the warriors' upgrade durations.
#include <gtest/gtest.h>

#include "game/startup/parser_education_and_upgrade_prices.h"
#include "game/startup/parser_education_durations.h"
#include "game/startup/parser_upgrade_durations.h"
#include "tests/game/startup/economy_page_fixture.h"

namespace {

using Testing::EconomyPage;
using Costs = std::vector<ResourcesAmount>;
using Times = std::vector<float>;

// Holds one price parser together with the balance records it writes to. A test feeds a whole page
// as text and then reads the cost tables back from the records, so nothing is checked through the
// parser's own return values except that the feed succeeded.
struct UnitPrices : ::testing::Test {
    EconomyPage<Parser_EducationAndUpgradePrices> page{"Parser_EducationAndUpgradePrices"};
    // The parser finds units through this list, so it must be filled before the first Feed.
    void SetUp() override { page.parser->allRoles = page.Roles(); }
    // Dereferences the lookup at once, so the id has to be one the default records hold.
    UnitProgression& Unit(const char* id) { return *page.records->FindUnit(id); }
};

// A price entry takes three rows, gold, wood and rocks, with the key on the first row alone.
// Column 2 becomes level 1, and index 0 of each table stays a zero cost because levels count from
// 1.
TEST_F(UnitPrices, ADashIsAFreeLevelAndTheKeysDigitChoosesTheUnit) {
    // A copy rather than a reference, so the later comparison is with the values from before the
    // page.
    const Costs secondBefore = Unit("char_logger").costsFor2Unit;
    // For char_logger1 the second price column gives 20 gold, 6 wood and 2 rocks, which is entry
    // 2, {20, 6, 2, 0}. The carriage return after one dash must not stop that cell from counting
    // as a dash.
    ASSERT_TRUE(page.Feed("key,resource,1,2,3\n"
                          "char_logger1,gold,10,20,-\n"
                          ",wood,5,6,-\n"
                          ",rocks,1,2,-\r\n"
                          "char_knight3,gold,-,100,x\n"
                          ",wood,-,50,x\n"
                          ",rocks,-,20,x\n"));
    EXPECT_EQ(Unit("char_logger").costsFor1Unit, (Costs{{0, 0, 0, 0}, {10, 5, 1, 0}, {20, 6, 2, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(Unit("char_logger").costsFor2Unit, secondBefore);
    // The skip prices end up as long as the cost table: index 0 plus three levels.
    EXPECT_EQ(Unit("char_logger").skipPrices, (std::vector<int>{0, 1, 2, 3}));
    // The "x" column is no level, without a message.
    EXPECT_EQ(Unit("char_knight").costsForNextUnits, (Costs{{0, 0, 0, 0}, {0, 0, 0, 0}, {100, 50, 20, 0}}));
    EXPECT_TRUE(page.log.lines.empty()) << page.log.lines[0].text;
}

// Four faults of different kinds on one page: a key without a digit, an unknown unit, a negative
// price and a digit beyond 3. The good cells around them must still be read.
TEST_F(UnitPrices, BadKeysAndNegativePricesAreLogged) {
    const Costs wizardBefore = Unit("char_wizard").costsFor1Unit;
    ASSERT_TRUE(page.Feed("key,resource,1\n"
                          "char_wizard,gold,10\n,wood,5\n,rocks,1\n"
                          "char_dragon1,gold,10\n,wood,5\n,rocks,1\n"
                          "char_miner2,gold,10\n,wood,-5\n,rocks,1\n"
                          "char_miner4,gold,10\n,wood,5\n,rocks,1\n"));
    EXPECT_EQ(Unit("char_wizard").costsFor1Unit, wizardBefore);
    EXPECT_TRUE(page.log.Contains("char_wizard"));
    EXPECT_TRUE(page.log.Contains("char_dragon1"));
    EXPECT_TRUE(page.log.Contains("Negative value refused on the Parser_EducationAndUpgradePrices, row 8, column 2"));
    // The negative wood price becomes 0 while the gold and rocks of the same level are kept, so
    // one bad cell does not discard the entry.
    EXPECT_EQ(Unit("char_miner").costsFor2Unit, (Costs{{0, 0, 0, 0}, {10, 0, 1, 0}}));
    EXPECT_TRUE(page.log.Contains("char_miner4"));
    std::vector<int> rows;
    for (const SheetProblem& problem : page.parser->Problems()) rows.push_back(problem.row);
    // Rows count from 0 with the header as row 0, and each entry takes three. The keys are thus on
    // rows 1, 4, 7 and 10, and the negative wood cell is on row 8, one below its key.
    EXPECT_EQ(rows, (std::vector<int>{1, 4, 8, 10}));
}

TEST_F(UnitPrices, DebugNamesTheSerialNumberAndTheTrade) {
    page.parser->SetDebug(true);
    ASSERT_TRUE(page.Feed("h\nchar_builder2,gold,1\n,wood,1\n,rocks,1\n"));
    EXPECT_TRUE(page.log.Contains("serialNumber = 2"));
    EXPECT_TRUE(page.log.Contains("Unit id = char_builder"));
}

// The same arrangement as for prices, with the parser that writes teaching times, in seconds, to
// index 1 of the duration tables.
struct EducationDurations : ::testing::Test {
    EconomyPage<Parser_EducationDurations> page{"Parser_EducationDurations"};
    void SetUp() override { page.parser->allRoles = page.Roles(); }
    UnitProgression& Unit(const char* id) { return *page.records->FindUnit(id); }
};

// The key decides how many of the three tables a row reaches: char_knight2 writes just the second,
// char_archer2 the second and the one for next units, and char_wizard all three. For example, 0h
// 1m 30s becomes 90 at index 1.
TEST_F(EducationDurations, TeachingOnlyRowsWriteLevelOneOfTheWarriorsNamedTables) {
    ASSERT_TRUE(page.Feed("key,teaching,2\n"
                          "char_knight2,0h 10m 0s,-\n"
                          "char_archer2,0h 1m 30s,-\r\n"
                          "char_wizard,0h 2m 0s,-\n"));
    const UnitProgression& knight = Unit("char_knight");
    // Seven zeros are index 0 and levels 1 to 6, so this table was left untouched by the knight's
    // row.
    EXPECT_EQ(knight.upgradeDurationsFor1Unit, Times(7, 0.0f));
    EXPECT_EQ(knight.upgradeDurationsFor2Unit, (Times{0, 600, 0, 0, 0, 0, 0}));
    EXPECT_EQ(knight.upgradeDurationsForNextUnits, Times(7, 0.0f));
    const UnitProgression& archer = Unit("char_archer");
    EXPECT_EQ(archer.upgradeDurationsFor1Unit, Times(7, 0.0f));
    EXPECT_EQ(archer.upgradeDurationsFor2Unit, (Times{0, 90, 0, 0, 0, 0, 0}));
    EXPECT_EQ(archer.upgradeDurationsForNextUnits, (Times{0, 90, 0, 0, 0, 0, 0}));
    for (const Times* table : {&Unit("char_wizard").upgradeDurationsFor1Unit, &Unit("char_wizard").upgradeDurationsFor2Unit,
                               &Unit("char_wizard").upgradeDurationsForNextUnits}) {
        EXPECT_EQ(*table, (Times{0, 120, 0, 0, 0, 0, 0}));
    }
    EXPECT_TRUE(page.log.lines.empty()) << page.log.lines[0].text;
}

// A worker row replaces the whole table, and a dash is left out instead of leaving a gap. The
// builder's cells 1m, 5m, dash and 1h give {0, 60, 300, 3600}, so the last time sits at index 3
// although its column is headed 4.
TEST_F(EducationDurations, WorkerRowsHoldTeachingAndUpgradesWithoutTheDashes) {
    const Times minerBefore = Unit("char_miner").upgradeDurationsFor1Unit;
    ASSERT_TRUE(page.Feed("key,teaching,2,3,4\n"
                          "char_builder,0h 1m 0s,0h 5m 0s,-,1h 0m 0s\n"
                          "char_logger1,0h 0m 15s,0h 1m 0s\n"
                          "char_logger2,0h 0m 30s,0h 2m 0s\n"
                          "char_stonemason2,0h 0m 40s,-,0h 3m 0s\n"));
    const UnitProgression& builder = Unit("char_builder");
    for (const Times* table : {&builder.upgradeDurationsFor1Unit, &builder.upgradeDurationsFor2Unit,
                               &builder.upgradeDurationsForNextUnits}) {
        EXPECT_EQ(*table, (Times{0, 60, 300, 3600}));
    }
    EXPECT_EQ(Unit("char_logger").upgradeDurationsFor1Unit, (Times{0, 15, 60}));
    EXPECT_EQ(Unit("char_logger").upgradeDurationsFor2Unit, (Times{0, 30, 120}));
    // A worker key ending in 2 also serves the units after the second, hence the same values as
    // above.
    EXPECT_EQ(Unit("char_logger").upgradeDurationsForNextUnits, (Times{0, 30, 120}));
    // A "-" in cell 2 makes it a teaching-only row, which no worker has: it is reported.
    EXPECT_TRUE(page.log.Contains("char_stonemason2"));
    // The miner has no row on this page, so its table must keep the default.
    EXPECT_EQ(Unit("char_miner").upgradeDurationsFor1Unit, minerBefore);
}

TEST_F(EducationDurations, OtherKeysAreLoggedWithTheirRowAndSkipped) {
    // The trailing blank line is part of the test: it must not add a third problem.
    ASSERT_TRUE(page.Feed("key,teaching,2\nchar_knight1,0h 1m 0s,-\nchar_cook,0h 1m 0s,0h 2m 0s\n\n"));
    EXPECT_EQ(Unit("char_knight").upgradeDurationsFor1Unit, Times(7, 0.0f));
    EXPECT_TRUE(page.log.Contains("char_knight1"));
    EXPECT_TRUE(page.log.Contains("char_cook"));
    ASSERT_EQ(page.parser->Problems().size(), 2u);
    EXPECT_EQ(page.parser->Problems()[0].row, 1);
    EXPECT_EQ(page.parser->Problems()[1].row, 2);
}

// Teaching and upgrade times share one table per unit, level 1 coming from one page and levels 2
// to 6 from the other. Both pages are run over the same records to show that the second keeps what
// the first wrote.
TEST(UpgradeDurations, WarriorRowsFillLevelsTwoToSixOfTheirTables) {
    EconomyPage<Parser_EducationDurations> teaching{"Parser_EducationDurations"};
    teaching.parser->allRoles = teaching.Roles();
    ASSERT_TRUE(teaching.Feed("key,teaching,2\nchar_knight2,0h 1m 0s,-\n"));

    EconomyPage<Parser_UpgradeDurations> page{"Parser_UpgradeDurations"};
    // The roles are collected after this move, so that the parser points into the records the
    // assertions read.
    page.records = std::move(teaching.records);
    page.parser->allRoles = page.Roles();
    ASSERT_TRUE(page.Feed("key,2,3,4,5,6\n"
                          "knight1,0h 2m 0s,0h 6m 0s,0h 15m 0s,0h 40m 0s,1h 30m 0s\n"
                          "knight2,0h 0m 1s,0h 0m 2s,0h 0m 3s,0h 0m 4s,0h 0m 5s\r\n"
                          "archer,0h 0m 10s,0h 0m 20s,0h 0m 30s,0h 0m 40s,0h 0m 50s\n"
                          "dragon,0h 0m 1s,0h 0m 1s,0h 0m 1s,0h 0m 1s,0h 0m 1s\n"));
    const UnitProgression& knight = *page.records->FindUnit("char_knight");
    EXPECT_EQ(knight.upgradeDurationsFor1Unit, (Times{0, 0, 120, 360, 900, 2400, 5400}));
    // The 60 at index 1 comes from the teaching page and 1 to 5 from the upgrade page. The table
    // for next units has 0 at index 1, because the knight's teaching row did not write there.
    EXPECT_EQ(knight.upgradeDurationsFor2Unit, (Times{0, 60, 1, 2, 3, 4, 5}));
    EXPECT_EQ(knight.upgradeDurationsForNextUnits, (Times{0, 0, 1, 2, 3, 4, 5}));
    const UnitProgression& archer = *page.records->FindUnit("char_archer");
    for (const Times* table : {&archer.upgradeDurationsFor1Unit, &archer.upgradeDurationsFor2Unit,
                               &archer.upgradeDurationsForNextUnits}) {
        EXPECT_EQ(*table, (Times{0, 0, 10, 20, 30, 40, 50}));
    }
    EXPECT_TRUE(page.log.Contains("dragon"));
    EXPECT_EQ(page.parser->Problems().size(), 1u);
}

// With three entries the last valid index is 2, so level 2 is written and levels 3, 4, 5 and 6
// each log a line. That makes the count of 4, and the table must not grow.
TEST(UpgradeDurations, ATableShorterThanLevelSixIsLoggedNotOverrun) {
    EconomyPage<Parser_UpgradeDurations> page{"Parser_UpgradeDurations"};
    page.records->FindUnit("char_wizard")->upgradeDurationsFor1Unit = {0, 10, 20};
    page.parser->allRoles = page.Roles();
    ASSERT_TRUE(page.Feed("key,2,3,4,5,6\nwizard,0h 0m 1s,0h 0m 2s,0h 0m 3s,0h 0m 4s,0h 0m 5s\n"));
    EXPECT_EQ(page.records->FindUnit("char_wizard")->upgradeDurationsFor1Unit, (Times{0, 10, 1}));
    EXPECT_EQ(page.log.Count("Level "), 4);
}

}  // namespace
