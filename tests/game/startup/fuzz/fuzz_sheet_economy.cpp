// libFuzzer target: every economy parser takes a page of any bytes, wired to a full set of
// records and settings: values or log lines, never a crash, and every parser finishes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/startup/balance_records.h"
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

namespace {

// Swallows the messages that malformed pages produce in bulk, so the time goes into parsing.
class SilentSink : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view, std::string_view) override {}
};

// Collects the addresses of the elements, not copies, so the parsers write into the records
// themselves. The pointers hold only as long as the vector does not reallocate, so nothing may be
// added to it afterwards.
template <class Record>
std::vector<Record*> All(std::vector<Record>& records) {
    std::vector<Record*> all;
    for (Record& record : records) all.push_back(&record);
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentSink sink;
    Engine::Log::SetSink(&sink);
    const std::string page(reinterpret_cast<const char*>(data), size);
    // The records and the settings are made anew per input, so no state carries over between runs.
    // Both come before the scene, which is therefore destroyed first, while the targets its
    // parsers point to still exist.
    const std::unique_ptr<BalanceRecords> records = MakeDefaultBalanceRecords();
    EconomySettings settings;
    Engine::Scene scene;
    std::vector<GoogleSheetParserBase*> parsers;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& object = s.CreateObject("Economy");
        auto& buildPrices = object.AddComponent<Parser_BuildPrices>();
        // The three building parsers share one set of buildings, so each also meets whatever the
        // ones before it wrote there.
        buildPrices.allBuildings = All(records->buildings);
        auto& buildingDurations = object.AddComponent<Parser_BuildingDurations>();
        buildingDurations.allBuildings = All(records->buildings);
        auto& castleLevels = object.AddComponent<Parser_CastleUnlockLevels>();
        castleLevels.allBuildings = All(records->buildings);
        auto& unitPrices = object.AddComponent<Parser_EducationAndUpgradePrices>();
        unitPrices.allRoles = All(records->units);
        auto& teaching = object.AddComponent<Parser_EducationDurations>();
        // Prices, teaching and upgrades all work on the same units. Teaching can replace a
        // duration table with a shorter one, and the upgrade parser then has to cope with that
        // length.
        teaching.allRoles = All(records->units);
        auto& upgrades = object.AddComponent<Parser_UpgradeDurations>();
        upgrades.allRoles = All(records->units);
        auto& cook = object.AddComponent<Parser_CookPrices>();
        cook.dataHolder = &records->cook;
        auto& work = object.AddComponent<Parser_WorkDurations>();
        work.kitchen = &settings.kitchen;
        // These targets live in the local settings, not in the records, so the parser gets their
        // addresses directly.
        work.toilets = {&settings.toilet};
        work.allWorkers = {&records->logger, &records->mason, &records->miner};
        auto& workers = object.AddComponent<Parser_WorkersStats>();
        workers.loggerStats = &records->logger;
        workers.masonStats = &records->mason;
        workers.minerStats = &records->miner;
        auto& storage = object.AddComponent<Parser_StorageCapacity>();
        storage.storage = &settings.storage;
        auto& limits = object.AddComponent<Parser_QuantityLimitations>();
        limits.dataHolder = &records->limits;
        auto& coins = object.AddComponent<Parser_CoinsInShop>();
        // Coins and gems fill different parts of one shop object, so both parsers receive the same
        // address.
        coins.shop = &settings.shop;
        auto& gems = object.AddComponent<Parser_GemsInShop>();
        gems.shop = &settings.shop;
        auto& offers = object.AddComponent<Parser_OfferParams>();
        // Iterates by reference, since the address of a loop copy would be dangling after each
        // turn.
        for (OfferParams& offer : records->offers) offers.allOffers.push_back(&offer);
        auto& slots = object.AddComponent<Parser_SlotParams>();
        slots.dataHolder = &records->slot;
        // The order here is the order of the run below. Keeping teaching before upgrades lets the
        // upgrade parser see tables that an arbitrary page has already altered.
        parsers = {&buildPrices, &buildingDurations, &castleLevels, &unitPrices, &teaching, &upgrades, &cook,
                   &work,        &workers,           &storage,      &limits,     &coins,    &gems,     &offers, &slots};
    });
    for (GoogleSheetParserBase* parser : parsers) {
        // The page is handed over and processed at once, without a download or a scene step.
        parser->ReceiveRawData(page);
        parser->ProcessPage();
        // A parser that does not finish would leave a start waiting for it, so this counts as a
        // failure just like a crash.
        if (!parser->IsDone()) __builtin_trap();
    }
    // libFuzzer expects 0 from a target that has accepted its input.
    return 0;
}
