#pragma once

#include <cstdint>

#include "game/common/build_state.h"

// Saved state of the buildings. Class and field names, their order and types are the file format.

// A building's state; also the whole record of buildings without a record of their own.
struct BuildingSave {
    BuildState _state = BuildState::NotAvailable;
    std::int32_t level = 0;
    float buildingDuration = 0.0f;
    float buildingTimer = 0.0f;

    BuildingSave() = default;
    explicit BuildingSave(BuildState state) : _state(state) {}
    friend bool operator==(const BuildingSave&, const BuildingSave&) = default;
};

// One timed activity of a building: teaching, cooking, suspending or upgrading.
struct BuildingActionSave {
    bool isPerforming = false;
    float durationValue = 0.0f;
    float timerValue = 0.0f;

    BuildingActionSave() = default;
    BuildingActionSave(bool perform, float duration, float timer)
        : isPerforming(perform), durationValue(duration), timerValue(timer) {}
    friend bool operator==(const BuildingActionSave&, const BuildingActionSave&) = default;
};

struct CampfireSave {
    BuildState _state = BuildState::MaxLevel;
    bool hasFood = false;
    bool isCounting = false;
    friend bool operator==(const CampfireSave&, const CampfireSave&) = default;
};

struct KitchenSave {
    BuildingSave building;
    BuildingActionSave cooking;
    BuildingActionSave teaching;
    std::int32_t nextMealIndex = 1;
    bool hasWorker = false;
    bool canCookNewFood = true;
    bool foodIsReady = false;
    friend bool operator==(const KitchenSave&, const KitchenSave&) = default;
};

// The settler school and the warrior school.
struct SchoolSave {
    BuildingSave building;
    BuildingActionSave teaching;
    std::int32_t skipPrice = 0;
    friend bool operator==(const SchoolSave&, const SchoolSave&) = default;
};

struct ToiletSave {
    BuildingSave building;
    BuildingActionSave suspending;
    friend bool operator==(const ToiletSave&, const ToiletSave&) = default;
};

struct TrainingFieldSave {
    BuildingSave building;
    BuildingActionSave upgrading;
    std::int32_t skipPriceForUpgrading = 0;
    friend bool operator==(const TrainingFieldSave&, const TrainingFieldSave&) = default;
};
