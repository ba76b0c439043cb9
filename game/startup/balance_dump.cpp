/*
 * Turns the loaded balance into one JSON tree. DumpBalance builds the outer object with the
 * language, an entry per parser, the texts and, through the helpers in the unnamed namespace, the
 * records and optional settings. The helpers only read their arguments and return new JSON values.
 * The tree is a snapshot of what the parsers and records hold at the call, so final values need
 * the parsing to be finished first.
 */
#include "game/startup/balance_dump.h"

#include "game/startup/balance_parser.h"
#include "game/startup/balance_records.h"
#include "game/startup/economy_settings.h"
#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/localization_manager.h"

namespace {

using nlohmann::json;

json Amount(const ResourcesAmount& amount) {
    // A braced list becomes a JSON object when each element is a pair that starts with a string;
    // one element of another shape would turn the whole list into an array.
    return {{"gold", amount.gold}, {"wood", amount.wood}, {"rocks", amount.rocks}, {"gems", amount.gems}};
}

json Amounts(const std::vector<ResourcesAmount>& amounts) {
    // Starting from an explicit array makes an empty table come out as [] and not as null.
    json list = json::array();
    for (const ResourcesAmount& amount : amounts) list.push_back(Amount(amount));
    return list;
}

json Fighter(const BattleActorStats& stats) {
    return {{"name", stats.name},
            {"attackRange", stats.attackRange},
            {"attackCooldown", stats.attackCooldown},
            {"hitPoints", stats.hitPoints},
            {"damage", stats.damage}};
}

json Records(const BalanceRecords& records) {
    json out;
    // The explicit object gives {} when there are no buildings. The reference stays valid while
    // other classes are added to out, because nlohmann::json keeps its objects in a std::map.
    json& buildings = out["BuildingProgression"] = json::object();
    for (const BuildingProgression& b : records.buildings) {
        // The id is the key, so of two records with the same id the later one is what the dump
        // shows. The same holds for units and offers.
        buildings[b.id] = {{"id", b.id},
                           {"sprites", b.sprites},
                           {"costs", Amounts(b.costs)},
                           {"castleLevel", b.castleLevel},
                           {"upgradeDurations", b.upgradeDurations},
                           {"skipPrices", b.skipPrices},
                           {"skipPricesStartsWithZero", b.skipPricesStartsWithZero}};
    }
    json& units = out["UnitProgression"] = json::object();
    for (const UnitProgression& u : records.units) {
        units[u.id] = {{"id", u.id},
                       {"costsFor1Unit", Amounts(u.costsFor1Unit)},
                       {"costsFor2Unit", Amounts(u.costsFor2Unit)},
                       {"costsForNextUnits", Amounts(u.costsForNextUnits)},
                       {"upgradeDurationsFor1Unit", u.upgradeDurationsFor1Unit},
                       {"upgradeDurationsFor2Unit", u.upgradeDurationsFor2Unit},
                       {"upgradeDurationsForNextUnits", u.upgradeDurationsForNextUnits},
                       {"skipPrices", u.skipPrices}};
    }
    // A record that exists once still sits one key below its class, which keeps the nesting the
    // same as for buildings and units.
    out["CookProgression"][""] = {{"costs", Amounts(records.cook.costs)}, {"skipPrices", records.cook.skipPrices}};
    const QuantityLimitations& q = records.limits;
    out["QuantityLimitations"][""] = {{"initialSettlersCount", q.initialSettlersCount},
                                      {"initialWarriorsCount", q.initialWarriorsCount},
                                      {"settlersPerApartmentLevel", q.settlersPerApartmentLevel},
                                      {"warriorsPerBarrackLevel", q.warriorsPerBarrackLevel}};
    // The table holds pointers so that the records are read in place, and the names here become
    // the keys in the dump.
    const std::pair<const char*, const WorkerStats*> workers[] = {
        {"logger", &records.logger}, {"mason", &records.mason}, {"miner", &records.miner}};
    for (const auto& [name, stats] : workers) {
        out["WorkerStats"][name] = {{"maxResourceCarry", stats->maxResourceCarry},
                                    {"harvestDuration", stats->harvestDuration}};
    }
    const std::pair<const char*, const WarriorStats*> warriors[] = {
        {"knight", &records.knight}, {"archer", &records.archer}, {"wizard", &records.wizard}};
    // Fighter sees just the common part of the stats; a field added to WarriorStats alone must be
    // written here to show up.
    for (const auto& [name, stats] : warriors) out["WarriorStats"][name] = Fighter(*stats);
    const std::pair<const char*, const EnemyStats*> enemies[] = {
        {"melee", &records.melee}, {"shooter", &records.shooter}, {"magic", &records.magic}, {"boss", &records.boss}};
    for (const auto& [name, stats] : enemies) {
        json enemy = Fighter(*stats);
        // Both branches are wrapped in json to give the conditional one type. An enemy without a
        // source gets null instead of a name.
        enemy["source"] = stats->source != nullptr ? json(stats->source->name) : json(nullptr);
        // The role goes out as its number, so reordering EnemyRole changes the dump.
        enemy["role"] = static_cast<int>(stats->role);
        out["EnemyStats"][name] = std::move(enemy);
    }
    // Battles and rounds have no ids; their position in the arrays is what identifies them.
    json battles = json::array();
    for (const BattleData& battle : records.battles.battles) {
        json rounds = json::array();
        for (const RoundData& r : battle.rounds) {
            rounds.push_back({{"enemyLevel", r.enemyLevel},
                              {"meleeCount", r.meleeCount},
                              {"shooterCount", r.shooterCount},
                              {"magicCount", r.magicCount},
                              {"bossCount", r.bossCount},
                              {"DMGCoef", r.DMGCoef},
                              {"HPCoef", r.HPCoef},
                              {"reward", Amount(r.reward)}});
        }
        // The doubled braces make an object with the one member "rounds"; single braces would make
        // a two-element array of the name and the list.
        battles.push_back({{"rounds", std::move(rounds)}});
    }
    out["AllBattlesData"][""] = {{"battles", std::move(battles)}};
    json& offers = out["OfferParams"] = json::object();
    for (const OfferParams& o : records.offers) {
        offers[o.ID] = {{"ID", o.ID},
                        {"expireable", o.expireable},
                        {"duration", o.duration},
                        {"expireTime", o.expireTime},
                        {"speed", o.speed},
                        {"color", {{"r", o.color.r}, {"g", o.color.g}, {"b", o.color.b}, {"a", o.color.a}}},
                        {"icon", o.icon}};
    }
    out["SlotParams"][""] = {{"startAfterFight", records.slot.startAfterFight},
                             {"showInSlotDuration", records.slot.showInSlotDuration},
                             {"cooldown", records.slot.cooldown}};
    return out;
}

json Settings(const EconomySettings& settings) {
    const ShopSettings& shop = settings.shop;
    return {{"Kitchen", {{"cookDuration", settings.kitchen.cookDuration}}},
            {"Toilet", {{"suspendingDuration", settings.toilet.suspendingDuration}}},
            {"Storage", {{"limits", Amounts(settings.storage.limits)}}},
            {"ShopController",
             {{"smallPackCoinsCoef", shop.smallPackCoinsCoef},
              {"mediumPackCoinsCoef", shop.mediumPackCoinsCoef},
              {"bigPackCoinsCoef", shop.bigPackCoinsCoef},
              {"smallPackCoinsPrice", shop.smallPackCoinsPrice},
              {"mediumPackCoinsPrice", shop.mediumPackCoinsPrice},
              {"bigPackCoinsPrice", shop.bigPackCoinsPrice},
              {"smallPackGemsCount", shop.smallPackGemsCount},
              {"mediumPackGemsCount", shop.mediumPackGemsCount},
              {"bigPackGemsCount", shop.bigPackGemsCount}}}};
}

}  // namespace

nlohmann::json DumpBalance(const BalanceParser& parser, const BalanceRecords& records,
                           const EconomySettings* settings) {
    json out;
    // Language and texts come from LocalizationManager's shared state, not from the parser or the
    // records passed in.
    out["language"] = LocalizationManager::SelectedLanguage();
    json& pages = out["pages"] = json::object();
    for (const GoogleSheetParserBase* sheet : parser.parsers) {
        // A null slot in the list has no name to file it under, so it leaves no trace in the dump.
        if (sheet == nullptr) continue;
        json problems = json::array();
        for (const SheetProblem& p : sheet->Problems()) {
            problems.push_back({{"row", p.row}, {"column", p.column}, {"text", p.text}, {"message", p.message}});
        }
        // Pages are keyed by the parser's name, which therefore has to be unique among the parsers
        // for each to appear.
        pages[sheet->ParserName()] = {{"from", PageSourceName(sheet->Source())}, {"problems", std::move(problems)}};
    }
    json& texts = out["localization"] = json::object();
    for (const auto& [key, values] : LocalizationManager::Localization()) texts[key] = values;
    out["records"] = Records(records);
    if (settings != nullptr) out["settings"] = Settings(*settings);
    return out;
}
