// The pages of meals, work, carrying, storage, population, the shop, the offers and the slots.
#include <gtest/gtest.h>

#include "game/startup/parser_coins_in_shop.h"
#include "game/startup/parser_cook_prices.h"
#include "game/startup/parser_gems_in_shop.h"
#include "game/startup/parser_offer_params.h"
#include "game/startup/parser_quantity_limitations.h"
#include "game/startup/parser_slot_params.h"
#include "game/startup/parser_storage_capacity.h"
#include "game/startup/parser_work_durations.h"
#include "game/startup/parser_workers_stats.h"
#include "tests/game/startup/economy_page_fixture.h"

namespace {

using Testing::EconomyPage;
using Costs = std::vector<ResourcesAmount>;

// Feeds one or more short texts to each of nine parsers and checks the numbers that reach the
// balance records or the economy settings. Each test first points the parser at the struct or list
// it fills, then calls Feed, and then reads the same objects back. The pages differ in whether a
// header is expected, whether rows stand alone or in blocks of three, and whether the first table
// entry is a placeholder. Negative numbers are expected to become 0 with a log message giving row
// and column, both counted from 0.
struct CookCase {
    const char* name;
    const char* page;
    Costs costs;
};

// Each meal takes its gold, wood and rocks from column 2 of three rows, and meal n is stored at
// index n behind a zero entry. The blank rows at the end are enough for another block of three and
// still must not add a meal. A header alone leaves just the zero entry.
TEST(CookPrices, EveryThreeRowsAfterTheHeaderAreOneMeal) {
    const CookCase cases[] = {
        {"two meals", "meal,resource,price\n1,gold,5\n,wood,0\n,rocks,0\n2,gold,12\n,wood,3\n,rocks,1", 
         {{0, 0, 0, 0}, {5, 0, 0, 0}, {12, 3, 1, 0}}},
        {"a trailing line feed", "h\n1,gold,5\n,wood,1\n,rocks,2\n", {{0, 0, 0, 0}, {5, 1, 2, 0}}},
        {"blank rows at the end", "h\n1,gold,5\n,wood,1\n,rocks,2\n\n\n\n\n", {{0, 0, 0, 0}, {5, 1, 2, 0}}},
        {"carriage returns", "h\r\n1,gold,5\r\n,wood,1\r\n,rocks,2\r\n", {{0, 0, 0, 0}, {5, 1, 2, 0}}},
        {"a header alone", "h\n", {{0, 0, 0, 0}}},
    };
    for (const CookCase& c : cases) {
        // A new page per case, so neither costs nor log lines carry over from the case before.
        EconomyPage<Parser_CookPrices> page{"Parser_CookPrices"};
        page.parser->dataHolder = &page.records->cook;
        ASSERT_TRUE(page.Feed(c.page)) << c.name;
        EXPECT_EQ(page.records->cook.costs, c.costs) << c.name;
        // The second table must keep the same length as costs, zero entry included.
        EXPECT_EQ(page.records->cook.skipPrices.size(), c.costs.size()) << c.name;
        EXPECT_TRUE(page.log.lines.empty()) << c.name << ": " << page.log.lines[0].text;
    }
}

// The refused gold does not drop the meal: wood 1 and rocks 2 are kept beside a gold of 0.
TEST(CookPrices, ANegativePriceIsRefused) {
    EconomyPage<Parser_CookPrices> page{"Parser_CookPrices"};
    page.parser->dataHolder = &page.records->cook;
    ASSERT_TRUE(page.Feed("h\n1,gold,-5\n,wood,1\n,rocks,2\n"));
    EXPECT_EQ(page.records->cook.costs, (Costs{{0, 0, 0, 0}, {0, 1, 2, 0}}));
    EXPECT_TRUE(page.log.Contains("Negative value refused on the Parser_CookPrices, row 1, column 2"));
}

TEST(WorkDurations, CookingHarvestingAndTheToiletTakeColumnOne) {
    EconomyPage<Parser_WorkDurations> page{"Parser_WorkDurations"};
    // A second toilet outside the settings shows that the single toilet row is written to each one
    // in the list, not just the first.
    ToiletSettings second;
    page.parser->kitchen = &page.settings.kitchen;
    page.parser->toilets = {&page.settings.toilet, &second};
    page.parser->allWorkers = {&page.records->logger, &page.records->mason, &page.records->miner};
    ASSERT_TRUE(page.Feed("work,duration\ncook,0h 0m 25s\nharvest,0h 0m 3s\r\ntoilet,0h 1m 5s\n"));
    EXPECT_EQ(page.settings.kitchen.cookDuration, 25.0f);
    // One harvest row serves the logger, the mason and the miner alike. Its last cell ends in a
    // carriage return and must still read as 3 seconds.
    for (const WorkerStats* worker : page.parser->allWorkers) EXPECT_EQ(worker->harvestDuration, 3.0f);
    EXPECT_EQ(page.settings.toilet.suspendingDuration, 65.0f);
    EXPECT_EQ(second.suspendingDuration, 65.0f);
    EXPECT_TRUE(page.log.lines.empty()) << page.log.lines[0].text;
}

// The page gives one number per worker and the parser fills the higher levels from it. The
// expected values fit a rise of half the base per level: 6 + 3 = 9 at level 2, and 4 + 2 + 2 = 8
// at level 3. The miner's -3 is refused, so level 1 is 0.
TEST(WorkersStats, RowsOneToThreeAreTheLoggerTheMasonAndTheMiner) {
    EconomyPage<Parser_WorkersStats> page{"Parser_WorkersStats"};
    page.parser->loggerStats = &page.records->logger;
    page.parser->masonStats = &page.records->mason;
    page.parser->minerStats = &page.records->miner;
    ASSERT_TRUE(page.Feed("worker,carry\nchar_logger,6\nchar_stonemason,4\r\nchar_miner,-3\n"));
    EXPECT_EQ(page.records->logger.maxResourceCarry[1], 6);
    EXPECT_EQ(page.records->logger.maxResourceCarry[2], 9);
    EXPECT_EQ(page.records->mason.maxResourceCarry[3], 8);
    EXPECT_EQ(page.records->miner.maxResourceCarry[1], 0);
    EXPECT_TRUE(page.log.Contains("Negative value refused on the Parser_WorkersStats, row 3, column 1"));
}

// Unlike the cost tables, this one has no placeholder: the first block is level 0 and sits at
// index 0. The blank rows after the third block must not become a fourth level.
TEST(StorageCapacity, EachBlockAfterTheHeaderIsAStorageLevelFromZero) {
    EconomyPage<Parser_StorageCapacity> page{"Parser_StorageCapacity"};
    page.parser->storage = &page.settings.storage;
    ASSERT_TRUE(page.Feed("level,resource,limit\n"
                          "0,gold,300\n,wood,200\n,rocks,100\n"
                          "1,gold,800\n,wood,600\n,rocks,300\n"
                          "2,gold,2000\n,wood,1500\n,rocks,-800\n\n\n\n\n"));
    EXPECT_EQ(page.settings.storage.limits, (Costs{{300, 200, 100, 0}, {800, 600, 300, 0}, {2000, 1500, 0, 0}}));
    // The header is row 0 and each level takes three rows, so the rocks of level 2 are row 3 * 3 =
    // 9.
    EXPECT_TRUE(page.log.Contains("Negative value refused on the Parser_StorageCapacity, row 9, column 2"));
}

// The second build_house row overwrites the first, so 4 and 3 win over 3 and 2. The unknown key
// between them is logged and listed but does not stop the reading, and neither the header nor the
// blank row counts as a problem.
TEST(QuantityLimitations, TheHouseAndBarrackRowsGiveTheLimitsAndTheLastRowCounts) {
    EconomyPage<Parser_QuantityLimitations> page{"Parser_QuantityLimitations"};
    page.parser->dataHolder = &page.records->limits;
    ASSERT_TRUE(page.Feed("building,first,per level\nbuild_house,3,2\nbuild_tower,1,1\nbuild_house,4,3\r\n\n"));
    const QuantityLimitations& limits = page.records->limits;
    EXPECT_EQ(limits.initialSettlersCount, 4);
    EXPECT_EQ(limits.settlersPerApartmentLevel, 3);
    // No barracks row: the warriors' pair is 0.
    EXPECT_EQ(limits.initialWarriorsCount, 0);
    EXPECT_EQ(limits.warriorsPerBarrackLevel, 0);
    EXPECT_TRUE(page.log.Contains("build_tower"));
    ASSERT_EQ(page.parser->Problems().size(), 1u);
    EXPECT_EQ(page.parser->Problems()[0].row, 2);
}

// Rows are told apart by key here, so a page without a header loses nothing: row 0 is read like
// the others. The refused -2 becomes 0 and leaves the 2 beside it alone.
TEST(QuantityLimitations, AKeyedFirstRowCountsAndNegativeCountsAreRefused) {
    EconomyPage<Parser_QuantityLimitations> page{"Parser_QuantityLimitations"};
    page.parser->dataHolder = &page.records->limits;
    ASSERT_TRUE(page.Feed("build_barracks,2,-2\n"));
    EXPECT_EQ(page.records->limits.initialWarriorsCount, 2);
    EXPECT_EQ(page.records->limits.warriorsPerBarrackLevel, 0);
    EXPECT_TRUE(page.log.Contains("Negative value refused"));
}

// The gold page has a header and two numbers per pack, while the gem page starts with data at row
// 0. That is why the medium gem pack is reported as row 1.
TEST(ShopPages, GoldPacksTakeMultipliersAndPricesAndGemPacksHaveNoHeader) {
    EconomyPage<Parser_CoinsInShop> coins{"Parser_CoinsInShop"};
    coins.parser->shop = &coins.settings.shop;
    ASSERT_TRUE(coins.Feed("pack,multiplier,price\nsmall,2,11\nmedium,4,26\nbig,9,61\r\n"));
    const ShopSettings& shop = coins.settings.shop;
    // Comparing the three packs as one vector shows all of them in a failure, which makes swapped
    // rows easy to spot.
    EXPECT_EQ((std::vector<int>{shop.smallPackCoinsCoef, shop.mediumPackCoinsCoef, shop.bigPackCoinsCoef}),
              (std::vector<int>{2, 4, 9}));
    EXPECT_EQ((std::vector<int>{shop.smallPackCoinsPrice, shop.mediumPackCoinsPrice, shop.bigPackCoinsPrice}),
              (std::vector<int>{11, 26, 61}));

    EconomyPage<Parser_GemsInShop> gems{"Parser_GemsInShop"};
    gems.parser->shop = &gems.settings.shop;
    ASSERT_TRUE(gems.Feed("small,40\nmedium,-1\nbig,400\n"));
    const ShopSettings& packs = gems.settings.shop;
    // The refused medium count becomes 0 and the big pack below it is still read.
    EXPECT_EQ((std::vector<int>{packs.smallPackGemsCount, packs.mediumPackGemsCount, packs.bigPackGemsCount}),
              (std::vector<int>{40, 0, 400}));
    EXPECT_TRUE(gems.log.Contains("Negative value refused on the Parser_GemsInShop, row 1, column 1"));
}

TEST(OfferParams, ADashKeepsTheOffersValueAndOtherCellsSetIt) {
    EconomyPage<Parser_OfferParams> page{"Parser_OfferParams"};
    // The loop variable is a reference so that the parser gets the addresses of the stored offers,
    // where FindOffer looks for them later.
    for (OfferParams& offer : page.records->offers) page.parser->allOffers.push_back(&offer);
    // Copied before Feed, as a reference would show the values after parsing and the checks on the
    // dashes could not fail.
    const OfferParams before = *page.records->FindOffer("offer_autoharvest");
    // A dash leaves that one field as it was, even when a carriage return follows it, and is not
    // listed as a problem. Times become seconds: 5 minutes are 300 and 15 minutes are 900. The
    // last row has readable cells but an unknown id, so it is the single problem, at row 4.
    ASSERT_TRUE(page.Feed("offer,duration,expire,speed\n"
                          "offer_autoharvest,-,-,-\r\n"
                          "offer_speedHero,0h 5m 0s,-,3\n"
                          "offer_doubleAmount,-,0h 15m 0s,-\r\n"
                          "offer_dragon,0h 1m 0s,-,2\n"));
    const OfferParams& autoharvest = *page.records->FindOffer("offer_autoharvest");
    EXPECT_EQ(autoharvest.duration, before.duration);
    EXPECT_EQ(autoharvest.expireTime, before.expireTime);
    EXPECT_EQ(autoharvest.speed, before.speed);
    EXPECT_EQ(page.records->FindOffer("offer_speedHero")->duration, 300.0f);
    EXPECT_EQ(page.records->FindOffer("offer_speedHero")->speed, 3.0f);
    EXPECT_EQ(page.records->FindOffer("offer_doubleAmount")->expireTime, 900.0f);
    EXPECT_TRUE(page.log.Contains("offer_dragon"));
    ASSERT_EQ(page.parser->Problems().size(), 1u);
    EXPECT_EQ(page.parser->Problems()[0].row, 4);
}

// The header and the data row both begin with "slots", so the key cannot tell them apart and the
// values are taken from row 1. Column 1 is a plain number, while the next two are times: 0h 1m 30s
// gives 90 seconds and 0h 3m 0s gives 180.
TEST(SlotParams, RowOneHoldsTheStartTheTimeInASlotAndTheCooldown) {
    EconomyPage<Parser_SlotParams> page{"Parser_SlotParams"};
    page.parser->dataHolder = &page.records->slot;
    ASSERT_TRUE(page.Feed("slots,start,show,cooldown\nslots,2,0h 1m 30s,0h 3m 0s\r\n"));
    EXPECT_EQ(page.records->slot.startAfterFight, 2);
    EXPECT_EQ(page.records->slot.showInSlotDuration, 90.0f);
    EXPECT_EQ(page.records->slot.cooldown, 180.0f);
    EXPECT_TRUE(page.log.lines.empty()) << page.log.lines[0].text;
}

}  // namespace
