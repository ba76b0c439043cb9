/*
 * Reads the shop and developer settings from their shipped JSON files and from inline strings,
 * checking that a field which cannot be used falls back to its default with a log line.
 */
#include <gtest/gtest.h>

#include "game/shop/store_settings.h"
#include "game/ui/developer_settings.h"
#include "tests/support/log_capture.h"

namespace {

TEST(StoreSettings, TheShippedFileNamesEveryProductAndAPrice) {
    const StoreSettings settings = LoadStoreSettings("data/store_settings.json");
    for (const StoreProduct* product : {&settings.smallGemsPack, &settings.mediumGemsPack, &settings.bigGemsPack,
                                        &settings.heroSkin, &settings.knightSkin, &settings.archerSkin}) {
        EXPECT_FALSE(product->productId.empty());
        EXPECT_FALSE(product->priceText.empty());
    }
}

TEST(StoreSettings, AFieldOfTheWrongKindKeepsItsDefaultAndIsLogged) {
    Testing::LogCapture log;
    // A default-built value is the reference, so the test holds when the default ids or prices
    // change.
    const StoreSettings defaults;
    const StoreSettings read = ParseStoreSettings(
        R"({"heroSkin": {"productId": "shop.hero", "priceText": 5}, "knightSkin": "cheap", "bigGemsPack": {"priceText": ""}})",
        "test");
    EXPECT_EQ(read.heroSkin.productId, "shop.hero");
    EXPECT_EQ(read.heroSkin.priceText, defaults.heroSkin.priceText);
    EXPECT_EQ(read.knightSkin.productId, defaults.knightSkin.productId);
    EXPECT_EQ(read.bigGemsPack.priceText, defaults.bigGemsPack.priceText) << "an empty price text is no price";
    // The three lines are the number 5 as a price text, the string where knightSkin needs an
    // object, and the empty price.
    EXPECT_EQ(log.Count("Store settings in test"), 3);
    // Parsed after the count, so whatever it logs cannot change the three above.
    EXPECT_EQ(ParseStoreSettings("not json", "test").smallGemsPack.productId, defaults.smallGemsPack.productId);
}

TEST(DeveloperSettings, TheShippedGameKeepsThePanelHidden) {
    EXPECT_FALSE(LoadDeveloperSettings("data/developer_settings.json").developerPanel);
    EXPECT_TRUE(ParseDeveloperSettings(R"({"developerPanel": true})", "test").developerPanel);
    Testing::LogCapture log;
    // "yes" in quotes is a string, not a JSON boolean, so the panel stays hidden.
    EXPECT_FALSE(ParseDeveloperSettings(R"({"developerPanel": "yes"})", "test").developerPanel);
    EXPECT_TRUE(log.Contains("is not true or false"));
}

}  // namespace
