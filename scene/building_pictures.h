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

// The pieces of a battle place beyond the village: its trampled field, the barricades at its
// outer ends, the flag pole and the three round flags.
inline constexpr const char* battlefield = "props/battlefield";
inline constexpr const char* battleStakes = "props/battle_stakes";
inline constexpr const char* battlePole = "props/battle_pole";
inline constexpr const char* battleFlagSmall = "props/battle_flag_small";
inline constexpr const char* battleFlagMedium = "props/battle_flag_medium";
inline constexpr const char* battleFlagBig = "props/battle_flag_big";

}  // namespace BuildingPictures
