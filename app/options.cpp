/*
 * Turns the command line into an Options value and supplies the help text. Arguments are read from
 * left to right, and each one either sets a flag or takes the argument after it as its value. The
 * first mistake ends the reading and leaves a message in the result. Options read up to that point
 * remain filled in, so a caller has to look at the error before using them.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Succeeds only when the number takes up the whole text: "60fps" stops at the "f" and is refused,
// as are a leading blank or plus sign and a value too large for T. With an unsigned T a minus sign
// is refused too, so the seed needs no range check of its own.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

// The text is written by hand and ParseOptions doesn't consult it, so a new or changed option has
// to be entered in both places.
std::string HelpText() {
    return "Usage: vastholm [options]\n"
           "\n"
           "  --headless            run the scene without a window\n"
           "  --frames N            stop after N frames (default: run until quit)\n"
           "  --dt SECONDS          duration of one headless frame (default 1/60)\n"
           "  --seed N              seed of the random numbers (default: a fresh seed)\n"
           "  --data-dir DIR        persistent data folder (default $XDG_DATA_HOME/vastholm,\n"
           "                        else ~/.local/share/vastholm)\n"
           "  --language LANG       system language to report, e.g. ru, en, de or Russian\n"
           "  --screenshot FILE     render offscreen and write the last frame as PNG\n"
           "                        (with --frames N: after N frames; default 1)\n"
           "  --data DIR            shipped data folder (default: ./data, else the source tree's)\n"
           "  --sheets URL          fetch the sheet pages from this export service, e.g. the\n"
           "                        sheet server: http://127.0.0.1:8780\n"
           "  --dump-balance FILE   write what the sheet pages gave as JSON once the game is ready\n"
           "  --input FILE          play this input script (headless, in the window, or with\n"
           "                        --screenshot); its times count from the moment the game is\n"
           "                        ready. Commands, one a line:\n"
           "                          at T hold left|right SECONDS   at T tap X Y\n"
           "                          at T drag X1 Y1 X2 Y2 SECONDS  at T press NAME\n"
           "                          at T tap-object NAME           at T walk-to NAME|X\n"
           "                          at T video watch|close|unavailable\n"
           "                          at T focus-lost|focus-gained|pause|resume|quit\n"
           "                          at T kill   (ends at once, saving nothing, as a crash)\n"
           "                        NAME is an object's name or a unique tail of its path;\n"
           "                        a press that finds no visible, interactable button is\n"
           "                        reported with its line and the run exits with status 3\n"
           "  --dump-state FILE     write the save graph as JSON (the save inspector's form)\n"
           "                        when the run ends\n"
           "  --dump-scene FILE     write every scene object (name, path, active, x, y, and\n"
           "                        screen rectangle, visibility, interactability and text of\n"
           "                        interface elements, state of buildings) as JSON when the\n"
           "                        run ends\n"
           "  --away SECONDS        pretend the last save was SECONDS ago: the villagers catch\n"
           "                        up on that much work (at most the cap, 24 h) before play\n"
           "  --replay-by-frames    replay the time away one round of steps per frame of play\n"
           "                        instead of all at once behind the loading screen\n"
           "  --gallery             the figure gallery instead of the village\n"
           "  --showcase            the engine's showcase scene instead of the village\n"
           "  --help                show this text\n"
           "\n"
           "SIGINT and SIGTERM end a run cleanly, as quitting the game does.\n";
}

// A repeated option overwrites the earlier one: "--seed 1 --seed 2" leaves 2. In "--frames 10 --dt
// 2" the frames are stored before the second option fails, and the result then holds both the 10
// and the error.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Fetches the value of the current option and moves the index past it, so the loop doesn't
        // take it for an option. It is accepted whatever it looks like, which lets "--frames -1"
        // reach the range check and get the message about whole numbers. Only a missing argument
        // fails here.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                parsed.error = argument + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            // Reading goes on after this, so mistakes later on the line are still found.
            o.help = true;
        } else if (argument == "--headless") {
            o.headless = true;
        } else if (argument == "--frames") {
            std::int64_t frames = 0;
            if (!value(text)) break;
            // Zero is allowed: a headless run then steps no frame at all, not even for loading,
            // but still sends the quit notification.
            if (!ParseNumber(text, frames) || frames < 0) {
                parsed.error = "--frames takes a whole number of frames, not '" + text + "'";
                break;
            }
            // Set only when the option is given, so that 0 frames and no limit remain different
            // things.
            o.frames = frames;
        } else if (argument == "--dt") {
            if (!value(text)) break;
            float dt = 0.0f;
            // The finite check is there for "nan", which from_chars accepts and which would pass
            // both comparisons, since each is false for it. Exactly 1 is allowed and 0 is not,
            // because a frame of no length would never move the time of play forward.
            if (!ParseNumber(text, dt) || !std::isfinite(dt) || dt <= 0.0f || dt > 1.0f) {
                parsed.error = "--dt takes seconds between 0 and 1, not '" + text + "'";
                break;
            }
            o.dt = dt;
        } else if (argument == "--seed") {
            std::uint64_t seed = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, seed)) {
                parsed.error = "--seed takes a whole number, not '" + text + "'";
                break;
            }
            o.seed = seed;
        } else if (argument == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (argument == "--language") {
            if (!value(o.language)) break;
        } else if (argument == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else if (argument == "--data") {
            if (!value(o.data)) break;
        } else if (argument == "--sheets") {
            if (!value(o.sheets)) break;
            // The address goes to the download path as is: any other scheme (file://) would read
            // what it names instead of fetching a page.
            if (!o.sheets.starts_with("http://") && !o.sheets.starts_with("https://")) {
                parsed.error = "--sheets takes an http:// or https:// address, not '" + o.sheets + "'";
                break;
            }
        } else if (argument == "--dump-balance") {
            if (!value(o.dumpBalance)) break;
        } else if (argument == "--input") {
            if (!value(o.input)) break;
        } else if (argument == "--dump-state") {
            if (!value(o.dumpState)) break;
        } else if (argument == "--dump-scene") {
            if (!value(o.dumpScene)) break;
        } else if (argument == "--away") {
            if (!value(text)) break;
            double seconds = 0.0;
            // "inf" and "nan" are read as numbers but name no length of time, so they are turned
            // away with the negative values. No upper limit is applied at this point.
            if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds < 0.0) {
                parsed.error = "--away takes seconds, 0 or more, not '" + text + "'";
                break;
            }
            o.away = seconds;
        } else if (argument == "--replay-by-frames") {
            o.replayByFrames = true;
        } else if (argument == "--gallery") {
            o.gallery = true;
        } else if (argument == "--showcase") {
            o.showcase = true;
        } else {
            // Stray words without dashes land here too, and so does "--frames=10", because a value
            // has to be an argument of its own.
            parsed.error = "unknown option '" + argument + "' (see --help)";
            break;
        }
    }
    // Checked after the loop so that the order of the two flags doesn't matter, and only when
    // nothing failed before, so that the first message is not overwritten.
    if (parsed.error.empty() && o.gallery && o.showcase) parsed.error = "--gallery and --showcase exclude each other";
    return parsed;
}
