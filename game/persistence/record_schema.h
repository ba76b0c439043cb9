/*
 * Describes save records as compile-time tables, so that generic code can handle a record without
 * knowing its class. Each RecordSchema specialization pairs file names with pointers to members;
 * SaveRecord detects that such a table exists, and ForEachField walks it. RecordLayout derives the
 * declared types from the same entries, so a change to a table changes the declared layout with
 * it. A new record needs a specialization here before any code asks for its schema.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/persistence/building_saves.h"
#include "game/persistence/progress_saves.h"
#include "game/persistence/unit_saves.h"

// The class name and the ordered fields of every save record: the one place that ties a C++ field
// to its name in the file. Conversions to the file and to JSON walk these tables.

template <typename Record, typename Type>
struct RecordField {
    // A view that owns nothing; the tables pass string literals, which live as long as the
    // program.
    std::string_view name;
    // Applied to a record as `record.*member`, it gives access to the field with its real type, so
    // no casts or byte offsets are needed.
    Type Record::*member;
};
// Lets the compiler work out both template arguments: RecordField{"gold", &WalletSave::gold}
// becomes RecordField<WalletSave, std::int32_t>.
template <typename Record, typename Type>
RecordField(const char*, Type Record::*) -> RecordField<Record, Type>;

// Left undefined on purpose of detection: a type without a specialization fails the SaveRecord
// concept instead of getting an empty schema.
template <typename Record>
struct RecordSchema;

// Checks only that both members can be named, not that `fields` is a tuple or that its entries are
// complete.
template <typename Record>
concept SaveRecord = requires {
    RecordSchema<Record>::className;
    RecordSchema<Record>::fields;
};

// A list field of a record (the units of AllUnitsSave) holds records of one class.
template <typename T>
struct IsVector : std::false_type {};
// Matches vectors with the standard allocator; a const or reference type must be stripped before
// it is tested.
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// Calls `visit(field)` for every field of `Record`, in file order.
template <SaveRecord Record, typename Visitor>
constexpr void ForEachField(Visitor&& visit) {
    // The comma fold runs strictly left to right, which is what keeps the file order. Results of
    // `visit` are discarded, so a visitor cannot stop the walk early and has to keep any failure
    // in its own state.
    std::apply([&](const auto&... field) { (visit(field), ...); }, RecordSchema<Record>::fields);
}

// Also used as a nested record: PlayerSave holds two of these, and each is declared under this
// class name.
template <>
struct RecordSchema<SerializableVector> {
    // The file's class name is a literal apart from the C++ identifier, so renaming the struct
    // leaves the format alone, while editing this text changes it.
    static constexpr std::string_view className = "SerializableVector";
    // Each entry can have a different type, because the member type is part of RecordField; a
    // tuple holds such a mix where an array could not.
    static constexpr auto fields = std::make_tuple(
        RecordField{"x", &SerializableVector::x},
        RecordField{"y", &SerializableVector::y},
        RecordField{"z", &SerializableVector::z});
};

template <>
struct RecordSchema<WalletSave> {
    static constexpr std::string_view className = "WalletSave";
    // All four fields are 32-bit integers, so a name paired with the wrong member would compile
    // and silently swap two resources.
    static constexpr auto fields = std::make_tuple(
        RecordField{"gold", &WalletSave::gold},
        RecordField{"wood", &WalletSave::wood},
        RecordField{"rocks", &WalletSave::rocks},
        RecordField{"gems", &WalletSave::gems});
};

template <>
struct RecordSchema<BuildingSave> {
    static constexpr std::string_view className = "BuildingSave";
    // The leading underscore of `_state` is part of the name in the file.
    static constexpr auto fields = std::make_tuple(
        RecordField{"_state", &BuildingSave::_state},
        RecordField{"level", &BuildingSave::level},
        RecordField{"buildingDuration", &BuildingSave::buildingDuration},
        RecordField{"buildingTimer", &BuildingSave::buildingTimer});
};

template <>
struct RecordSchema<BuildingActionSave> {
    static constexpr std::string_view className = "BuildingActionSave";
    // The order of these rows, not the order of declaration in the struct, decides the order in
    // which the fields are visited.
    static constexpr auto fields = std::make_tuple(
        RecordField{"isPerforming", &BuildingActionSave::isPerforming},
        RecordField{"durationValue", &BuildingActionSave::durationValue},
        RecordField{"timerValue", &BuildingActionSave::timerValue});
};

template <>
struct RecordSchema<CampfireSave> {
    static constexpr std::string_view className = "CampfireSave";
    static constexpr auto fields = std::make_tuple(
        RecordField{"_state", &CampfireSave::_state},
        RecordField{"hasFood", &CampfireSave::hasFood},
        RecordField{"isCounting", &CampfireSave::isCounting});
};

template <>
struct RecordSchema<KitchenSave> {
    static constexpr std::string_view className = "KitchenSave";
    // Seven entries, visited from `building` to `foodIsReady`; inserting one in the middle shifts
    // the position of every field after it.
    static constexpr auto fields = std::make_tuple(
        RecordField{"building", &KitchenSave::building},
        RecordField{"cooking", &KitchenSave::cooking},
        RecordField{"teaching", &KitchenSave::teaching},
        RecordField{"nextMealIndex", &KitchenSave::nextMealIndex},
        RecordField{"hasWorker", &KitchenSave::hasWorker},
        RecordField{"canCookNewFood", &KitchenSave::canCookNewFood},
        RecordField{"foodIsReady", &KitchenSave::foodIsReady});
};

template <>
struct RecordSchema<SchoolSave> {
    static constexpr std::string_view className = "SchoolSave";
    // A field's kind is taken from the member pointer, so changing a member's type in the struct
    // also changes its declared type without an edit here.
    static constexpr auto fields = std::make_tuple(
        RecordField{"building", &SchoolSave::building},
        RecordField{"teaching", &SchoolSave::teaching},
        RecordField{"skipPrice", &SchoolSave::skipPrice});
};

template <>
struct RecordSchema<ToiletSave> {
    static constexpr std::string_view className = "ToiletSave";
    static constexpr auto fields = std::make_tuple(
        RecordField{"building", &ToiletSave::building},
        RecordField{"suspending", &ToiletSave::suspending});
};

template <>
struct RecordSchema<TrainingFieldSave> {
    static constexpr std::string_view className = "TrainingFieldSave";
    // A pointer to a member that no longer exists fails to compile, but the name beside it is
    // plain text and has to be kept right by hand.
    static constexpr auto fields = std::make_tuple(
        RecordField{"building", &TrainingFieldSave::building},
        RecordField{"upgrading", &TrainingFieldSave::upgrading},
        RecordField{"skipPriceForUpgrading", &TrainingFieldSave::skipPriceForUpgrading});
};

template <>
struct RecordSchema<OfferSave> {
    static constexpr std::string_view className = "OfferSave";
    // The layout derived from these rows is Boolean, Boolean, Single, Single, Int32.
    static constexpr auto fields = std::make_tuple(
        RecordField{"isActive", &OfferSave::isActive},
        RecordField{"isDisable", &OfferSave::isDisable},
        RecordField{"expireTimerValue", &OfferSave::expireTimerValue},
        RecordField{"durationTimerValue", &OfferSave::durationTimerValue},
        RecordField{"currentSlot", &OfferSave::currentSlot});
};

template <>
struct RecordSchema<PlayerSave> {
    static constexpr std::string_view className = "PlayerSave";
    // The two positions are declared as classes named SerializableVector, `skinName` as a string,
    // and the others as primitives. `retreratPosition` must keep its spelling to match the name in
    // existing files.
    static constexpr auto fields = std::make_tuple(
        RecordField{"position", &PlayerSave::position},
        RecordField{"hasFood", &PlayerSave::hasFood},
        RecordField{"retreratPosition", &PlayerSave::retreratPosition},
        RecordField{"isInEnemyArea", &PlayerSave::isInEnemyArea},
        RecordField{"faceDirection", &PlayerSave::faceDirection},
        RecordField{"skinName", &PlayerSave::skinName});
};

template <>
struct RecordSchema<SerialNumbersSave> {
    static constexpr std::string_view className = "SerialNumbersSave";
    // One row per numbered role; a counter added to the struct but not here is never visited by
    // ForEachField.
    static constexpr auto fields = std::make_tuple(
        RecordField{"builderNumber", &SerialNumbersSave::builderNumber},
        RecordField{"woodCutterNumber", &SerialNumbersSave::woodCutterNumber},
        RecordField{"masonNumber", &SerialNumbersSave::masonNumber},
        RecordField{"minerNumber", &SerialNumbersSave::minerNumber},
        RecordField{"knightNumber", &SerialNumbersSave::knightNumber},
        RecordField{"archerNumber", &SerialNumbersSave::archerNumber},
        RecordField{"wizardNumber", &SerialNumbersSave::wizardNumber});
};

template <>
struct RecordSchema<ShopSave> {
    static constexpr std::string_view className = "ShopSave";
    // A purchase flag added to ShopSave without a row here still takes part in its equality, so a
    // record rebuilt from the table could differ from the one it came from.
    static constexpr auto fields = std::make_tuple(
        RecordField{"heroSkinBought", &ShopSave::heroSkinBought},
        RecordField{"knightSkinBought", &ShopSave::knightSkinBought},
        RecordField{"archerSkinBought", &ShopSave::archerSkinBought});
};

template <>
struct RecordSchema<UIControllerSave> {
    static constexpr std::string_view className = "UIControllerSave";
    // Six flags of the same type, so the compiler cannot notice two exchanged members; each name
    // has to be checked against its pointer. The spelling `Presentors` belongs to the file's name.
    static constexpr auto fields = std::make_tuple(
        RecordField{"movementTutorialIsShowing", &UIControllerSave::movementTutorialIsShowing},
        RecordField{"isQuantityAvailable", &UIControllerSave::isQuantityAvailable},
        RecordField{"isResourcePresentorsAvailable", &UIControllerSave::isResourcePresentorsAvailable},
        RecordField{"tutorialTaskIsShowing", &UIControllerSave::tutorialTaskIsShowing},
        RecordField{"settlersLimitationIsShowing", &UIControllerSave::settlersLimitationIsShowing},
        RecordField{"warriorsLimitationIsShowing", &UIControllerSave::warriorsLimitationIsShowing});
};

template <>
struct RecordSchema<WarriorsSkinNamesSave> {
    static constexpr std::string_view className = "WarriorsSkinNamesSave";
    static constexpr auto fields = std::make_tuple(
        RecordField{"knightSkin", &WarriorsSkinNamesSave::knightSkin},
        RecordField{"archerSkin", &WarriorsSkinNamesSave::archerSkin});
};

template <>
struct RecordSchema<BattlesSave> {
    static constexpr std::string_view className = "BattlesSave";
    // Same order as the arguments of the BattlesSave constructor; both are integers, so a swap
    // would store a round as a battle without any compile error.
    static constexpr auto fields = std::make_tuple(
        RecordField{"battleIndex", &BattlesSave::battleIndex},
        RecordField{"roundIndex", &BattlesSave::roundIndex});
};

template <>
struct RecordSchema<UnitSave> {
    static constexpr std::string_view className = "UnitSave";
    // One flat table of 25 fields for units of every role. The last nine are three groups of flag,
    // count and timer, in the order gold, wood, rocks; counting from zero, `canHarvestGold` is
    // entry 16, `canHarvestWood` 19 and `canHarvestRocks` 22.
    static constexpr auto fields = std::make_tuple(
        RecordField{"unitPosition", &UnitSave::unitPosition},
        RecordField{"lastRowCoord", &UnitSave::lastRowCoord},
        RecordField{"placeInSquadIndex", &UnitSave::placeInSquadIndex},
        RecordField{"layerName", &UnitSave::layerName},
        RecordField{"indexInLayer", &UnitSave::indexInLayer},
        RecordField{"faceDirection", &UnitSave::faceDirection},
        RecordField{"level", &UnitSave::level},
        RecordField{"serialNumber", &UnitSave::serialNumber},
        RecordField{"lastActivity", &UnitSave::lastActivity},
        RecordField{"currentActivity", &UnitSave::currentActivity},
        RecordField{"roleProviderBuildingID", &UnitSave::roleProviderBuildingID},
        RecordField{"pointIndex", &UnitSave::pointIndex},
        RecordField{"currentRole", &UnitSave::currentRole},
        RecordField{"reachedCampfire", &UnitSave::reachedCampfire},
        RecordField{"builderJobTargetID", &UnitSave::builderJobTargetID},
        RecordField{"isCooking", &UnitSave::isCooking},
        RecordField{"canHarvestGold", &UnitSave::canHarvestGold},
        RecordField{"goldCount", &UnitSave::goldCount},
        RecordField{"goldHarvestingTimer", &UnitSave::goldHarvestingTimer},
        RecordField{"canHarvestWood", &UnitSave::canHarvestWood},
        RecordField{"woodCount", &UnitSave::woodCount},
        RecordField{"woodHarvestingTimer", &UnitSave::woodHarvestingTimer},
        RecordField{"canHarvestRocks", &UnitSave::canHarvestRocks},
        RecordField{"rocksCount", &UnitSave::rocksCount},
        RecordField{"rocksHarvestingTimer", &UnitSave::rocksHarvestingTimer});
};

template <>
struct RecordSchema<AllUnitsSave> {
    static constexpr std::string_view className = "AllUnitsSave";
    // `units` is the list case of DeclaredType: its items' schema supplies the class name inside
    // the list's type name, so renaming that class in its schema also changes how this field is
    // declared.
    static constexpr auto fields = std::make_tuple(
        RecordField{"squadQuantity", &AllUnitsSave::squadQuantity},
        RecordField{"units", &AllUnitsSave::units});
};
