/*
 * Turns a building's kind and level into a picture path.
 */
#include "scene/building_pictures.h"

#include <algorithm>

namespace BuildingPictures {

std::string Picture(std::string_view kind, int level) {
    if (level <= 0) return Placeholder(kind);
    // With levelsDrawn at 3, "house" at level 5 gives "buildings/house_3".
    return "buildings/" + std::string(kind) + "_" + std::to_string(std::min(level, levelsDrawn));
}

std::string Placeholder(std::string_view kind) { return "buildings/" + std::string(kind) + "_placeholder"; }

}  // namespace BuildingPictures
