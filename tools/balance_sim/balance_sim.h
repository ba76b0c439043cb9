#pragma once

#include <cstdint>
#include <string>

#include "tools/balance_sim/sim_timeline.h"

struct SimOptions {
    // The shipped data folder (figures, settings) and the folder of sheet pages to play on.
    std::string dataFolder;
    std::string sheetsFolder;
    double hours = 10.0;
    float frameSeconds = 1.0f / 30.0f;
    std::uint64_t seed = 7;
};

// Plays a new game headless on the given pages with the simple scripted player, from the start the
// tutorial gives (the first knight, a builder and a settler), for `hours` of game time.
SimTimeline RunBalanceSimulation(const SimOptions& options);
