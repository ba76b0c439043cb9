#pragma once

#include <vector>

// What a harvester of each level carries, and how long one harvesting step takes.
class WorkerStats {
public:
    static constexpr int levelCount = 101;  // levels 0 to 100

    std::vector<int> maxResourceCarry;
    float harvestDuration = 0.0f;

    // Entry 0 is 0, entry 1 is v, each further level adds v / 2 rounded half to even.
    void SetStats(int valuePerLevel);
    void SetDuration(float newDuration) { harvestDuration = newDuration; }
    int GetResourceAmountFor(int currentLevel) const;
};
