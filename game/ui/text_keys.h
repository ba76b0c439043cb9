#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/startup/page_source.h"

struct BalanceRecords;

// Keys of the texts page that the code names; a text placed in the scene carries its key in its
// LocalizedText instead. Every key here and every key of the scene is on the texts page in both
// languages, and a test holds the page to it: a new key goes into one of these lists (or into the
// scene) and onto the page.
namespace TextKeys {

// Captions of building and unit panels.
inline constexpr std::array<std::string_view, 19> panels = {
    "button_build",     "button_upgrade",   "button_teach",      "button_levelUp",   "button_skip",
    "button_watch",     "button_hire",      "button_harvest",    "button_suspend",   "button_cook",
    "button_getFood",   "button_setFood",   "button_train",      "title_level",      "title_nextLevel",
    "title_maxLevel",   "title_inProgress", "title_selectUnit",  "title_foodIsReady",
};

inline constexpr std::array<std::string_view, 11> battle = {
    "battle_start",  "battle_round",     "battle_reward", "battle_collect", "battle_surrender",
    "battle_win",    "battle_lose",      "battle_next",   "battle_endless", "battle_noArmy",
    "battle_continue",
};

inline constexpr std::array<std::string_view, 13> shop = {
    "shop_title",      "shop_gems",        "shop_gold",        "shop_skins",  "shop_skin_hero", "shop_skin_knight",
    "shop_skin_archer", "shop_owned",      "offer_take",       "offer_endsIn", "offer_free",     "offer_lasts",
    "offer_forGood",
};

// The tutorial's task lines, in the order the tutorial reaches them.
inline constexpr std::array<std::string_view, 27> tutorial = {
    "tutorial_walk",           "tutorial_recruit",        "tutorial_goToBattle",     "tutorial_waitForEnemies",
    "tutorial_startFight",     "tutorial_collectReward",  "tutorial_nextRound",      "tutorial_buildCastle",
    "tutorial_buildKitchen",   "tutorial_hireCook",       "tutorial_orderMeal",      "tutorial_carrySoup",
    "tutorial_newSettler",     "tutorial_buildLoggerSchool", "tutorial_teachLogger", "tutorial_harvestWood",
    "tutorial_buildStorage",   "tutorial_waitForWood",    "tutorial_buildSchool",    "tutorial_trainBuilder",
    "tutorial_buildHouse",     "tutorial_secondMeal",     "tutorial_buildKnightSchool", "tutorial_teachKnight", "tutorial_nextBattle",
    "tutorial_teachBuilder",   "tutorial_done",
};

// The loading screen, the music and the resources.
inline constexpr std::array<std::string_view, 11> general = {
    "loading_title",  "loading_retrying", "loading_fallback", "loading_shipped", "loading_unavailable",
    "music_village",  "music_battle",     "resource_gold",    "resource_wood",   "resource_rocks",
    "resource_gems",
};

// The catching up on the time away and its "while you were away" panel.
inline constexpr std::array<std::string_view, 13> offline = {
    "offline_catchingUp", "offline_title",   "offline_timeAway", "offline_delivered", "offline_built",
    "offline_taught",     "offline_nothing", "offline_cap",      "offline_capped",    "offline_level",
    "offline_hours",      "offline_minutes", "offline_ok",
};

// What each sheet page holds, by its parser: "Parser_BuildPrices" → "page_BuildPrices".
inline constexpr std::array<std::string_view, 19> pages = {
    "Parser_Localization",      "Parser_BuildPrices",         "Parser_BuildingDurations",
    "Parser_CastleUnlockLevels", "Parser_EducationAndUpgradePrices", "Parser_EducationDurations",
    "Parser_UpgradeDurations",  "Parser_CookPrices",          "Parser_WorkDurations",
    "Parser_WorkersStats",      "Parser_StorageCapacity",     "Parser_QuantityLimitations",
    "Parser_CoinsInShop",       "Parser_GemsInShop",          "Parser_OfferParams",
    "Parser_SlotParams",        "Parser_AllBattlesData",      "Parser_WarriorsStats",
    "Parser_EnemyStats",
};
std::string PageName(std::string_view parserName);
// The loading screen's line for a page's notice; "{0}" stands for the page's name.
std::string_view LoadingNotice(PageNotice::Kind kind);

// A building's name, by the id of its balance record: "build_castle" → "build_castle_name".
std::string BuildingName(std::string_view progressionId);
// An offer's title and its one-line description, by the offer's ID.
std::string OfferName(std::string_view offerId);
std::string OfferDescription(std::string_view offerId);

// Every key that the code names: the lists above, every caution message, every trade's name, and
// the names of the buildings and offers of `records`.
std::vector<std::string> All(const BalanceRecords& records);

}  // namespace TextKeys
