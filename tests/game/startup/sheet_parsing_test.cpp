/*
 * Checks the sheet parser framework through a probe that has no records of its own. Text goes in
 * through the fixture, which hands the parser a raw page and has it processed, and comes back out
 * as rows, cells, numbers and durations. Failures show up in two places the tests compare: the
 * captured log, whose messages carry the scene object's name, and the parser's list of problems.
 * Number parsing is also run under a German process locale, built on the spot and undone
 * afterwards.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/scene/scene.h"
#include "tests/game/startup/probe_parser.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Testing::ProbeParser;

// The scene owns the parser, so the raw pointer is good for as long as the fixture lives. The
// object's name, "Texts parser", is part of the log messages expected below; renaming it breaks
// those comparisons.
class SheetParsing : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([&](Engine::Scene& s) { parser = &s.CreateObject("Texts parser").AddComponent<ProbeParser>(); });
    }
    // Receiving only hands the text over; processing splits it and runs the callback. A test may
    // feed several pages in turn, and each one replaces the rows and problems of the page before.
    void Feed(std::string text) {
        parser->ReceiveRawData(std::move(text));
        parser->ProcessPage();
    }

    Engine::Scene scene;
    ProbeParser* parser = nullptr;
    Testing::LogCapture log;
};

struct IntCase {
    const char* text;
    int value;
    bool fails;
};

// White space around the number is dropped, including the \r that a CRLF page leaves on its last
// cell, and one sign may stand directly before the digits. Grouping commas, decimals and a sign
// apart from its digits fail. A failure yields 0 and exactly one log line, so 0 alone does not
// tell a failure from a real zero.
TEST_F(SheetParsing, ParseIntFollowsTheCultureRulesAndLogsFailures) {
    // The lowest int is spelled -2147483647 - 1 because the literal 2147483648 does not fit an int
    // before the minus is applied.
    const IntCase cases[] = {
        {"12", 12, false},         {"12\r", 12, false},         {" -7 ", -7, false},
        {"\t+3\n", 3, false},      {"\v\f5", 5, false},         {"2147483647", 2147483647, false},
        {"-2147483648", -2147483647 - 1, false},                {"2147483648", 0, true},
        {"1.5", 0, true},          {"", 0, true},               {"abc", 0, true},
        {"1,000", 0, true},        {"- 7", 0, true},            {"--7", 0, true},
        {"99999999999999999999", 0, true},
    };
    for (const IntCase& c : cases) {
        // The log is shared by the whole test, so it is emptied to make the line count belong to
        // this case alone.
        log.lines.clear();
        EXPECT_EQ(parser->ParseInt(c.text), c.value) << '"' << c.text << '"';
        if (c.fails) {
            // This must be an ASSERT: with an empty log the next line would index past the end.
            ASSERT_EQ(log.lines.size(), 1u) << c.text;
            EXPECT_EQ(log.lines[0].text, std::string("Can't parse int on the Texts parser, wrong text : ") + c.text);
        } else {
            EXPECT_TRUE(log.lines.empty()) << c.text;
        }
    }
}

struct FloatCase {
    const char* text;
    float value;
    bool fails;
};

// Floats accept more than ints: grouping commas, exponents, a currency sign, and negatives written
// as (4) or 5-. A comma needs a digit before it, so ",5" fails, and 1e40 fails as too large for a
// float instead of becoming infinity.
TEST_F(SheetParsing, ParseFloatTakesEveryNumberFormOfTheCulture) {
    const FloatCase cases[] = {
        {"0.25", 0.25f, false},      {" 1.5\r", 1.5f, false},  {"-2", -2.0f, false},
        {"1,234.5", 1234.5f, false}, {"1e3", 1000.0f, false},  {"2.5E-1", 0.25f, false},
        {"$3.5", 3.5f, false},       {"(4)", -4.0f, false},    {"5-", -5.0f, false},
        {".5", 0.5f, false},         {"7.", 7.0f, false},      {"-$1", -1.0f, false},
        {"", 0.0f, true},            {"0,25x", 0.0f, true},    {"abc", 0.0f, true},
        {"1e", 0.0f, true},          {"1e40", 0.0f, true},     {",5", 0.0f, true},
        {"1.2.3", 0.0f, true},       {"--1", 0.0f, true},
    };
    for (const FloatCase& c : cases) {
        log.lines.clear();
        EXPECT_FLOAT_EQ(parser->ParseFloat(c.text), c.value) << '"' << c.text << '"';
        if (c.fails) {
            ASSERT_EQ(log.lines.size(), 1u) << c.text;
            EXPECT_EQ(log.lines[0].text, std::string("Can't pars float on the Texts parser, wrong text : ") + c.text);
        } else {
            EXPECT_TRUE(log.lines.empty()) << c.text;
        }
    }
}

// A German locale (decimal comma) compiled into a private folder, so the test needs no locale
// installed on the machine: only localedef and the locale sources of Debian's `locales` package.
class GermanLocale {
public:
    // The order matters. The old LOCPATH is copied before setenv, which may invalidate the pointer
    // getenv returned, and the new path must be in place before setlocale looks for the compiled
    // locale.
    GermanLocale() {
        const std::string command = "localedef -c -i de_DE -f UTF-8 '" + (folder.Path() / "de_DE.UTF-8").string() +
                                    "' > /dev/null 2>&1";
        compiled = std::system(command.c_str()) == 0;
        const char* previousPath = std::getenv("LOCPATH");
        if (previousPath) savedPath = previousPath;
        hadPath = previousPath != nullptr;
        ::setenv("LOCPATH", folder.Path().c_str(), 1);
        // A null locale only asks for the current one. The answer is copied because a later
        // setlocale call may overwrite the returned buffer.
        savedLocale = std::setlocale(LC_ALL, nullptr);
        active = compiled && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    // Puts back the locale first, then the variable. The folder member is destroyed after this
    // body has run, so the compiled files outlast their use as the active locale.
    ~GermanLocale() {
        std::setlocale(LC_ALL, savedLocale.c_str());
        // An empty savedPath could mean either unset or set to nothing, so the flag decides
        // between restoring and removing the variable.
        if (hadPath) {
            ::setenv("LOCPATH", savedPath.c_str(), 1);
        } else {
            ::unsetenv("LOCPATH");
        }
    }
    // A copy would restore the process state a second time, possibly over a later change.
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool Active() const { return active; }

private:
    Testing::TempDir folder;
    std::string savedPath;
    std::string savedLocale;
    bool hadPath = false;
    bool compiled = false;
    bool active = false;
};

// Under a decimal comma the C library's own conversions would stop at the dot in "0.25" and give
// 0. The results are taken inside the block and compared after it, once the old locale is back; a
// failing ASSERT inside also restores it, through the destructor.
TEST_F(SheetParsing, NumbersIgnoreTheProcessLocale) {
    float quarter = 0.0f;
    // Starts at a value the parser does not return for a failure, so the 0 expected below must
    // come from ParseInt.
    int rejected = -1;
    {
        GermanLocale german;
        ASSERT_TRUE(german.Active()) << "localedef could not build de_DE.UTF-8 (Debian's locales package)";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the process must really use a decimal comma";
        quarter = parser->ParseFloat("0.25");
        rejected = parser->ParseInt("1.5");
    }
    EXPECT_FLOAT_EQ(quarter, 0.25f);
    EXPECT_EQ(rejected, 0);
}

// The messages field counts the failed integer parts, since one duration can log several.
struct TimeCase {
    const char* text;
    float seconds;
    int messages;
};

// A duration is three parts, each a number and a letter: 2h 5m 30s is 2*3600 + 5*60 + 30 = 7530. A
// part that is missing or malformed counts as 0 and logs one message while the others still add
// up, so "1 30m 0s" loses its hour and gives 30*60 = 1800. Empty text lacks all three parts, hence
// three messages.
TEST_F(SheetParsing, ParseTimeReadsHoursMinutesSeconds) {
    const TimeCase cases[] = {
        {"2h 5m 30s", 7530.0f, 0},
        {"0h 0m 45s", 45.0f, 0},
        {"1h 30m 0s", 5400.0f, 0},
        {"0h 1m 0s extra parts", 60.0f, 0},
        {"0h 0m 5s\r", 5.0f, 0},
        {"1h 30m", 5400.0f, 1},    // missing seconds part
        {"1 30m 0s", 1800.0f, 1},  // missing letter
        {"xh 1m 0s", 60.0f, 1},    // piece not a number
        {"", 0.0f, 3},
        // 600000 hours overflow 32 bits in seconds; the sum must be taken in 64.
        {"600000h 0m 0s", 2160000000.0f, 0},
    };
    for (const TimeCase& c : cases) {
        log.lines.clear();
        EXPECT_FLOAT_EQ(parser->ParseTime(c.text), c.seconds) << '"' << c.text << '"';
        EXPECT_EQ(log.Count("Can't parse int on the Texts parser, wrong text : "), c.messages) << c.text;
    }
}

// Only the line feed ends a row, so the \r stays in the last cell and the number readers have to
// drop it. The page makes four rows: "key,a\r", "build_house,12\r", an empty one and "last,",
// whose closing comma yields a second, empty cell.
TEST_F(SheetParsing, RowsSplitAtLineFeedsKeepingCarriageReturnsAndEmptyRows) {
    Feed("key,a\r\nbuild_house,12\r\n\nlast,");
    ASSERT_EQ(parser->Rows().size(), 4u);
    EXPECT_EQ(parser->Row(0), "key,a\r");
    EXPECT_EQ(parser->Row(2), "");
    EXPECT_EQ(parser->Cell(1, 0), "build_house");  // a key in the first cell still matches
    EXPECT_EQ(parser->Cell(1, 1), "12\r");
    EXPECT_EQ(parser->ParseInt(parser->Cell(1, 1)), 12);
    EXPECT_EQ(parser->Cells(3), (std::vector<std::string>{"last", ""}));

    Feed("a,b\n");
    EXPECT_EQ(parser->Rows(), (std::vector<std::string>{"a,b", ""}));  // a trailing line feed leaves an empty last row
}

// The view readers must give the same text and counts as the copying ones on awkward pages: empty
// rows, commas only, a lone cell, stray carriage returns.
TEST_F(SheetParsing, CellViewsPointIntoThePageAndAgreeWithTheCopies) {
    const char* pages[] = {"key,a\r\nbuild_house,12\r\n\nlast,", "a,b\n", ",,\n,", "single", "x,\r\n\r\n,y\r"};
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        Feed(page);
        // Row 0 begins where the page begins, so its data pointer serves as the base address for
        // the bounds below. It is taken again after each Feed.
        const std::string_view first = parser->RowView(0);
        // Both loops run from -1 up to and including the count, which tries one index outside the
        // range on either side.
        for (int row = -1; row <= parser->RowCount(); ++row) {
            EXPECT_EQ(parser->RowView(row), parser->Row(row));
            const std::vector<std::string> copies = parser->Cells(row);
            ASSERT_EQ(parser->CellCount(row), static_cast<int>(copies.size()));
            ASSERT_EQ(parser->CellViews(row).size(), copies.size());
            for (int column = -1; column <= parser->CellCount(row); ++column) {
                const std::string_view view = parser->CellView(row, column);
                EXPECT_EQ(view, parser->Cell(row, column));
                // Outside the range there is no copy to index and no place in the page to compare,
                // so only equality with Cell is checked there.
                if (column >= 0 && column < parser->CellCount(row)) {
                    EXPECT_EQ(view, copies[static_cast<std::size_t>(column)]);
                    // A view of the page itself, not of a copy of it.
                    EXPECT_GE(view.data(), first.data());
                    EXPECT_LE(view.data() + view.size(), first.data() + std::string_view(page).size());
                }
            }
        }
    }
    Feed("one,two");
    EXPECT_EQ(parser->RowCount(), 1);
    EXPECT_EQ(parser->CellView(0, 1), "two");  // the views follow the new page
}

// Reading a missing cell as text gives an empty string and lists nothing; reading it as a number
// lists a problem with its row and column. That is why the many reads before CellInt(2, 3) leave
// no entry.
TEST_F(SheetParsing, MissingRowsAndCellsReadAsEmptyAndAreListedAsProblems) {
    Feed("head\n1,2\nshort");
    EXPECT_EQ(parser->Cell(1, 5), "");
    EXPECT_EQ(parser->Cell(9, 0), "");
    EXPECT_EQ(parser->Cell(-1, 0), "");
    EXPECT_EQ(parser->Cell(1, -1), "");
    EXPECT_TRUE(parser->Cells(42).empty());
    EXPECT_EQ(parser->Row(42), "");

    EXPECT_EQ(parser->CellInt(1, 1), 2);
    EXPECT_EQ(parser->CellInt(2, 3), 0);
    EXPECT_EQ(parser->CellTime(1, 0), 0.0f);
    ASSERT_EQ(parser->Problems().size(), 1u + 1u);  // a duration cell is listed once, whatever its parts
    EXPECT_EQ(parser->Problems()[0].row, 2);
    EXPECT_EQ(parser->Problems()[0].column, 3);
    EXPECT_EQ(parser->Problems()[0].text, "");
    EXPECT_EQ(parser->Problems()[1].row, 1);
    EXPECT_EQ(parser->Problems()[1].column, 0);
    EXPECT_EQ(parser->Problems()[1].text, "1");

    Feed("again");
    EXPECT_TRUE(parser->Problems().empty());  // each processing lists its own problems
}

// A refused amount reads as 0. A level is an index into the table, so with 3 entries levels 0 to 2
// can be written, and refused writes leave the table as it was.
TEST_F(SheetParsing, AmountsRefuseNegativesAndLevelWritesStayInsideTheirTable) {
    Feed("key,a,b\nbuild_house,-5,7\n");
    EXPECT_EQ(parser->CellAmount(1, 1), 0);
    EXPECT_EQ(parser->CellAmount(1, 2), 7);
    EXPECT_TRUE(log.Contains("Negative value refused on the Texts parser, row 1, column 1 : -5"));

    std::vector<int> table(3, 0);
    EXPECT_TRUE(parser->WriteLevel(table, 2, 9, 1, 2, "castle levels"));
    EXPECT_FALSE(parser->WriteLevel(table, 3, 9, 1, 2, "castle levels"));
    EXPECT_FALSE(parser->WriteLevel(table, -1, 9, 1, 2, "castle levels"));
    EXPECT_EQ(table, (std::vector<int>{0, 0, 9}));
    EXPECT_TRUE(log.Contains("Level 3 is past the 3 levels of castle levels on the Texts parser; not written"));

    parser->ReportUnknownKey(1, 0, "build_house");
    EXPECT_TRUE(log.Contains("No record with key build_house on the Texts parser, row 1; row skipped"));
    // The optional last argument replaces the standard message in the log; the listed problem is
    // the same either way.
    parser->ReportUnknownKey(1, 0, "build_house", "Can not find progression with id: build_house");
    EXPECT_TRUE(log.Contains("Can not find progression with id: build_house"));

    struct Listed {
        const char* found;
        const char* expected;
    };
    // In the order of the calls above: the negative amount, the two refused levels, the two
    // unknown keys. The accepted 7 and the accepted level 2 add nothing.
    const Listed listed[] = {
        {"\"-5\"", "a number of 0 or more"},    {"level 3", "a level from 0 to 2"},
        {"level -1", "a level from 0 to 2"},     {"\"build_house\"", "a key that names a record"},
        {"\"build_house\"", "a key that names a record"},
    };
    ASSERT_EQ(parser->Problems().size(), std::size(listed));
    for (std::size_t i = 0; i < std::size(listed); ++i) {
        EXPECT_EQ(parser->Problems()[i].found, listed[i].found) << i;
        EXPECT_EQ(parser->Problems()[i].expected, listed[i].expected) << i;
    }
}

// Cells holding nothing but white space count as empty, so ",,,\r" and " , " are blank rows, and
// so is a row past the end of the page.
TEST_F(SheetParsing, BlankRowsAreTheEmptyOnesAndTheCommasOnlyOnes) {
    Feed("a\n\n,,,\r\n , \nx,,\n");
    EXPECT_FALSE(parser->IsBlankRow(0));
    EXPECT_TRUE(parser->IsBlankRow(1));
    EXPECT_TRUE(parser->IsBlankRow(2));
    EXPECT_TRUE(parser->IsBlankRow(3));
    EXPECT_FALSE(parser->IsBlankRow(4));
    EXPECT_TRUE(parser->IsBlankRow(99));
}

// The probe marks itself done only inside ProcessData, which does not run here, so the base has to
// finish the parser itself. Otherwise anything waiting for it would wait forever. Row -1 marks a
// problem of the whole page.
TEST_F(SheetParsing, AnEmptyPageIsNotProcessedAndListedAsMissing) {
    bool processed = false;
    parser->onProcess = [&](ProbeParser&) { processed = true; };
    Feed("");
    EXPECT_FALSE(processed);
    EXPECT_TRUE(parser->IsDone());
    ASSERT_EQ(parser->Problems().size(), 1u);
    EXPECT_EQ(parser->Problems()[0].row, -1);
    EXPECT_TRUE(log.Contains("The page of the Texts parser is empty or missing; its records keep their values"));
}

// Debug is switched on before the page is fed, because the rows are logged while it is handled.
TEST_F(SheetParsing, DebugLogsEveryRow) {
    parser->SetDebug(true);
    Feed("a,b\nc");
    EXPECT_TRUE(log.Contains("row_0:a,b"));
    EXPECT_TRUE(log.Contains("row_1:c"));
}

// The throw leaves ProcessData before the probe can mark itself done, and finishAtOnce is off
// besides, so being done can only come from the base handling the exception.
TEST_F(SheetParsing, AnExceptionInProcessingIsLoggedAndCountsAsDone) {
    parser->finishAtOnce = false;
    parser->onProcess = [](ProbeParser&) { throw std::runtime_error("bad page"); };
    Feed("x");
    EXPECT_TRUE(parser->IsDone());
    EXPECT_TRUE(log.Contains("bad page"));
}

}  // namespace
