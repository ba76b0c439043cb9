#pragma once

#include <string>
#include <vector>

#include "game/common/resources_amount.h"

// What the simulated play reached and when: the milestones (a castle or building level, a battle
// won) and the wallet sampled along the way.
struct SimMilestone {
    double seconds = 0.0;  // game time since play began
    std::string kind;      // "castle", "building", "battle"
    std::string what;      // "Castle 2", "Storage 1", "battle 1"
    ResourcesAmount held;
};

struct SimSample {
    double seconds = 0.0;
    ResourcesAmount held;
};

struct SimTimeline {
    std::vector<SimMilestone> milestones;
    std::vector<SimSample> samples;
    double secondsPlayed = 0.0;
};

// The table a designer reads: one line per milestone, game time as h:mm:ss, and what was held.
std::string FormatTable(const SimTimeline& timeline);
// The same as CSV: seconds,time,kind,milestone,gold,wood,rocks,gems.
std::string FormatCsv(const SimTimeline& timeline);
// Draws the resources over time with the milestones as marked lines, as a PNG. False, with the
// reason in `error`, when the picture cannot be written.
bool WritePlot(const SimTimeline& timeline, const std::string& path, std::string& error);
