/*
 * Builds the default economy and finds records by id. MakeDefaultBalanceRecords fills one set in
 * place, using helpers that grow whole per-level tables from a few starting figures. The warriors
 * are filled before the enemies, since each enemy is handed a warrior as its source. The Find
 * methods scan a vector from the front and return the first match or null; the pointer goes into
 * that vector and is good until the vector grows or is replaced.
 */
#include "game/startup/balance_records.h"

namespace {

// Prices grow by half a step per level; the numbers are modest so that a first session can
// afford the first levels.
std::vector<ResourcesAmount> PriceTable(int levels, int gold, int wood, int rocks) {
    // Entry 0 is free and makes an entry's index equal to its level, so the table has levels + 1
    // entries.
    std::vector<ResourcesAmount> table{ResourcesAmount{}};
    for (int level = 1; level <= levels; ++level) {
        // The factors are 1, 3, 6, 10, 15 and so on. The castle, with 100 gold, costs 100 for
        // level 1, 300 for level 2 and 1500 for level 5. The division is exact, as one of two
        // neighbouring numbers is even.
        const int factor = level * (level + 1) / 2;
        table.push_back({gold * factor, wood * factor, rocks * factor, 0});
    }
    return table;
}

std::vector<float> DurationTable(int levels, float first) {
    std::vector<float> table{0.0f};
    // Durations grow with the square of the level: a first value of 30 gives 30, 120, 270, 480 and
    // 750.
    for (int level = 1; level <= levels; ++level) table.push_back(first * static_cast<float>(level * level));
    return table;
}

BuildingProgression Building(const std::string& id, int levels, int gold, int wood, int rocks, float firstDuration) {
    BuildingProgression building;
    // The id has to be in place before SetCosts, which compares it to tell the castle from other
    // buildings when it fills the castle levels.
    building.id = id;
    // Runs from 0 to levels inclusive, matching the other tables: the campfire with one level gets
    // build_campfire_0 and build_campfire_1.
    for (int level = 0; level <= levels; ++level) building.sprites.push_back(id + "_" + std::to_string(level));
    building.SetCosts(PriceTable(levels, gold, wood, rocks));
    building.SetDurations(DurationTable(levels, firstDuration));
    return building;
}

UnitProgression Unit(const std::string& id, int gold, float firstDuration) {
    UnitProgression unit;
    unit.id = id;
    // Gold is multiplied by the serial, so level 1 of the builder costs 20, 40 and 60 for serials
    // 1, 2 and 3.
    for (int serial = 1; serial <= 3; ++serial) unit.SetCosts(PriceTable(6, gold * serial, 0, 0), serial);
    unit.upgradeDurationsFor1Unit = DurationTable(6, firstDuration);
    // The second unit takes one and a half times as long as the first and later ones twice: 10, 15
    // and 20 for level 1 of the builder.
    unit.upgradeDurationsFor2Unit = DurationTable(6, firstDuration * 1.5f);
    unit.upgradeDurationsForNextUnits = DurationTable(6, firstDuration * 2.0f);
    return unit;
}

void Enemy(EnemyStats& enemy, const char* name, EnemyRole role, const BattleActorStats& source, float hp, float dmg) {
    enemy.name = name;
    enemy.role = role;
    // A bare pointer, so the source must outlive the enemy and keep its address. It is set before
    // SetStats, which is given no source of its own.
    enemy.source = &source;
    enemy.SetStats(hp, dmg);
}

RoundData Round(int level, int melee, int shooters, int magic, int bosses, int gold) {
    // Wood is half the gold and rocks a quarter, rounded down: 50 gold brings 25 wood and 12
    // rocks. Both coefficients stay at 1.
    return RoundData{level, melee, shooters, magic, bosses, 1.0f, 1.0f, ResourcesAmount{gold, gold / 2, gold / 4, 0}};
}

}  // namespace

BuildingProgression* BalanceRecords::FindBuilding(const std::string& id) {
    for (BuildingProgression& building : buildings) {
        if (building.id == id) return &building;
    }
    return nullptr;
}

UnitProgression* BalanceRecords::FindUnit(const std::string& id) {
    for (UnitProgression& unit : units) {
        if (unit.id == id) return &unit;
    }
    return nullptr;
}

OfferParams* BalanceRecords::FindOffer(const std::string& id) {
    for (OfferParams& offer : offers) {
        if (offer.ID == id) return &offer;
    }
    return nullptr;
}

std::unique_ptr<BalanceRecords> MakeDefaultBalanceRecords() {
    // The set stays at one heap address for its whole life, so the enemies' source pointers
    // survive when the unique_ptr is moved.
    auto records = std::make_unique<BalanceRecords>();
    records->buildings = {
        Building("build_castle", 5, 100, 80, 60, 30.0f),      Building("build_house1", 5, 40, 60, 20, 20.0f),
        Building("build_house2", 5, 40, 60, 20, 20.0f),       Building("build_barracks", 5, 60, 60, 40, 25.0f),
        Building("build_storage", 5, 50, 40, 40, 20.0f),      Building("build_kitchen", 4, 30, 40, 10, 15.0f),
        Building("build_school", 4, 40, 30, 20, 20.0f),       Building("build_warriorSchool", 4, 60, 40, 40, 25.0f),
        Building("build_trainingPlace", 4, 60, 40, 40, 25.0f), Building("build_toilet", 3, 20, 30, 10, 10.0f),
        Building("build_hospital", 4, 50, 40, 30, 20.0f),     Building("build_mine", 4, 60, 40, 60, 25.0f),
        Building("build_campfire", 1, 0, 10, 0, 5.0f),
    };
    records->units = {
        Unit("char_builder", 20, 10.0f), Unit("char_miner", 25, 12.0f),  Unit("char_logger", 15, 8.0f),
        Unit("char_stonemason", 15, 8.0f), Unit("char_knight", 30, 15.0f), Unit("char_archer", 30, 15.0f),
        Unit("char_wizard", 40, 20.0f),
    };
    // Entry 0 is free, entry 1 costs 10 gold and entry 20 costs 210 * 10 = 2100; larger settler
    // counts are clamped to that last entry.
    records->cook.SetData(PriceTable(20, 10, 0, 0));
    records->limits.SetData(3, 2, 2, 2);
    records->logger.SetStats(5);
    records->logger.SetDuration(2.0f);
    records->mason.SetStats(4);
    records->mason.SetDuration(2.5f);
    records->miner.SetStats(3);
    records->miner.SetDuration(3.0f);

    records->knight.name = "knight";
    records->knight.attackRange = 1.2f;
    records->knight.attackCooldown = 1.0f;
    records->knight.SetStats(100.0f, 10.0f, 10.0f, 1.0f);
    records->archer.name = "archer";
    records->archer.attackRange = 6.0f;
    records->archer.attackCooldown = 1.2f;
    records->archer.SetStats(70.0f, 7.0f, 12.0f, 1.2f);
    records->wizard.name = "wizard";
    records->wizard.attackRange = 5.0f;
    records->wizard.attackCooldown = 1.5f;
    records->wizard.SetStats(60.0f, 6.0f, 15.0f, 1.5f);
    Enemy(records->melee, "melee", EnemyRole::Melee, records->knight, 0.8f, 0.8f);
    Enemy(records->shooter, "shooter", EnemyRole::Shooter, records->archer, 0.8f, 0.8f);
    Enemy(records->magic, "magic", EnemyRole::Magic, records->wizard, 0.8f, 0.8f);
    // The boss shares the knight with the melee enemy as its source and differs in the two
    // figures, 3.0 and 1.5 against 0.8 and 0.8.
    Enemy(records->boss, "boss", EnemyRole::Boss, records->knight, 3.0f, 1.5f);
    // Enemy() takes no range, so the ranges are set one by one here.
    records->melee.attackRange = 1.2f;
    records->shooter.attackRange = 6.0f;
    records->magic.attackRange = 5.0f;
    records->boss.attackRange = 1.5f;

    // The arguments are level, melee, shooters, magic, bosses and gold: the last round of the
    // second battle has two melee, one shooter and one boss at level 3, for 250 gold.
    records->battles.battles = {
        BattleData{{Round(1, 2, 0, 0, 0, 50), Round(1, 3, 0, 0, 0, 80)}},
        BattleData{{Round(2, 2, 1, 0, 0, 120), Round(2, 3, 1, 0, 0, 150), Round(3, 2, 1, 0, 1, 250)}},
        BattleData{{Round(3, 3, 2, 1, 0, 300), Round(4, 3, 2, 1, 1, 500)}},
    };
    // The values are positional and several neighbours are floats, so a changed order in
    // OfferParams would still compile.
    records->offers = {
        // Each offer's slot tint: violet for the skin, sky blue for the hero's speed, green for the
        // harvest that runs by itself, orange for the workers' haste, red for the double loads.
        OfferParams{"offer_superSkin", false, 300.0f, 0.0f, 8.0f, {0.69f, 0.49f, 0.78f, 1.0f}, "icon_superSkin"},
        OfferParams{"offer_speedHero", false, 300.0f, 0.0f, 8.0f, {0.42f, 0.71f, 0.91f, 1.0f}, "icon_speedHero"},
        OfferParams{"offer_autoharvest", false, 600.0f, 0.0f, 1.0f, {0.47f, 0.78f, 0.40f, 1.0f}, "icon_autoharvest"},
        OfferParams{"offer_speedHarvesters", false, 300.0f, 0.0f, 4.0f, {0.93f, 0.62f, 0.27f, 1.0f},
                    "icon_speedHarvesters"},
        OfferParams{"offer_doubleAmount", true, 0.0f, 900.0f, 2.0f, {0.90f, 0.40f, 0.36f, 1.0f}, "icon_doubleAmount"},
    };
    records->slot = SlotParams{1, 60.0f, 120.0f};
    return records;
}
