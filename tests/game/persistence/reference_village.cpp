/*
 * Builds one save graph with fixed contents that the persistence tests write, read, alter and
 * compare. Small builders fill single records from their arguments, and ReferenceVillage files
 * each record under an entity identifier and a component key by chaining Set calls. The reader
 * tests reach the wallet and the castle by position, so those two must stay the first and second
 * entities. No clock or random source is involved, so two calls give equal graphs.
 */
#include "tests/game/persistence/reference_village.h"

#include <climits>

namespace Testing {
namespace {

BuildingSave Building(BuildState state, std::int32_t level, float duration, float timer) {
    BuildingSave building(state);
    building.level = level;
    building.buildingDuration = duration;
    building.buildingTimer = timer;
    return building;
}

// Derives the fields from the index so that neighbouring units differ and a swapped or shifted
// member shows up in a comparison. Unit 4, for example, gets lastRowCoord 2.5, indexInLayer 40,
// goldCount 12 and woodCount 16.
UnitSave Unit(int i) {
    UnitSave u;
    u.unitPosition = SerializableVector(static_cast<float>(i) * 1.5f, 1.7f, static_cast<float>(-i));
    u.lastRowCoord = 1.5f + static_cast<float>(i) * 0.25f;
    // Units 0, 1 and 2 take squad places 0, 1 and 2; the rest hold -1, which is also what a fresh
    // UnitSave holds.
    u.placeInSquadIndex = i < 3 ? i : -1;
    // Cycles through ASCII text, Cyrillic text and no string at all: units 0, 3 and 6 get the
    // first, 1, 4 and 7 the second, 2, 5 and 8 the null.
    u.layerName = i % 3 == 0 ? std::optional<std::string>("Units")
                              : (i % 3 == 1 ? std::optional<std::string>("Юниты") : std::nullopt);
    u.indexInLayer = i * 10;
    u.faceDirection = i % 2 == 0 ? 1 : -1;
    u.level = i;
    u.serialNumber = i + 1;
    // The remainder keeps the cast inside the eight activities numbered 0 to 7, so unit 8 wraps
    // round to 0. The current activity runs three ahead and wraps at unit 5.
    u.lastActivity = static_cast<ActivityName>(i % 8);
    u.currentActivity = static_cast<ActivityName>((i + 3) % 8);
    u.roleProviderBuildingID = i - 1;
    u.pointIndex = i * 2;
    u.currentRole = static_cast<UnitRole>(i % 10);
    u.reachedCampfire = i % 2 == 1;
    // Falls from 5 to -3 over nine units, so positive, zero and negative values all occur.
    u.builderJobTargetID = 5 - i;
    u.isCooking = i == 4;
    u.canHarvestGold = i == 5;
    u.goldCount = i * 3;
    u.goldHarvestingTimer = static_cast<float>(i) * 0.5f;
    u.canHarvestWood = i == 6;
    u.woodCount = i * 4;
    u.woodHarvestingTimer = static_cast<float>(i) * 0.75f;
    u.canHarvestRocks = i == 7;
    u.rocksCount = i * 5;
    u.rocksHarvestingTimer = static_cast<float>(i) * 1.25f;
    return u;
}

OfferSave Offer(bool active, bool disable, float expire, float duration, std::int32_t slot) {
    OfferSave offer;
    offer.isActive = active;
    offer.isDisable = disable;
    offer.expireTimerValue = expire;
    offer.durationTimerValue = duration;
    offer.currentSlot = slot;
    return offer;
}

}  // namespace

SaveGraph ReferenceVillage() {
    SaveGraph graph;
    // Covers an ordinary amount, a small negative one and both ends of the int range, where a lost
    // sign or a narrowed integer would show.
    graph.Set("wallet").Set("Wallet", WalletSave{1200, -5, INT_MAX, INT_MIN});
    graph.Set("castle").Set("Castle", Building(BuildState::Finished, 3, 12.5f, 0.1f));
    graph.Set("storage").Set("Storage", Building(BuildState::InProgress, 2, 60.0f, 59.75f));
    graph.Set("campfire").Set("Campfire", CampfireSave{BuildState::NotBuilt, true, true});

    KitchenSave kitchen;
    kitchen.building = Building(BuildState::Finished, 1, 30.0f, 30.0f);
    kitchen.cooking = BuildingActionSave(true, 8.5f, 2.25f);
    kitchen.nextMealIndex = 4;
    kitchen.hasWorker = true;
    kitchen.canCookNewFood = false;
    kitchen.foodIsReady = true;
    graph.Set("kitchen").Set("Kitchen", kitchen);

    SchoolSave college;
    college.building = Building(BuildState::MaxLevel, 5, 0.0f, 0.0f);
    college.teaching = BuildingActionSave(true, 20.0f, 3.5f);
    college.skipPrice = 7;
    graph.Set("college").Set("College", college);
    // A default record of the type used just above, so one class appears twice with different
    // contents and under different component keys.
    graph.Set("warriorCollege").Set("CollegeForWarriors", SchoolSave{});

    ToiletSave toilet;
    // The building part of this record keeps its defaults; only the action is filled in.
    toilet.suspending = BuildingActionSave(true, 5.0f, 1.0f);
    graph.Set("toilet").Set("Toilet", toilet);

    TrainingFieldSave training;
    training.building = Building(BuildState::InProgress, 2, 100.0f, 50.0f);
    training.upgrading = BuildingActionSave(true, 40.0f, 39.5f);
    training.skipPriceForUpgrading = 15;
    graph.Set("training").Set("TrainingPlace", training);

    SavedEntity& offers = graph.Set("offers");
    // Filled offers alternate with default ones, which puts five records of one class side by side
    // in a single entity.
    offers.Set("Offer_SuperSkin", Offer(true, false, 100.5f, -1.0f, 2));
    offers.Set("Offer_SpeedBoostHero", OfferSave{});
    offers.Set("Offer_AutoHarvest", Offer(false, true, 0.0f, 0.0f, -1));
    offers.Set("Offer_SpeedBoostHarvesters", OfferSave{});
    // The two timers sit far apart in magnitude, one tiny and one close to the largest finite
    // float, so a detour through rounded text would be noticed.
    offers.Set("Offer_DoubleHarvestedResouces", Offer(true, true, 1e-7f, 3.4e38f, 4));

    PlayerSave hero;
    hero.position = SerializableVector(12.25f, -3.5f, 0.001f);
    hero.hasFood = true;
    hero.retreratPosition = SerializableVector(-1.0f, 2.0f, 3.0f);
    hero.isInEnemyArea = true;
    hero.faceDirection = -1;
    hero.skinName = "рыцарь-герой";
    graph.Set("hero").Set("Player", hero);

    graph.Set("serials").Set("SerialNumbersHolder", SerialNumbersSave{2, 3, 4, 5, 6, 7, 8});
    graph.Set("shop").Set("ShopController", ShopSave{true, false, true});
    graph.Set("ui").Set("UIController", UIControllerSave{true, false, true, false, true, false});
    graph.Set("skins").Set("WarriorsSkinNameHolder", WarriorsSkinNamesSave{std::nullopt, "лучник"});
    graph.Set("battle").Set("Vastholm.Battle.BattleController", BattlesSave(3, 2));

    AllUnitsSave many;
    many.squadQuantity = 3;
    // A fresh AllUnitsSave already holds one unit, so without this the list would have ten entries
    // instead of nine.
    many.units.clear();
    for (int i = 0; i < 9; ++i) many.units.push_back(Unit(i));
    graph.Set("units").Set("AllUnitsSaveHolder", many);
    // Left at its defaults on purpose: the unit that the record starts with makes this the list of
    // one.
    graph.Set("unitsOne").Set("AllUnitsSaveHolder", AllUnitsSave{});
    AllUnitsSave none;
    none.units.clear();
    graph.Set("unitsNone").Set("AllUnitsSaveHolder", none);

    // This value and the next two are stored bare, without a record class round them. Their C++
    // types choose the kind that is saved, hence the float literal and the explicit std::int32_t.
    graph.Set("spawner").Set("UnitSpawner", 12.5f);
    graph.Set("tutorial").Set("Vastholm.Tutorial.TutorialController", std::int32_t{3});
    graph.Set("offline").Set("OfflineTimeAccomplisher",
                             Engine::Nrbf::DateTime{639000000000000000LL, Engine::Nrbf::DateTimeKind::Local});

    SavedEntity& village = graph.Set("деревня");
    village.Set("Apartment", BuildingSave{});
    village.Set("Mine", BuildingSave(BuildState::NotBuilt));
    // Set alone creates the entity, which then stays in the graph with no components.
    graph.Set("empty");
    return graph;
}

}  // namespace Testing
