#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the `vastholm` command line asks for.
struct Options {
    bool help = false;
    bool headless = false;
    // Frames to run; unset runs until quit.
    std::optional<std::int64_t> frames;
    // Duration of one headless frame, in seconds.
    float dt = 1.0f / 60.0f;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string language;
    std::string screenshot;
    // Shipped data folder; empty finds it (see FindDataFolder).
    std::string data;
    // Export service address for the sheet pages, e.g. a local sheet server.
    std::string sheets;
    std::string dumpBalance;
    // A headless run's input script, and where to write the save graph as JSON when the run ends.
    std::string input;
    std::string dumpState;
    // Where to write every scene object as JSON when the run ends.
    std::string dumpScene;
    // Pretends the last save was this many seconds ago (the cap of the time away still applies).
    std::optional<double> away;
    // Replays the time away one round per frame of play instead of all at once behind the loading
    // screen.
    bool replayByFrames = false;
    bool gallery = false;
    bool showcase = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string HelpText();
