#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/common/build_state.h"
#include "game/common/building_type.h"

// Scene values of the village: where things stand, how big they are, how fast they go, in which
// order they draw. Everything the street is made of is set from here, by name.
namespace VillageLayout {

// Drawing order of the world, back to front.
inline constexpr std::array sortingLayers = {
    "Background", "Default", "Buildings", "Shadows", "Units", "Units_following", "Units_in_building", "Foreground"};
inline constexpr const char* heroLayer = "Player";
inline constexpr const char* unitsLayer = "Units";
inline constexpr const char* buildingsLayer = "Buildings";
inline constexpr const char* uiLayer = "UI";

inline constexpr float uiReferenceHeight = 720.0f;

// --- The street and its three rows (nearest first) ---
inline constexpr float streetLength = 160.0f;
inline constexpr float groundTop = 2.9f;
inline constexpr float groundBottom = -3.0f;
inline constexpr float closeRow = 1.0f;
inline constexpr float farRow = 1.7f;
inline constexpr float insideBuildingRow = 2.2f;

// --- The hero ---
inline constexpr float heroSpeed = 4.0f;
inline constexpr Engine::Vector2 heroColliderSize{0.8f, 1.6f};
inline constexpr float squadSlotOffset = 1.1f;
inline constexpr int squadCountLimit = 6;
// The overhead label, in world units above the hero's feet.
inline constexpr float heroLabelHeight = 2.4f;

// --- Units ---
inline constexpr float unitSpeed = 2.0f;
inline constexpr float unitWalkSpeedMultiplier = 0.5f;
inline constexpr float unitVerticalSpeed = 1.0f;
inline constexpr Engine::Vector2 unitTapSize{0.9f, 1.7f};
inline constexpr Engine::Vector2 unitDetectorSize{2.6f, 3.0f};
inline constexpr float unitPatrolRadius = 1.5f;
inline constexpr int unitsPlacedInPool = 4;

// --- The camera rig: the rig stands on the hero's row, the camera above it ---
inline constexpr float cameraSize = 5.0f;
inline constexpr float observerCameraSize = 6.5f;
inline constexpr Engine::Vector3 cameraOffset{0.0f, 2.6f, -10.0f};
inline constexpr Engine::Vector3 rigStart{-30.0f, closeRow, 0.0f};
inline constexpr float cameraBoostDistance = 3.0f;
inline constexpr float cameraSpeedBoost = 2.5f;
inline constexpr float cameraBattleSpeedBoost = 1.5f;
// Fling: world units per second for each pixel per second of finger speed, its cap and its decay.
inline constexpr float flingPerFingerSpeed = 0.012f;
inline constexpr float flingLimit = 40.0f;
inline constexpr float flingDecay = 18.0f;
inline constexpr float zoomSpeed = 3.0f;
inline constexpr float fadeSeconds = 0.5f;

// --- Background layers, far to near: speed 1 moves with the view, 0 stays in the world ---
struct ParallaxLayer {
    const char* name;
    const char* picture;
    unsigned color;
    float speed;
    float tileWidth;
    float height;
    float bottom;
    // Pictures side by side in one tile.
    int repeat;
};
// The woods tile is a single picture, as wide as the tile: its crowns wrap across the seam.
inline constexpr std::array parallaxLayers = {
    ParallaxLayer{"Far hills", "props/hills_far", 0xFFFFFF, 0.85f, 26.0f, 4.0f, groundTop - 0.2f, 1},
    ParallaxLayer{"Near hills", "props/hills_near", 0xFFFFFF, 0.6f, 26.0f, 2.4f, groundTop - 0.2f, 1},
    ParallaxLayer{"Woods", "props/woods", 0xFFFFFF, 0.3f, 26.0f, 2.6f, groundTop - 0.1f, 1},
};
inline constexpr int parallaxTilesPerLayer = 3;

// --- Where the buildings will stand ---
struct BuildingPlace {
    const char* name;
    BuildingType type;
    BuildState state;
    float x;
    float width;
    float height;
    const char* picture;
    unsigned color;
};
inline constexpr float buildingBase = farRow + 0.5f;
inline constexpr float buildingDetectorMargin = 1.0f;
inline constexpr float buildingDetectorHeight = 4.0f;
inline constexpr float buildingLabelHeight = 0.6f;
inline constexpr std::array buildingPlaces = {
    BuildingPlace{"Training ground", BuildingType::TrainingPlace, BuildState::NotAvailable, -42.0f, 6.0f, 3.0f, "buildings/training_ground_placeholder", 0xFFFFFF},
    BuildingPlace{"Barrack", BuildingType::Army, BuildState::NotBuilt, -24.0f, 5.0f, 4.2f, "buildings/barrack_placeholder", 0xFFFFFF},
    BuildingPlace{"Castle", BuildingType::Castle, BuildState::Finished, -14.0f, 7.0f, 6.0f, "buildings/castle_1", 0xFFFFFF},
    BuildingPlace{"Campfire", BuildingType::Campfire, BuildState::Finished, -1.5f, 2.0f, 1.8f, "buildings/campfire_1", 0xFFFFFF},
    BuildingPlace{"Kitchen", BuildingType::Kitchen, BuildState::NotBuilt, 6.0f, 4.6f, 4.2f, "buildings/kitchen_placeholder", 0xFFFFFF},
    BuildingPlace{"Settler school", BuildingType::RoleDistributor, BuildState::NotBuilt, 15.0f, 5.0f, 4.6f, "buildings/settler_school_placeholder", 0xFFFFFF},
    BuildingPlace{"House", BuildingType::Apartment, BuildState::NotBuilt, 24.0f, 4.0f, 3.8f, "buildings/house_placeholder", 0xFFFFFF},
    BuildingPlace{"Storage", BuildingType::Storage, BuildState::NotAvailable, 32.0f, 5.0f, 3.6f, "buildings/storage_placeholder", 0xFFFFFF},
    BuildingPlace{"Toilet", BuildingType::RolePurger, BuildState::NotAvailable, 39.0f, 1.8f, 2.6f, "buildings/toilet_placeholder", 0xFFFFFF},
    BuildingPlace{"Mine", BuildingType::Mine, BuildState::NotAvailable, 48.0f, 5.0f, 3.8f, "buildings/mine_placeholder", 0xFFFFFF},
};

// --- The screen ---
inline constexpr Engine::Vector2 movementButtonSize{150.0f, 150.0f};
inline constexpr float movementButtonMargin = 30.0f;
inline constexpr Engine::Vector2 cameraButtonSize{170.0f, 60.0f};
inline constexpr Engine::Vector2 counterSize{150.0f, 44.0f};

// Fonts of localized texts (font files under the fonts folder, without extension): outlined texts
// use the bold face, plain ones the regular.
inline constexpr const char* textFont = "DejaVuSans-Bold";
inline constexpr const char* plainTextFont = "DejaVuSans";


}  // namespace VillageLayout
