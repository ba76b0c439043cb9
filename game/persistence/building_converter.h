#pragma once

#include <cstdint>
#include <vector>

// Turns building references into the numbers that unit records store, and back. The order of
// `allBuildings` is part of the save format.
//
// `BuildingRef` is whatever refers to a building (a pointer or a handle): a default-constructed
// one means no building, it compares with ==, and it tests false when it refers to nothing.
template <typename BuildingRef>
class BuildingConverter {
public:
    std::vector<BuildingRef> allBuildings;  // set in the scene

    // The building's index in allBuildings; -1 for no building or one not in the array.
    std::int32_t GetID(const BuildingRef& building) const {
        if (!building) return -1;
        for (std::size_t i = 0; i < allBuildings.size(); ++i) {
            if (allBuildings[i] == building) return static_cast<std::int32_t>(i);
        }
        return -1;
    }

    // allBuildings[id]; no building for any id outside the array, since ids come from the file.
    BuildingRef GetBuilding(std::int32_t id) const {
        if (id < 0 || static_cast<std::size_t>(id) >= allBuildings.size()) return BuildingRef{};
        return allBuildings[static_cast<std::size_t>(id)];
    }
};
