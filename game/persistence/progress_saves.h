/*
 * Plain value records that hold progress on its way to and from the save file. They have no
 * behaviour beyond comparison; the tables in record_schema.h expose their fields to the code that
 * walks them. The member initializers are the values a fresh record holds until something is
 * stored in it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/persistence/serializable_vector.h"

// Saved state of the wallet, the hero, offers, shop, interface and battle progress. Class and
// field names, their order and types are the file format.

struct WalletSave {
    std::int32_t gold = 0;
    std::int32_t wood = 0;
    std::int32_t rocks = 0;
    std::int32_t gems = 0;
    friend bool operator==(const WalletSave&, const WalletSave&) = default;
};

struct OfferSave {
    bool isActive = false;
    bool isDisable = false;
    float expireTimerValue = 0.0f;
    float durationTimerValue = 0.0f;
    std::int32_t currentSlot = -1;  // -1: shown in no slot
    // Compares the float timers exactly, with no tolerance, so two offers a rounding error apart
    // are different.
    friend bool operator==(const OfferSave&, const OfferSave&) = default;
};

struct PlayerSave {
    SerializableVector position{-30.0f, 1.0f, 0.0f};
    bool hasFood = false;
    // The schema uses this same spelling as the name in the file.
    SerializableVector retreratPosition{0.0f, 0.0f, 0.0f};
    bool isInEnemyArea = false;
    std::int32_t faceDirection = 1;
    // No value and an empty string are different states, and a fresh record has neither: it starts
    // with "main".
    std::optional<std::string> skinName = "main";
    friend bool operator==(const PlayerSave&, const PlayerSave&) = default;
};

struct ShopSave {
    bool heroSkinBought = false;
    bool knightSkinBought = false;
    bool archerSkinBought = false;
    friend bool operator==(const ShopSave&, const ShopSave&) = default;
};

// Whether each panel's object is active.
struct UIControllerSave {
    bool movementTutorialIsShowing = false;
    bool isQuantityAvailable = false;
    bool isResourcePresentorsAvailable = false;
    bool tutorialTaskIsShowing = false;
    bool settlersLimitationIsShowing = false;
    bool warriorsLimitationIsShowing = false;
    friend bool operator==(const UIControllerSave&, const UIControllerSave&) = default;
};

struct BattlesSave {
    std::int32_t battleIndex = 0;
    std::int32_t roundIndex = 0;

    // Declaring the two-argument constructor would otherwise remove the default one, and a record
    // could no longer be created empty and filled field by field.
    BattlesSave() = default;
    BattlesSave(std::int32_t battle, std::int32_t round) : battleIndex(battle), roundIndex(round) {}
    friend bool operator==(const BattlesSave&, const BattlesSave&) = default;
};
