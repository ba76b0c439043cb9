#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tools {

// One problem of one page, as a designer fixes it: the page as its file in a sheets folder
// ("vastholm-battle/0.csv"), the parser that reads it, and the row and column counted from 0 (−1
// when the problem is the whole page).
struct SheetCheckProblem {
    std::string page;
    std::string parser;
    std::string language;  // "ru" for a page read only with a Russian system language, else empty
    int row = -1;
    int column = -1;
    std::string found;
    std::string expected;
    std::string message;  // the game's log line
};

struct SheetCheckReport {
    std::string source;
    int pages = 0;
    // In the order the game parses the pages; within a page, by row and column.
    std::vector<SheetCheckProblem> problems;
    // What the pages gave, as --dump-balance writes it.
    nlohmann::json balance;
};

struct SheetCheckOptions {
    // A folder laid out like data/sheets, or the scheme and host of an export service.
    std::string source;
    // The game's data folder: sheet settings, figures and sounds of the scene the parsers run in.
    std::filesystem::path dataFolder = "data";
    // Real seconds the pages may take to arrive.
    float timeLimitSeconds = 60.0f;
};

// Whether the source names an export service rather than a folder.
bool IsServiceAddress(const std::string& source);

// Runs every parser of the game on the source's pages exactly as the game does: the village scene
// is built, its balance parser reads every page (once more with a Russian system language for the
// pages that follow it), and every problem the parsers list is gathered. Nothing is read from or
// written to the player's data folder.
SheetCheckReport CheckSheets(const SheetCheckOptions& options);

// "B" for column 1, "AA" for column 26.
std::string ColumnName(int column);
// One line per problem, "page, row R, column C: found, expected …", then the summary line.
std::string FormatReport(const SheetCheckReport& report);
nlohmann::json ReportToJson(const SheetCheckReport& report);

// The program: `vastholm-sheets check DIR|URL [--json] [--data DIR]`, `--help`. Returns the exit
// status: 0 when every page reads, 1 when anything is wrong, 2 for a wrong command line.
int RunSheetsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace Tools
