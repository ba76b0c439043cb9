#pragma once

#include <array>

#include "engine/core/math.h"

// Scene values of the village: where things stand, how big they are, in which order they draw.
namespace VillageLayout {

// Drawing order of the world, back to front.
inline constexpr std::array sortingLayers = {
    "Background", "Default", "Buildings", "Units", "Units_following", "Units_in_building", "Foreground"};

inline constexpr float cameraSize = 5.0f;
inline constexpr Engine::Vector3 cameraStart{0.0f, 2.6f, -10.0f};
inline constexpr float uiReferenceHeight = 720.0f;

inline constexpr float streetLength = 120.0f;
inline constexpr float groundHeight = 2.8f;
inline constexpr float groundTop = 0.0f;

inline constexpr float villageMusicVolume = 0.6f;
inline constexpr float battleMusicVolume = 0.6f;

}  // namespace VillageLayout
