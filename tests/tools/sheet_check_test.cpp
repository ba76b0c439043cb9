// The sheet checker on the shipped pages, on a copy with broken cells, and through the sheet server.
#include "tools/sheet_check/sheet_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/sheet_server/sheet_server.h"

namespace {

using Tools::CheckSheets;
using Tools::SheetCheckOptions;
using Tools::SheetCheckReport;

// Takes a folder or an http address, and limits the check to 20 seconds so that a page that never
// arrives cannot hold up the test run.
SheetCheckReport Check(const std::string& source) {
    SheetCheckOptions options;
    options.source = source;
    options.timeLimitSeconds = 20.0f;
    return CheckSheets(options);
}

// Replaces line `row` (from 0) of a page with `text`.
void ReplaceRow(const std::filesystem::path& page, int row, const std::string& text) {
    std::ifstream in(page, std::ios::binary);
    std::vector<std::string> lines;
    // The whole page is read and closed first, because opening it for writing below empties it. In
    // binary mode a carriage return stays part of its line, so the other rows keep their endings.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    in.close();
    // `at` throws when the page has no such row, so a test cannot go on with a page it failed to
    // break.
    lines.at(static_cast<std::size_t>(row)) = text;
    std::ofstream out(page, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
}

// A private copy of the shipped pages that a test may damage. `folder` is declared before `sheets`
// because the path is built from it. The source is relative, so the tests must run from the
// directory that holds `data`.
struct BrokenCopy {
    Testing::TempDir folder;
    std::filesystem::path sheets = folder.Path() / "sheets";
    BrokenCopy() { std::filesystem::copy("data/sheets", sheets, std::filesystem::copy_options::recursive); }
};

TEST(SheetCheck, TheShippedPagesHaveNoProblem) {
    const SheetCheckReport report = Check("data/sheets");
    EXPECT_GE(report.pages, 4);
    // Reports each problem as a failure of its own, so one run shows all the cells to correct.
    for (const Tools::SheetCheckProblem& p : report.problems) {
        ADD_FAILURE() << p.page << " row " << p.row << " column " << p.column << ": " << p.found << ", expected "
                      << p.expected;
    }
    std::ostringstream out, err;
    EXPECT_EQ(Tools::RunSheetsCommand({"check", "data/sheets"}, out, err), 0);
    EXPECT_EQ(out.str(), "No problem in " + std::to_string(report.pages) + " pages of data/sheets\n");
}

TEST(SheetCheck, ABrokenCopyNamesEachPageRowAndColumnInPageOrder) {
    BrokenCopy copy;
    // Round 4 of the battles: its gold as a word; the knight's damage row cut short; no enemy page.
    ReplaceRow(copy.sheets / "vastholm-battle/0.csv", 4, ",2,2,3,1,0,0,0.9,0.9,lots,60,30,0");
    // Four cells fill columns A to D, so the first one missed is E; index 2 is printed as row 3.
    ReplaceRow(copy.sheets / "vastholm-battle/1.csv", 2, "knight,,damage,12");
    std::filesystem::remove(copy.sheets / "vastholm-battle/2.csv");

    std::ostringstream out, err;
    EXPECT_EQ(Tools::RunSheetsCommand({"check", copy.sheets.string(), "--data", "data"}, out, err), 1);
    const std::string text = out.str();
    const std::string expected[] = {
        "vastholm-battle/0.csv (Parser_AllBattlesData), row 5, column J: \"lots\", expected a whole number\n",
        "vastholm-battle/1.csv (Parser_WarriorsStats), row 3, column E: a short row of 4 cells, expected a number\n",
        "vastholm-battle/2.csv (Parser_EnemyStats): an empty or missing page, expected the page's rows\n",
        "3 problems in 3 of ",
    };
    // Each search starts after the previous match, so a line that is present but out of order
    // fails too.
    std::size_t at = 0;
    for (const std::string& line : expected) {
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\nin:\n" << text;
        at = found + line.size();
    }

    std::ostringstream json, jsonErr;
    EXPECT_EQ(Tools::RunSheetsCommand({"check", copy.sheets.string(), "--json", "--data", "data"}, json, jsonErr), 1);
    const nlohmann::json parsed = nlohmann::json::parse(json.str());
    EXPECT_FALSE(parsed["ok"].get<bool>());
    // Stops here on a wrong count, before the entries are read by index.
    ASSERT_EQ(parsed["problems"].size(), 3u);
    EXPECT_EQ(parsed["problems"][0]["page"], "vastholm-battle/0.csv");
    EXPECT_EQ(parsed["problems"][0]["row"], 5);
    EXPECT_EQ(parsed["problems"][0]["column"], "J");
    EXPECT_EQ(parsed["problems"][0]["found"], "\"lots\"");
    // A missing page has no row to point at, so the JSON holds null instead of a number.
    EXPECT_TRUE(parsed["problems"][2]["row"].is_null());
}

TEST(SheetCheck, ThePagesOfARussianSystemLanguageAreCheckedToo) {
    BrokenCopy copy;
    const std::filesystem::path page = copy.sheets / "vastholm-economy-ru/1.csv";
    std::ifstream in(page, std::ios::binary);
    std::string header, castle;
    std::getline(in, header);
    std::getline(in, castle);
    in.close();
    // Keeps the first cell, puts a bad time in the second and takes the rest from the second comma
    // on: "castle,0h 0m 20s,7" would become "castle,0h 0x 20s,7".
    ReplaceRow(page, 1, castle.substr(0, castle.find(',')) + ",0h 0x 20s" + castle.substr(castle.find(',', castle.find(',') + 1)));

    const SheetCheckReport report = Check(copy.sheets.string());
    ASSERT_EQ(report.problems.size(), 1u) << Tools::FormatReport(report);
    EXPECT_EQ(report.problems[0].page, "vastholm-economy-ru/1.csv");
    EXPECT_EQ(report.problems[0].parser, "Parser_BuildingDurations");
    EXPECT_EQ(report.problems[0].language, "ru");
    // The report counts rows and columns from 0, unlike the printed text and the JSON, so the
    // second line and second cell are both 1.
    EXPECT_EQ(report.problems[0].row, 1);
    EXPECT_EQ(report.problems[0].column, 1);
    EXPECT_EQ(report.problems[0].expected, "a time such as 1h 30m 0s");
}

TEST(SheetCheck, TheSheetServerGivesTheSameBalanceAsTheFolder) {
    Tools::SheetServer server("data/sheets");
    // Port 0 asks the system for a free port. Binding happens before the thread starts, so the
    // address is known when the check begins.
    const int port = server.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    // Listen blocks until Stop, so it needs its own thread. No ASSERT may stand between here and
    // the join: returning with a running thread would end the whole test program.
    std::thread serving([&] { server.Listen(); });
    const SheetCheckReport served = Check("http://127.0.0.1:" + std::to_string(port));
    server.Stop();
    serving.join();
    const SheetCheckReport folder = Check("data/sheets");

    EXPECT_TRUE(served.problems.empty()) << Tools::FormatReport(served);
    EXPECT_EQ(served.pages, folder.pages);
    EXPECT_EQ(served.balance["records"], folder.balance["records"]);
    EXPECT_EQ(served.balance["settings"], folder.balance["settings"]);
    // Guards the comparison above, which two empty settings would also pass.
    EXPECT_FALSE(folder.balance["settings"].empty());
    EXPECT_EQ(served.balance["localization"], folder.balance["localization"]);
    // Shows that the pages really came over HTTP; otherwise the equal balances would prove nothing
    // about the server.
    for (const auto& [parser, page] : served.balance["pages"].items()) EXPECT_EQ(page["from"], "download") << parser;
}

TEST(SheetCheck, APageTheServerDoesNotHaveIsMissingAndABrokenCellIsNamed) {
    BrokenCopy copy;
    std::filesystem::remove(copy.sheets / "vastholm-battle/1.csv");
    // The bad cell replaces the twelfth value of the third line, which the report gives as row 2,
    // column 11, both counted from 0.
    ReplaceRow(copy.sheets / "vastholm-battle/0.csv", 2, ",2,1,3,0,0,0,0.7,0.8,60,40,ten,0");
    Tools::SheetServer server(copy.sheets);
    const int port = server.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.Listen(); });
    SheetCheckOptions options;
    options.source = "http://127.0.0.1:" + std::to_string(port);
    options.timeLimitSeconds = 20.0f;
    const SheetCheckReport report = CheckSheets(options);
    server.Stop();
    serving.join();
    // Comes after the join, so a failure here can leave the test without a running thread behind
    // it.
    ASSERT_EQ(report.problems.size(), 2u) << Tools::FormatReport(report);
    EXPECT_EQ(report.problems[0].page, "vastholm-battle/0.csv");
    EXPECT_EQ(report.problems[0].row, 2);
    EXPECT_EQ(report.problems[0].column, 11);
    EXPECT_EQ(report.problems[0].found, "\"ten\"");
    EXPECT_EQ(report.problems[1].page, "vastholm-battle/1.csv");
    // -1 marks a problem that concerns the whole page, here one the server could not deliver.
    EXPECT_EQ(report.problems[1].row, -1);
}

// Wrong use ends with status 2, which keeps it apart from 1, the status for pages with problems;
// asking for help is a success. Messages about wrong use are expected on the error stream and the
// help text on the output.
TEST(SheetCheck, TheCommandLineIsExplainedAndWrongUseRefused) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* inOut;
        const char* inErr;
    };
    const Case cases[] = {
        {{"--help"}, 0, "vastholm-sheets check DIR|URL [--json]", ""},
        {{}, 2, "", "usage:"},
        {{"check"}, 2, "", "needs a folder or an address"},
        {{"check", "no/such/folder"}, 2, "", "no such folder"},
        {{"check", "data/sheets", "--colour"}, 2, "", "unknown option --colour"},
        {{"verify", "data/sheets"}, 2, "", "unknown command verify"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(Tools::RunSheetsCommand(c.arguments, out, err), c.status) << c.inErr;
        EXPECT_NE(out.str().find(c.inOut), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.inErr), std::string::npos) << err.str();
    }
    EXPECT_EQ(Tools::ColumnName(0), "A");
    EXPECT_EQ(Tools::ColumnName(25), "Z");
    // After Z the names go on with two letters, as in a spreadsheet, so index 26 is AA.
    EXPECT_EQ(Tools::ColumnName(26), "AA");
}

}  // namespace
