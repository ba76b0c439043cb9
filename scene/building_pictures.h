#pragma once

#include <string>
#include <string_view>

// The one table that chooses what a building looks like: its kind ("castle", "house", ...) and
// level give the picture, under data/pictures. Level 0 is the building site.
namespace BuildingPictures {

// The levels that have a picture of their own; higher levels keep the last one.
inline constexpr int levelsDrawn = 3;

std::string Picture(std::string_view kind, int level);
std::string Placeholder(std::string_view kind);

}  // namespace BuildingPictures
