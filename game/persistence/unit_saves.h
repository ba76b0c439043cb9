#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/activity_name.h"
#include "game/common/unit_role.h"
#include "game/persistence/serializable_vector.h"

// Saved state of the villagers and warriors. Class and field names, their order and types are the
// file format.

struct UnitSave {
    SerializableVector unitPosition{0.0f, 0.0f, 0.0f};
    float lastRowCoord = 1.7f;
    std::int32_t placeInSquadIndex = -1;
    std::optional<std::string> layerName = "Units";
    std::int32_t indexInLayer = 0;
    std::int32_t faceDirection = -1;
    std::int32_t level = 0;
    std::int32_t serialNumber = 0;
    ActivityName lastActivity = ActivityName::Undefined;
    ActivityName currentActivity = ActivityName::Job;
    std::int32_t roleProviderBuildingID = -1;  // a BuildingConverter index; -1 for none
    std::int32_t pointIndex = 0;
    UnitRole currentRole = UnitRole::Unemployed;
    bool reachedCampfire = false;
    std::int32_t builderJobTargetID = -1;  // a BuildingConverter index; -1 for none
    bool isCooking = false;
    bool canHarvestGold = false;
    std::int32_t goldCount = 0;
    float goldHarvestingTimer = 0.0f;
    bool canHarvestWood = false;
    std::int32_t woodCount = 0;
    float woodHarvestingTimer = 0.0f;
    bool canHarvestRocks = false;
    std::int32_t rocksCount = 0;
    float rocksHarvestingTimer = 0.0f;
    friend bool operator==(const UnitSave&, const UnitSave&) = default;
};

// The one first-level knight that a new game begins with.
UnitSave FirstKnightSave();

struct AllUnitsSave {
    std::int32_t squadQuantity = 0;
    std::vector<UnitSave> units{FirstKnightSave()};
    friend bool operator==(const AllUnitsSave&, const AllUnitsSave&) = default;
};

// The next serial number of each trade. Knights start at 2: the first knight holds number 1.
struct SerialNumbersSave {
    std::int32_t builderNumber = 1;
    std::int32_t woodCutterNumber = 1;
    std::int32_t masonNumber = 1;
    std::int32_t minerNumber = 1;
    std::int32_t knightNumber = 2;
    std::int32_t archerNumber = 1;
    std::int32_t wizardNumber = 1;
    friend bool operator==(const SerialNumbersSave&, const SerialNumbersSave&) = default;
};

struct WarriorsSkinNamesSave {
    std::optional<std::string> knightSkin;
    std::optional<std::string> archerSkin;
    friend bool operator==(const WarriorsSkinNamesSave&, const WarriorsSkinNamesSave&) = default;
};
