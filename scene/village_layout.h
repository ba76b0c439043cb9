#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/common/build_state.h"
#include "game/common/building_type.h"
#include "game/persistence/progress_saves.h"
#include "game/common/unit_role.h"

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
// Long enough for a battle place past each end of the village.
inline constexpr float streetLength = 216.0f;
// The street's ends: the ground's edges. The hero stops half its width inside them; the camera
// shows nothing past them.
inline constexpr float streetLeftEnd = -streetLength / 2.0f;
inline constexpr float streetRightEnd = streetLength / 2.0f;
inline constexpr float heroEndMargin = 0.5f;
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
// Wide enough that the new game's knight, 2 beside the campfire, already stands by it.
inline constexpr float unitPatrolRadius = 2.5f;
// A waiting worker pauses this long at each point it wanders to.
inline constexpr float unitWaitingTimeMin = 1.5f;
inline constexpr float unitWaitingTimeMax = 4.0f;
inline constexpr int unitsPlacedInPool = 4;
// Newcomers come from the right of the campfire, a while after the hero has brought soup.
inline constexpr float newcomerSpawnX = 12.0f;
inline constexpr float newcomerSpawnRadius = 3.0f;
inline constexpr float newcomerArrivalSeconds = 20.0f;
// The newcomer's bar over the campfire, above its name plate.
inline constexpr float newcomerBarHeight = 3.0f;
// The work bar and the load over a unit, in world units above its feet, and their sizes.
inline constexpr float unitBarHeight = 2.85f;
inline constexpr Engine::Vector2 unitBarSize{160.0f, 22.0f};
inline constexpr float unitLoadHeight = 3.25f;
inline constexpr Engine::Vector2 unitLoadSize{150.0f, 44.0f};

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

// --- The buildings of the street ---
// The class each place is made of.
enum class BuildingKind {
    Castle, College, CollegeForWarriors, Kitchen, Campfire, Toilet, TrainingPlace, Apartment, Barrack, Hospital,
    Storage, Mine
};
struct BuildingPlace {
    const char* name;
    BuildingKind kind;
    BuildingType type;
    float x;
    float width;
    float height;
    // The balance record's id and the pictures' kind (building_pictures.h).
    const char* progressionId;
    const char* pictureKind;
    // Schools: the role they teach; the wood cutters' school waits for a bigger village.
    UnitRole givenRole = UnitRole::Undefined;
    bool loggerCollege = false;
};
inline constexpr float buildingBase = farRow + 0.5f;
inline constexpr float buildingDetectorMargin = 1.0f;
inline constexpr float buildingDetectorHeight = 4.0f;
// The panel stands on the building's face; the name plate stands above the roof, but no higher than
// the sky just over the castle's flag, so that the tallest building's plate clears its towers and
// still stays in view.
inline constexpr float panelTitleTop = 5.5f;
inline constexpr float panelTitleAboveRoof = 0.5f;
inline constexpr float panelPriceHeight = 3.3f;
inline constexpr float panelButtonsHeight = 2.4f;
inline constexpr float panelBarHeight = 1.6f;
inline constexpr float smokeHeight = 1.2f;
// A school's door, as a share of its width left of its centre; the learner walks in from there.
inline constexpr float schoolDoorFromCentre = 0.3f;
// The training ground: the warrior trains left of its centre, facing the dummies on its right; the
// archers' arrows fly at a dummy's chest, the wizards' fireballs a little higher. Shares of the
// ground's width from its centre, heights in world units above the inside row.
inline constexpr float trainingPositionFromCentre = -0.25f;
inline constexpr float trainingTargetFromCentre = 0.3f;
inline constexpr float trainingArrowHeight = 0.9f;
inline constexpr float trainingFireballHeight = 1.1f;
// A training warrior pauses between two attacks; its shots leave from its bow or staff.
inline constexpr float trainingRechargeSeconds = 0.6f;
inline constexpr Engine::Vector2 trainingArrowStart{0.45f, 1.0f};
inline constexpr Engine::Vector2 trainingFireballStart{0.5f, 1.3f};
// Saved unit records name buildings by their index here: append new places, never reorder.
inline constexpr std::array buildingPlaces = {
    BuildingPlace{"Training ground", BuildingKind::TrainingPlace, BuildingType::TrainingPlace, -74.0f, 6.0f, 3.0f, "build_trainingPlace", "training_ground"},
    BuildingPlace{"Barrack", BuildingKind::Barrack, BuildingType::Army, -44.0f, 5.0f, 4.2f, "build_barracks", "barrack"},
    BuildingPlace{"Castle", BuildingKind::Castle, BuildingType::Castle, -20.0f, 7.0f, 6.0f, "build_castle", "castle"},
    BuildingPlace{"Campfire", BuildingKind::Campfire, BuildingType::Campfire, -1.5f, 2.0f, 1.8f, "build_campfire", "campfire"},
    BuildingPlace{"Kitchen", BuildingKind::Kitchen, BuildingType::Kitchen, 6.0f, 4.6f, 4.2f, "build_kitchen", "kitchen"},
    BuildingPlace{"Builders' school", BuildingKind::College, BuildingType::RoleDistributor, 14.0f, 5.0f, 4.6f, "build_school", "builder_school", UnitRole::Builder},
    BuildingPlace{"House", BuildingKind::Apartment, BuildingType::Apartment, 22.0f, 4.0f, 3.8f, "build_house1", "house"},
    BuildingPlace{"Storage", BuildingKind::Storage, BuildingType::Storage, -10.0f, 5.0f, 3.6f, "build_storage", "storage"},
    BuildingPlace{"Toilet", BuildingKind::Toilet, BuildingType::RolePurger, 36.0f, 1.8f, 2.6f, "build_toilet", "toilet"},
    BuildingPlace{"Mine", BuildingKind::Mine, BuildingType::Mine, 63.0f, 5.0f, 3.8f, "build_mine", "mine"},
    BuildingPlace{"Wood cutters' school", BuildingKind::College, BuildingType::RoleDistributor, 42.0f, 5.0f, 4.6f, "build_school", "wood_cutter_school", UnitRole::WoodCutter, true},
    BuildingPlace{"Rock crashers' school", BuildingKind::College, BuildingType::RoleDistributor, 49.0f, 5.0f, 4.6f, "build_school", "rock_crasher_school", UnitRole::RockCrasher},
    BuildingPlace{"Miners' school", BuildingKind::College, BuildingType::RoleDistributor, 56.0f, 5.0f, 4.6f, "build_school", "miner_school", UnitRole::Miner},
    BuildingPlace{"Knights' school", BuildingKind::CollegeForWarriors, BuildingType::RoleDistributor, -66.0f, 5.0f, 4.6f, "build_warriorSchool", "knight_school", UnitRole::Knight},
    BuildingPlace{"Archers' school", BuildingKind::CollegeForWarriors, BuildingType::RoleDistributor, -59.0f, 5.0f, 4.6f, "build_warriorSchool", "archer_school", UnitRole::Archer},
    BuildingPlace{"Wizards' school", BuildingKind::CollegeForWarriors, BuildingType::RoleDistributor, -52.0f, 5.0f, 4.6f, "build_warriorSchool", "wizard_school", UnitRole::Wizard},
    BuildingPlace{"Second house", BuildingKind::Apartment, BuildingType::Apartment, 28.5f, 4.0f, 3.8f, "build_house2", "house"},
    BuildingPlace{"Hospital", BuildingKind::Hospital, BuildingType::Hospital, -33.0f, 4.5f, 4.0f, "build_hospital", "hospital"},
};

// --- The soup: in the kitchen once cooked, on the campfire once brought ---
inline constexpr Engine::Vector2 soupSize{0.8f, 0.64f};
// The pot stands on the kitchen's counter left of the door; the cook stands right of it.
inline constexpr float kitchenSoupOffset = -1.1f;
inline constexpr float kitchenSoupHeight = 0.15f;
inline constexpr float kitchenCookOffset = 1.2f;
inline constexpr float campfireSoupHeight = 0.5f;

// The buildings that each won battle brings into the street, by name, in battle order. The first
// battle brings all that the tutorial leads through before the second: the wood cutters' and the
// knights' schools with the first buildings.
inline constexpr std::array<std::array<const char*, 8>, 3> villageProgression = {{
    {"Castle", "Builders' school", "Kitchen", "House", "Storage", "Barrack", "Wood cutters' school", "Knights' school"},
    {"Rock crashers' school", "Toilet", "Second house", "Hospital", nullptr, nullptr, nullptr, nullptr},
    {"Miners' school", "Mine", "Archers' school", "Wizards' school", "Training ground", nullptr, nullptr, nullptr},
}};

// --- Harvest places: trees for wood, rocks for stone ---
// Workers harvest at one tree and one rock, beside their schools and the mine; the others are
// scenery.
enum class HarvestSource { None, Tree, Rock };
struct HarvestPlace {
    const char* name;
    float x;
    const char* picture;
    Engine::Vector2 size;
    HarvestSource source = HarvestSource::None;
};
inline constexpr std::array harvestPlaces = {
    HarvestPlace{"Old tree", -79.0f, "props/tree", {2.4f, 3.6f}},
    HarvestPlace{"Tree", 71.0f, "props/tree", {2.4f, 3.6f}, HarvestSource::Tree},
    HarvestPlace{"Tall tree", 75.0f, "props/tree", {2.6f, 3.9f}},
    HarvestPlace{"Rock", 68.0f, "props/rock", {2.2f, 1.4f}, HarvestSource::Rock},
    HarvestPlace{"Boulder", 78.5f, "props/rock", {2.0f, 1.3f}},
};
// The harvest button stands over a source, in world units above the ground line.
inline constexpr float harvestButtonHeight = 2.4f;
// The storage's delivery pop-ups stand over its name plate, in world units above its base.
inline constexpr float deliveryPopupHeight = 5.0f;
// Pictures of the three resources, for the pop-ups and the load over a worker.
inline constexpr const char* woodIcon = "ui/icon_wood";
inline constexpr const char* rocksIcon = "ui/icon_rock";
inline constexpr const char* goldIcon = "ui/icon_gold";
inline constexpr float harvestDetectorWidth = 3.0f;

// --- Saving: a desktop game may never lose focus, so it also saves after this much play ---
inline constexpr float periodicSaveSeconds = 60.0f;

// --- The screen ---
inline constexpr Engine::Vector2 movementButtonSize{150.0f, 150.0f};
inline constexpr float movementButtonMargin = 30.0f;
inline constexpr Engine::Vector2 cameraButtonSize{230.0f, 60.0f};
inline constexpr Engine::Vector2 counterSize{150.0f, 44.0f};

// The population panel: one cell per role, Unemployed to Wizard, with its colour; the cell names
// its role from the texts page.
struct PopulationCell {
    const char* name;
    unsigned color;
};
inline constexpr std::array populationCells = {
    PopulationCell{"Settlers", 0xE8D8B0},  PopulationCell{"Cooks", 0xF2A65A},
    PopulationCell{"Builders", 0xF2C94C},  PopulationCell{"Miners", 0xB08D57},
    PopulationCell{"Masons", 0x9AA0A8},    PopulationCell{"Wood cutters", 0x9C6B3C},
    PopulationCell{"Knights", 0x7FA7D9},   PopulationCell{"Archers", 0x8FBF8A},
    PopulationCell{"Wizards", 0xB38FD9},
};
inline constexpr Engine::Vector2 populationCellSize{96.0f, 64.0f};
inline constexpr float populationCellSpacing = 6.0f;
inline constexpr float cinematicBarHeight = 90.0f;

// What a new game shows before a tutorial takes over: the counters, the population and the
// limits; the hint and the task line wait for the tutorial that shows them.
inline constexpr UIControllerSave newGameInterface{false, true, true, false, true, true};

// Fonts of localized texts (font files under the fonts folder or the system's, without extension):
// outlined texts (titles, name plates, buttons) use rounded, friendly Comfortaa, plain ones DejaVu.
// Both have every Cyrillic letter.
inline constexpr const char* textFont = "Comfortaa-Bold";
inline constexpr const char* plainTextFont = "DejaVuSans";


}  // namespace VillageLayout
