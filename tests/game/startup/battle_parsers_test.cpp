// The three battle pages: battles with their rounds, the warriors' and the enemies' strength.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/scene.h"
#include "game/startup/balance_parser.h"
#include "game/startup/balance_records.h"
#include "game/startup/cvs_loader.h"
#include "game/startup/parser_all_battles_data.h"
#include "game/startup/parser_enemy_stats.h"
#include "game/startup/parser_warriors_stats.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Binary mode keeps the line ends exactly as given. The stream is a temporary, so the file is
// written and closed when the statement ends, before a loader reads it.
void WritePage(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Problems count columns from 0 along this header: melee is column 3, the hit point coefficient 8
// and the gems 12.
constexpr const char* battlesHeader =
    "battle,round,enemy level,melee,shooters,magic,bosses,damage coef,hit point coef,gold,wood,rocks,gems\n";

// Feeds page text straight to the three battle parsers, with no loader or runner, and reads the
// result from the records they point into. The records start with the default values, so a test
// can also see what a page left alone.
class BattlePages : public ::testing::Test {
protected:
    void SetUp() override {
        // Made first, because the parsers below are given the addresses of its members.
        records = MakeDefaultBalanceRecords();
        scene.Load([&](Engine::Scene& s) {
            battles = &s.CreateObject("Battles").AddComponent<Parser_AllBattlesData>();
            battles->dataHolder = &records->battles;
            warriors = &s.CreateObject("Warriors").AddComponent<Parser_WarriorsStats>();
            warriors->knightStats = &records->knight;
            warriors->archerStats = &records->archer;
            warriors->wizardStats = &records->wizard;
            enemies = &s.CreateObject("Enemies").AddComponent<Parser_EnemyStats>();
            enemies->meleeStats = &records->melee;
            enemies->shooterStats = &records->shooter;
            enemies->magicStats = &records->magic;
            enemies->bossStats = &records->boss;
        });
    }
    // Does by hand the two steps that otherwise come from the loader and the balance parser: the
    // text has to be received before the page can be processed.
    static void Feed(GoogleSheetParserBase& parser, std::string text) {
        parser.ReceiveRawData(std::move(text));
        parser.ProcessPage();
    }
    // One entry per battle holding its number of rounds, so one comparison checks both how many
    // battles there are and where they were split.
    std::vector<int> RoundCounts() const {
        std::vector<int> counts;
        for (const BattleData& battle : records->battles.battles) counts.push_back(static_cast<int>(battle.rounds.size()));
        return counts;
    }

    // Declared before the scene and so destroyed after it, since the parsers in the scene point
    // into these records.
    std::unique_ptr<BalanceRecords> records;
    Engine::Scene scene;
    Parser_AllBattlesData* battles = nullptr;
    Parser_WarriorsStats* warriors = nullptr;
    Parser_EnemyStats* enemies = nullptr;
    Testing::LogCapture log;
};

struct GroupingCase {
    const char* name;
    std::string numbers;  // cell 0 of each round row
    std::vector<int> rounds;
};

TEST_F(BattlePages, BattleNumbersMarkWhereOneBattleEndsAndTheNextBegins) {
    // A filled first cell opens a battle and an empty one adds its round to the battle above.
    // "1,,,2," is five rows: 1 and two empty cells make three rounds, 2 and the last empty cell
    // make two.
    const GroupingCase cases[] = {
        {"written once per battle", "1,,,2,", {3, 2}},
        {"a number that comes back starts another battle", "1,2,1", {1, 1, 1}},
        {"no number on the first row still opens a battle", ",,3", {2, 1}},
    };
    for (const GroupingCase& c : cases) {
        std::string page = battlesHeader;
        std::size_t start = 0;
        // Less or equal, because a list ending in a comma has one more empty cell at start ==
        // size. After the last cell, comma is the size itself, so start goes one past it and the
        // loop ends.
        while (start <= c.numbers.size()) {
            const std::size_t comma = std::min(c.numbers.find(',', start), c.numbers.size());
            page += c.numbers.substr(start, comma - start) + ",r,1,1,0,0,0,1,1,10,0,0,0\r\n";
            start = comma + 1;
        }
        // The same parser takes every case, so this also shows that a page replaces the battles of
        // the page before it and does not add to them.
        Feed(*battles, page);
        EXPECT_EQ(RoundCounts(), c.rounds) << c.name;
        EXPECT_TRUE(battles->Problems().empty()) << c.name;
        EXPECT_TRUE(battles->IsDone());
    }
}

TEST_F(BattlePages, ARoundRowGivesEveryFieldOfItsRound) {
    // The page mixes both kinds of line end and finishes with an empty line and a line of commas
    // only.
    Feed(*battles, std::string(battlesHeader) + "1,first,4,3,2,1,1,1.5,0.75,100,0,5,1\n\n,,,,,,,,,,,,\r\n");
    ASSERT_EQ(RoundCounts(), std::vector<int>{1});  // the blank rows at the end add no round
    const RoundData& round = records->battles.battles[0].rounds[0];
    EXPECT_EQ(round.enemyLevel, 4);
    EXPECT_EQ(round.meleeCount, 3);
    EXPECT_EQ(round.shooterCount, 2);
    EXPECT_EQ(round.magicCount, 1);
    EXPECT_EQ(round.bossCount, 1);
    EXPECT_FLOAT_EQ(round.DMGCoef, 1.5f);
    EXPECT_FLOAT_EQ(round.HPCoef, 0.75f);
    EXPECT_EQ(round.reward, (ResourcesAmount{100, 0, 5, 1}));
}

TEST_F(BattlePages, BadRoundCellsAreListedAndRefusedOrBroughtInside) {
    // Each row is bad in its own way: the first has a negative count, a coefficient that is no
    // number and a negative reward; the second a level below the range; the third a level above it
    // and only 11 cells.
    Feed(*battles, std::string(battlesHeader) +
                       "1,a,2,-3,1,0,0,1,x,-50,0,0,0\n"
                       ",b,0,1,1,0,0,1,1,10,0,0,0\n"
                       ",c,250,1,1,0,0,1,1,10,0\n");
    ASSERT_EQ(RoundCounts(), std::vector<int>{3});
    const std::vector<RoundData>& rounds = records->battles.battles[0].rounds;
    EXPECT_EQ(rounds[0].meleeCount, 0) << "a negative count is refused";
    EXPECT_EQ(rounds[0].reward.gold, 0) << "a negative reward would take resources";
    EXPECT_FLOAT_EQ(rounds[0].HPCoef, 0.0f);
    // A level outside 1 to 100 moves to the nearest end, 0 to 1 and 250 to 100, unlike a bad count
    // or reward, which becomes 0.
    EXPECT_EQ(rounds[1].enemyLevel, 1);
    EXPECT_EQ(rounds[2].enemyLevel, 100);
    EXPECT_EQ(rounds[2].reward.gems, 0) << "a short row reads its missing cells as empty";

    struct Expected {
        int row, column;
        const char* found;
        const char* expected;
    };
    // Rows count from 1 at the first line after the header, in page order. The 11 cells of row 3
    // are columns 0 to 10, so columns 11 and 12 are the missing ones.
    const Expected expected[] = {
        {1, 3, "\"-3\"", "a number of 0 or more"}, {1, 8, "\"x\"", "a number"},
        {1, 9, "\"-50\"", "a number of 0 or more"}, {2, 2, "level 0", "a level from 1 to 100"},
        {3, 2, "level 250", "a level from 1 to 100"}, {3, 11, "a short row of 11 cells", "a whole number"},
        {3, 12, "a short row of 11 cells", "a whole number"},
    };
    const std::vector<SheetProblem>& problems = battles->Problems();
    // An assertion, not an expectation: the loop below indexes expected by the number of problems
    // and would run past its end if there were more.
    ASSERT_EQ(problems.size(), std::size(expected));
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].row, expected[i].row) << i;
        EXPECT_EQ(problems[i].column, expected[i].column) << i;
        EXPECT_EQ(problems[i].found, expected[i].found) << i;
        EXPECT_EQ(problems[i].expected, expected[i].expected) << i;
    }
    EXPECT_TRUE(log.Contains("Can't pars float on the Battles, wrong text : x"));
    EXPECT_TRUE(log.Contains("Negative value refused on the Battles, row 1, column 9 : -50"));
    EXPECT_TRUE(log.Contains("Enemy level 250 on the Battles, row 3 is outside the stat tables; 100 is used"));
}

TEST_F(BattlePages, APageWithoutRoundsLeavesTheBattlesAsTheyWere) {
    const std::vector<int> before = RoundCounts();
    // No text, a header alone, and a header with a blank row: none of them holds a round.
    for (const char* page : {"", "battle,round\n", "battle,round\n,,,\n"}) {
        Feed(*battles, page);
        EXPECT_EQ(RoundCounts(), before) << '"' << page << '"';
        // Done even without data; the balance parser waits for each parser to be done, so it would
        // otherwise stop here for good.
        EXPECT_TRUE(battles->IsDone());
        // Still one on the third pass, so the list starts afresh with each page.
        EXPECT_EQ(battles->Problems().size(), 1u);
    }
}

TEST_F(BattlePages, WarriorRowsBuildTheLevelTablesOfEachKind) {
    // Two rows per kind in a fixed order, hit points and then damage. The cooldown stands in the
    // first of the two, and the empty cell in the second is no problem.
    Feed(*warriors,
         "warrior,attack cooldown,stat,level 1,growth per level\n"
         "knight,1.25,hit points,100,10\r\n"
         "knight,,damage,5,1\r\n"
         "archer,1.5,hit points,70,7\n"
         "archer,,damage,12,2\n"
         "wizard,2,hit points,60,6\n"
         "wizard,,damage,20,3\n");
    EXPECT_TRUE(warriors->Problems().empty());
    EXPECT_FLOAT_EQ(records->knight.attackCooldown, 1.25f);
    ASSERT_EQ(records->knight.hitPoints.size(), 101u);
    // Growth adds up as n * (n - 1) / 2: with 100 and 10, level 4 has 100 + 10 * 6 = 160.
    EXPECT_EQ(std::vector<float>(records->knight.hitPoints.begin(), records->knight.hitPoints.begin() + 5),
              (std::vector<float>{0, 100, 110, 130, 160}));
    EXPECT_EQ(std::vector<float>(records->knight.damage.begin(), records->knight.damage.begin() + 4),
              (std::vector<float>{0, 5, 6, 8}));
    EXPECT_FLOAT_EQ(records->archer.hitPoints[3], 70.0f + 7.0f * 3.0f);
    EXPECT_FLOAT_EQ(records->archer.attackCooldown, 1.5f);
    // At level 100 the factor is 100 * 99 / 2 = 4950, which gives 20 + 3 * 4950 = 14870.
    EXPECT_FLOAT_EQ(records->wizard.damage[100], 20.0f + 3.0f * 100.0f * 99.0f / 2.0f);
    EXPECT_FLOAT_EQ(records->wizard.attackCooldown, 2.0f);
}

TEST_F(BattlePages, AShortWarriorPageReadsItsMissingCellsAsZeroAndListsThem) {
    Feed(*warriors, "warrior\nknight,1,hit points,100\n");
    EXPECT_FLOAT_EQ(records->knight.hitPoints[2], 100.0f);  // the missing growth reads 0
    // The wizard's rows lie past the end of the page and read as zero, replacing the default
    // curve.
    EXPECT_FLOAT_EQ(records->wizard.hitPoints[1], 0.0f);
    ASSERT_FALSE(warriors->Problems().empty());
    EXPECT_EQ(warriors->Problems()[0].row, 1);
    EXPECT_EQ(warriors->Problems()[0].column, 4);
    EXPECT_EQ(warriors->Problems()[0].found, "a short row of 4 cells");
    // The line end after the knight's row leaves an empty third row. That is why row 2 is reported
    // as empty, while later rows do not exist in a page of 3 rows.
    EXPECT_EQ(warriors->Problems()[1].found, "an empty row");
    EXPECT_EQ(warriors->Problems().back().found, "no row (the page has 3 rows)");
}

TEST_F(BattlePages, AKindRowLabelledForAnotherKindIsListedAndStillReadByItsPlace) {
    Feed(*warriors,
         "warrior,attack cooldown,stat,level 1,growth per level\n"
         "archer,1.5,hit points,70,7\n"
         "archer,,damage,12,2\n"
         "knight,1,hit points,100,10\n"
         "knight,,damage,5,1\n"
         ",2,hit points,60,6\n"
         ",,damage,20,3\n");
    // The first two rows belong to the knight whatever their label says, so he gets the archer's
    // 70.
    EXPECT_FLOAT_EQ(records->knight.hitPoints[1], 70.0f);
    // One problem per mislabelled row: two in the knight's place and two in the archer's. An empty
    // label is accepted.
    ASSERT_EQ(warriors->Problems().size(), 4u) << "the unlabelled wizard rows are fine";
    EXPECT_EQ(warriors->Problems()[0].row, 1);
    EXPECT_EQ(warriors->Problems()[0].column, 0);
    EXPECT_EQ(warriors->Problems()[0].found, "\"archer\"");
    EXPECT_EQ(warriors->Problems()[0].expected, "the knight's row");
    EXPECT_TRUE(log.Contains("Row 3 of the Warriors is labelled knight, expected archer; it is read as the archer's"));
}

TEST_F(BattlePages, EnemyRowsScaleTheirSourceCurves) {
    // Set before the enemy page is fed, because the scaling reads these curves at that moment. At
    // level 3 the knight has 100 + 10 * 3 = 130 hit points and 10 + 3 = 13 damage.
    records->knight.SetStats(100.0f, 10.0f, 10.0f, 1.0f);
    records->archer.SetStats(50.0f, 5.0f, 8.0f, 1.0f);
    Feed(*enemies,
         "enemy,attack cooldown,stat,base curve,coefficient\n"
         "melee,1.1,hit points,knight,0.5\n"
         "melee,,damage,knight,2\n"
         "shooter,1.4,hit points,archer,1\n"
         "shooter,,damage,archer,1\n"
         "magic,2,hit points,wizard,1\n"
         "magic,,damage,wizard,1\n"
         "boss,1.6,hit points,knight,3\n"
         "boss,,damage,knight,1.5\n");
    EXPECT_TRUE(enemies->Problems().empty());
    EXPECT_EQ(records->melee.source, &records->knight);
    // Half of the knight's 130 is 65, and the damage below is twice his 13.
    EXPECT_FLOAT_EQ(records->melee.hitPoints[3], 65.0f);
    EXPECT_FLOAT_EQ(records->melee.damage[3], 26.0f);
    EXPECT_FLOAT_EQ(records->melee.attackCooldown, 1.1f);
    // The coefficient is 1, so this is the archer's own level 2: 50 + 5.
    EXPECT_FLOAT_EQ(records->shooter.hitPoints[2], 55.0f);
    EXPECT_EQ(records->magic.source, &records->wizard);
    EXPECT_FLOAT_EQ(records->boss.hitPoints[1], 300.0f);
    EXPECT_FLOAT_EQ(records->boss.attackCooldown, 1.6f);
    EXPECT_FLOAT_EQ(records->boss.hitPoints[0], 0.0f);
}

// Through the balance parser, as the game runs them: a page that fails on the way (missing here)
// leaves its records as they were, and every later page is still parsed.
TEST(BattlePagesInOrder, AFailedPageLeavesLaterParsersRunningAndItsRecordsAtTheirValues) {
    Testing::TempDir shipped;
    // The path is made of the sheet id and the page id given to SetPageIds below. Growth is 0
    // throughout, so the curves are flat and the value at any level from 1 up is the number on the
    // page.
    WritePage(shipped.Path() / "battle/1.csv",
                  "warrior,attack cooldown,stat,level 1,growth per level\nknight,1,hit points,200,0\nknight,,damage,"
                  "20,0\narcher,1,hit points,100,0\narcher,,damage,10,0\nwizard,1,hit points,80,0\nwizard,,damage,"
                  "30,0\n");
    WritePage(shipped.Path() / "battle/2.csv",
                  "enemy,cd,stat,curve,coef\nmelee,1,hp,knight,0.5\nmelee,,dmg,knight,0.5\nshooter,1,hp,archer,1\n"
                  "shooter,,dmg,archer,1\nmagic,1,hp,wizard,1\nmagic,,dmg,wizard,1\nboss,1,hp,knight,2\n"
                  "boss,,dmg,knight,2\n");
    auto records = MakeDefaultBalanceRecords();
    // Taken before anything is parsed, to compare with after the failed page.
    const std::size_t battlesBefore = records->battles.battles.size();
    Testing::LogCapture log;
    Engine::Scene scene;
    BalanceParser* runner = nullptr;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& root = s.CreateObject("Sheets");
        auto& loader = root.AddComponent<CVSLoader>();
        SheetDownloadSettings settings;
        settings.shippedFolder = shipped.Path();
        loader.Configure(settings);
        runner = &root.AddComponent<BalanceParser>();
        runner->loader = &loader;
        auto& battles = s.CreateObject("Battles").AddComponent<Parser_AllBattlesData>();
        battles.dataHolder = &records->battles;
        battles.SetPageIds("battle", "0");  // no such page
        auto& warriors = s.CreateObject("Warriors").AddComponent<Parser_WarriorsStats>();
        warriors.knightStats = &records->knight;
        warriors.archerStats = &records->archer;
        warriors.wizardStats = &records->wizard;
        warriors.SetPageIds("battle", "1");
        auto& enemies = s.CreateObject("Enemies").AddComponent<Parser_EnemyStats>();
        enemies.meleeStats = &records->melee;
        enemies.shooterStats = &records->shooter;
        enemies.magicStats = &records->magic;
        enemies.bossStats = &records->boss;
        enemies.SetPageIds("battle", "2");
        // The order matters: the warriors come before the enemies, whose curves are scaled from
        // theirs.
        runner->parsers = {&battles, &warriors, &enemies};
        runner->StartRoutine(runner->ParseGameData());
    });
    // At most 50 frames, so a parser that never gets done fails the assertion below and does not
    // hang the test.
    for (int frame = 0; frame < 50 && runner->GetProgress() < 1.0f; ++frame) scene.Step(0.02f);
    ASSERT_FLOAT_EQ(runner->GetProgress(), 1.0f);
    EXPECT_EQ(records->battles.battles.size(), battlesBefore);
    EXPECT_TRUE(log.Contains("The page of the Battles is empty or missing; its records keep their values"));
    EXPECT_FLOAT_EQ(records->knight.hitPoints[5], 200.0f);
    // Half of the knight's new 200. Had the enemy page been processed first, it would have scaled
    // the default curve.
    EXPECT_FLOAT_EQ(records->melee.hitPoints[5], 100.0f) << "the enemies read the warriors' new curves";
}

}  // namespace
