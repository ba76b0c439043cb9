#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/startup/all_battles_data.h"
#include "game/startup/building_progression.h"
#include "game/startup/cook_progression.h"
#include "game/startup/enemy_stats.h"
#include "game/startup/offer_params.h"
#include "game/startup/quantity_limitations.h"
#include "game/startup/slot_params.h"
#include "game/startup/unit_progression.h"
#include "game/startup/warrior_stats.h"
#include "game/startup/worker_stats.h"

// Every balance record of the game, one object each, as the scene holds them. The parsers write
// into these and the rest of the game reads them. Not copyable: the enemy records point at their
// source curves inside the same set.
struct BalanceRecords {
    BalanceRecords() = default;
    BalanceRecords(const BalanceRecords&) = delete;
    BalanceRecords& operator=(const BalanceRecords&) = delete;

    std::vector<BuildingProgression> buildings;
    std::vector<UnitProgression> units;
    CookProgression cook;
    QuantityLimitations limits;
    WorkerStats logger;  // wood cutter
    WorkerStats mason;   // rock crasher
    WorkerStats miner;
    WarriorStats knight;
    WarriorStats archer;
    WarriorStats wizard;
    EnemyStats melee;
    EnemyStats shooter;
    EnemyStats magic;
    EnemyStats boss;
    AllBattlesData battles;
    std::vector<OfferParams> offers;
    SlotParams slot;

    BuildingProgression* FindBuilding(const std::string& id);
    UnitProgression* FindUnit(const std::string& id);
    OfferParams* FindOffer(const std::string& id);
};

// The records with their editor values: a small but complete economy that lets the game run
// when no page can be read (a fresh machine without network and without shipped pages).
std::unique_ptr<BalanceRecords> MakeDefaultBalanceRecords();
