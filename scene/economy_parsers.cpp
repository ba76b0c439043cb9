/*
 * Registers, under each parser's name, a factory that adds that parser to a holder object and
 * points it at the balance data it fills. The data lives in two assets on the systems object: the
 * balance records and the economy settings. Parsers receive plain pointers into those assets
 * rather than copies, so what they write lands in the shared data. The assets must therefore be in
 * place before a factory runs, and must outlive the parsers' use of them.
 */
#include "engine/core/object.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/economy_settings.h"
#include "game/startup/parser_build_prices.h"
#include "game/startup/parser_building_durations.h"
#include "game/startup/parser_castle_unlock_levels.h"
#include "game/startup/parser_coins_in_shop.h"
#include "game/startup/parser_cook_prices.h"
#include "game/startup/parser_education_and_upgrade_prices.h"
#include "game/startup/parser_education_durations.h"
#include "game/startup/parser_gems_in_shop.h"
#include "game/startup/parser_offer_params.h"
#include "game/startup/parser_quantity_limitations.h"
#include "game/startup/parser_slot_params.h"
#include "game/startup/parser_storage_capacity.h"
#include "game/startup/parser_upgrade_durations.h"
#include "game/startup/parser_work_durations.h"
#include "game/startup/parser_workers_stats.h"
#include "scene/sheet_parsers.h"

using Engine::Object;

namespace {

// The asset is used without a check: the systems object must already carry a BalanceRecordsAsset
// when a factory runs. Settings needs an EconomySettingsAsset in the same way.
BalanceRecords& Records(Object& systems) { return systems.GetComponent<BalanceRecordsAsset>()->Records(); }
EconomySettings& Settings(Object& systems) { return systems.GetComponent<EconomySettingsAsset>()->settings; }

// The loop goes by reference so that the addresses are those of the stored records, not of copies.
// The list is a snapshot: buildings added to the records later are not in it, and the records must
// not move while a parser holds it.
std::vector<BuildingProgression*> AllBuildings(Object& systems) {
    std::vector<BuildingProgression*> all;
    for (BuildingProgression& building : Records(systems).buildings) all.push_back(&building);
    return all;
}

std::vector<UnitProgression*> AllRoles(Object& systems) {
    std::vector<UnitProgression*> all;
    for (UnitProgression& unit : Records(systems).units) all.push_back(&unit);
    return all;
}

// A parser that writes the building records.
template <class Parser>
GoogleSheetParserBase& BuildingParser(Object& holder, Object& systems) {
    auto& parser = holder.AddComponent<Parser>();
    parser.allBuildings = AllBuildings(systems);
    return parser;
}

// A parser that writes the trades' records.
template <class Parser>
GoogleSheetParserBase& RoleParser(Object& holder, Object& systems) {
    auto& parser = holder.AddComponent<Parser>();
    parser.allRoles = AllRoles(systems);
    return parser;
}

// The coin and gem parsers both get the same shop settings, so each must leave the other's part
// alone.
template <class Parser>
GoogleSheetParserBase& ShopParser(Object& holder, Object& systems) {
    auto& parser = holder.AddComponent<Parser>();
    parser.shop = &Settings(systems).shop;
    return parser;
}

}  // namespace

// Only fills the table; no parser is created until a caller invokes an entry with a holder and the
// systems object. The keys are the names callers look up, so renaming one breaks that lookup.
void AddEconomyParsers(ParserFactories& factories) {
    factories["Parser_BuildPrices"] = BuildingParser<Parser_BuildPrices>;
    factories["Parser_BuildingDurations"] = BuildingParser<Parser_BuildingDurations>;
    factories["Parser_CastleUnlockLevels"] = BuildingParser<Parser_CastleUnlockLevels>;
    factories["Parser_EducationAndUpgradePrices"] = RoleParser<Parser_EducationAndUpgradePrices>;
    factories["Parser_EducationDurations"] = RoleParser<Parser_EducationDurations>;
    factories["Parser_UpgradeDurations"] = RoleParser<Parser_UpgradeDurations>;
    // The return type is spelled out because a lambda would otherwise deduce the concrete parser
    // by value and return a copy, not the component on the holder.
    factories["Parser_CookPrices"] = [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
        auto& parser = holder.AddComponent<Parser_CookPrices>();
        parser.dataHolder = &Records(systems).cook;
        return parser;
    };
    // Draws on both assets: the kitchen and the toilet come from the settings, the three workers
    // from the balance records.
    factories["Parser_WorkDurations"] = [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
        auto& parser = holder.AddComponent<Parser_WorkDurations>();
        BalanceRecords& records = Records(systems);
        EconomySettings& settings = Settings(systems);
        parser.kitchen = &settings.kitchen;
        parser.toilets = {&settings.toilet};
        parser.allWorkers = {&records.logger, &records.mason, &records.miner};
        return parser;
    };
    // These are the same three records that Parser_WorkDurations receives as a list, so the two
    // parsers fill in shared objects.
    factories["Parser_WorkersStats"] = [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
        auto& parser = holder.AddComponent<Parser_WorkersStats>();
        BalanceRecords& records = Records(systems);
        parser.loggerStats = &records.logger;
        parser.masonStats = &records.mason;
        parser.minerStats = &records.miner;
        return parser;
    };
    factories["Parser_StorageCapacity"] = [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
        auto& parser = holder.AddComponent<Parser_StorageCapacity>();
        parser.storage = &Settings(systems).storage;
        return parser;
    };
    // Both progressions are looked up by id when the factory runs, so the building records must
    // exist by then and keep these exact ids.
    factories["Parser_QuantityLimitations"] = [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
        auto& parser = holder.AddComponent<Parser_QuantityLimitations>();
        BalanceRecords& records = Records(systems);
        parser.apartmentProgression = records.FindBuilding("build_house1");
        parser.barrackProgression = records.FindBuilding("build_barracks");
        parser.dataHolder = &records.limits;
        return parser;
    };
    factories["Parser_CoinsInShop"] = ShopParser<Parser_CoinsInShop>;
    factories["Parser_GemsInShop"] = ShopParser<Parser_GemsInShop>;
    // Takes the address of each stored offer, so the offers must stay in place after this.
    factories["Parser_OfferParams"] = [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
        auto& parser = holder.AddComponent<Parser_OfferParams>();
        for (OfferParams& offer : Records(systems).offers) parser.allOffers.push_back(&offer);
        return parser;
    };
    factories["Parser_SlotParams"] = [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
        auto& parser = holder.AddComponent<Parser_SlotParams>();
        parser.dataHolder = &Records(systems).slot;
        return parser;
    };
}
