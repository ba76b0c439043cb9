/*
 * Turns the command line into SheetCheckOptions, runs the check and prints the report as text or
 * JSON. Everything that can be wrong with the arguments or folders is tested before CheckSheets is
 * called, so status 2 means that no page was read. Reports and help go to the out stream and
 * complaints to err, which keeps the JSON output clean for another program to parse.
 */
#include <cstdlib>
#include <ostream>

#include "tools/sheet_check/sheet_check.h"

namespace Tools {
namespace {

// Repeats the options, the search for the data folder and the exit statuses that the code below
// implements, so a change there has to be made here as well.
constexpr const char* helpText =
    "vastholm-sheets: checks the balance sheets before players download them.\n"
    "\n"
    "  vastholm-sheets check DIR|URL [--json] [--data DIR]\n"
    "\n"
    "Reads the page of every sheet parser of the game, from a folder laid out like data/sheets\n"
    "(<sheet id>/<page id>.csv) or from an export service address (http://host:port), and runs\n"
    "every parser on them exactly as the game does, the pages that follow a Russian system\n"
    "language included. Every problem is printed as\n"
    "\n"
    "  <sheet>/<page>.csv (<parser>), row R, column C: <what was found>, expected <what was expected>\n"
    "\n"
    "in the order the game reads the pages; rows are numbered from 1 and columns lettered from A,\n"
    "as the spreadsheet shows them. Problems are: a cell that is not a number, a time without its\n"
    "letters (1h 30m 0s), a key that names no record, a row shorter than the parser reads, a\n"
    "negative price or count, a level outside its table, a page missing. A summary line ends the\n"
    "list.\n"
    "\n"
    "  --json      print the same as one JSON object: {\"source\", \"pages\", \"ok\", \"problems\": [...]}\n"
    "  --data DIR  the game's data folder (sheet settings, figures); by default the folder that\n"
    "              holds DIR when it has sheet_settings.json, else ./data, else the built game's\n"
    "  --help      this text\n"
    "\n"
    "Exit status: 0 when every page reads, 1 when anything is wrong, 2 for a wrong command line.\n";

// Takes the first that applies: a non-empty VASTHOLM_DATA, the folder around the source, ./data,
// and last the path compiled in. That last one is returned untested; the caller looks for
// sheet_settings.json in whatever comes back.
std::filesystem::path DefaultDataFolder(const std::string& source) {
    if (const char* fromEnvironment = std::getenv("VASTHOLM_DATA"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    std::error_code error;
    if (!IsServiceAddress(source)) {
        // Made absolute first, because a bare relative name such as "sheets" has an empty parent.
        // Run from /game, "data/sheets" becomes /game/data/sheets and gives /game/data.
        const std::filesystem::path parent = std::filesystem::absolute(source, error).lexically_normal().parent_path();
        if (std::filesystem::exists(parent / "sheet_settings.json", error)) return parent;
    }
    if (std::filesystem::exists("data/sheet_settings.json", error)) return "data";
    return VASTHOLM_SOURCE_DATA_DIR;
}

// Returns the status as well as printing, so that a caller can report and leave in one statement.
int Usage(std::ostream& err, const std::string& problem) {
    err << "vastholm-sheets: " << problem << "\nusage: vastholm-sheets check DIR|URL [--json] [--data DIR]; "
        << "vastholm-sheets --help explains it\n";
    return 2;
}

}  // namespace

int RunSheetsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.empty()) return Usage(err, "nothing to do");
    // Help is looked for in a pass of its own, so it wins wherever it stands, even after an
    // unknown command or option.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h" || argument == "help") {
            out << helpText;
            return 0;
        }
    }
    if (arguments[0] != "check") return Usage(err, "unknown command " + arguments[0]);
    std::optional<std::string> source;
    std::optional<std::filesystem::path> dataFolder;
    bool json = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--json") {
            json = true;
        } else if (argument == "--data") {
            if (i + 1 >= arguments.size()) return Usage(err, "--data needs a folder");
            // The increment consumes the value, so the loop doesn't take it for a second source.
            // If --data is repeated, the last one counts.
            dataFolder = arguments[++i];
        } else if (argument.starts_with("--")) {
            return Usage(err, "unknown option " + argument);
        } else if (source) {
            return Usage(err, "one folder or address only");
        } else {
            source = argument;
        }
    }
    if (!source) return Usage(err, "check needs a folder or an address");
    std::error_code error;
    // With the error_code overload, a path that can't be examined ends in the usage message
    // instead of an exception.
    if (!IsServiceAddress(*source) && !std::filesystem::is_directory(*source, error)) {
        return Usage(err, "no such folder: " + *source);
    }

    SheetCheckOptions options;
    options.source = *source;
    options.dataFolder = dataFolder.value_or(DefaultDataFolder(*source));
    if (!std::filesystem::exists(options.dataFolder / "sheet_settings.json", error)) {
        return Usage(err, "no sheet_settings.json in the data folder " + options.dataFolder.string());
    }
    const SheetCheckReport report = CheckSheets(options);
    if (json) {
        out << ReportToJson(report).dump(2) << "\n";
    } else {
        out << FormatReport(report);
    }
    // The status follows the problems alone and is the same with and without --json.
    return report.problems.empty() ? 0 : 1;
}

}  // namespace Tools
