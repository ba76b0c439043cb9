// vastholm-sim: how long the balance on a folder of sheet pages takes to play. A simple scripted
// player plays a new game headless and the table tells, per castle level, building level and won
// battle, when it was reached and what the wallet held.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "tools/balance_sim/balance_sim.h"

namespace {

// The defaults for hours, frame length and seed are repeated here by hand from SimOptions, so a
// change there needs one here too.
const char* const help =
    "Usage: vastholm-sim [options]\n"
    "\n"
    "Plays a new game headless with a simple scripted player (teach, build, harvest, cook, fight,\n"
    "each as soon as it can be paid) and prints, per castle level, building level and won battle,\n"
    "the game time it was reached at and the resources then held.\n"
    "\n"
    "  --sheets FOLDER   the sheet pages to play on, laid out like data/sheets (default: the\n"
    "                    shipped pages)\n"
    "  --hours H         hours of game time to play (default 10)\n"
    "  --dt SECONDS      length of one simulated frame (default 1/30)\n"
    "  --seed N          seed of the random numbers (default 7)\n"
    "  --csv FILE        also write the table as CSV\n"
    "  --plot FILE.png   also draw the resources and milestones over time\n"
    "  --data DIR        shipped data folder (default: ./data, else the source tree's)\n"
    "  --help            show this text\n";

// Accepts the text only if the whole of it is one number that fits T: "12x" stops at the x and
// fails, as do an empty text and "-1" for the unsigned seed. A failed call may still have changed
// out (12 for "12x"), so the caller must not go on with it.
template <class T>
bool Number(const std::string& text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

// Returns 0 on success or after the help, 2 for a bad argument or folder, found before the
// simulation starts, and 1 when a result file can't be written after it.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    SimOptions options;
    std::string data, csv, plot;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(help, stdout);
            return 0;
        }
        if (i + 1 >= arguments.size()) {
            std::fprintf(stderr, "vastholm-sim: %s needs a value (see --help)\n", argument.c_str());
            return 2;
        }
        // The next word is taken as the value whatever it looks like: "--csv --help" names a file
        // "--help". An option given twice keeps its last value.
        const std::string& value = arguments[++i];
        bool good = true;
        // The parser accepts "inf" and "nan", hence the extra checks: endless hours would never
        // let the simulation loop finish, and a frame of zero seconds would never bring it nearer
        // its end. NaN fails the comparisons with 0.
        if (argument == "--sheets") options.sheetsFolder = value;
        else if (argument == "--hours") good = Number(value, options.hours) && std::isfinite(options.hours) && options.hours > 0;
        else if (argument == "--dt") good = Number(value, options.frameSeconds) && options.frameSeconds > 0 && options.frameSeconds <= 1;
        else if (argument == "--seed") good = Number(value, options.seed);
        else if (argument == "--csv") csv = value;
        else if (argument == "--plot") plot = value;
        else if (argument == "--data") data = value;
        else {
            std::fprintf(stderr, "vastholm-sim: unknown option '%s' (see --help)\n", argument.c_str());
            return 2;
        }
        if (!good) {
            std::fprintf(stderr, "vastholm-sim: %s cannot take '%s'\n", argument.c_str(), value.c_str());
            return 2;
        }
    }
    const std::filesystem::path folder = FindDataFolder(data);
    if (const std::string problem = DataFolderProblem(folder); !problem.empty()) {
        std::fprintf(stderr, "vastholm-sim: %s\n", problem.c_str());
        return 2;
    }
    options.dataFolder = folder.string();
    // This default depends on the data folder found above, so it can't be filled in before the
    // arguments are read.
    if (options.sheetsFolder.empty()) options.sheetsFolder = (folder / "sheets").string();
    if (!std::filesystem::is_directory(options.sheetsFolder)) {
        std::fprintf(stderr, "vastholm-sim: no folder of sheet pages at %s\n", options.sheetsFolder.c_str());
        return 2;
    }

    const SimTimeline timeline = RunBalanceSimulation(options);
    // The table goes out before the files are written, so a failed write doesn't lose the result
    // of a long run.
    std::fputs(FormatTable(timeline).c_str(), stdout);
    if (!csv.empty()) {
        std::ofstream out(csv, std::ios::binary | std::ios::trunc);
        out << FormatCsv(timeline);
        // A file that could not be opened leaves the stream failed, so opening needs no check of
        // its own. Returning here also skips the plot.
        if (!out) {
            std::fprintf(stderr, "vastholm-sim: can't write %s\n", csv.c_str());
            return 1;
        }
    }
    if (!plot.empty()) {
        std::string error;
        if (!WritePlot(timeline, plot, error)) {
            std::fprintf(stderr, "vastholm-sim: can't write the plot %s: %s\n", plot.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
