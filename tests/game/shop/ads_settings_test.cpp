/*
 * Checks how ad settings are read from JSON text and from a file, with the shipped data file as
 * one of the inputs. A value that cannot be used leaves its default in place and logs a line, and
 * a log capture set up before the call shows whether that line came.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shop/ads_settings.h"
#include "tests/support/log_capture.h"

namespace {

TEST(AdsSettings, TheShippedFileKeepsVideosOn) {
    const AdsSettings settings = LoadAdsSettings("data/ads_settings.json");
    EXPECT_FALSE(settings.skipAd);
    EXPECT_FALSE(settings.releaseAdUnitId.empty());
    EXPECT_FALSE(settings.testAdUnitId.empty());
    EXPECT_NE(settings.releaseAdUnitId, settings.testAdUnitId);
}

TEST(AdsSettings, WhatCannotBeReadKeepsItsDefaultWithALogLine) {
    struct Case {
        const char* json;
        bool skipAd;
        bool useTestAdId;
        const char* release;
        bool logged;
    };
    // Declared before the table and kept alive through the loop, because the rows hold c_str()
    // pointers into its strings.
    const AdsSettings defaults;
    const Case cases[] = {
        {R"({"skipAd": true, "useTestAdId": true, "releaseAdUnitId": "r1"})", true, true, "r1", false},
        {R"({"skipAd": "yes"})", false, false, defaults.releaseAdUnitId.c_str(), true},
        {R"({"releaseAdUnitId": 12})", false, false, defaults.releaseAdUnitId.c_str(), true},
        {R"([1, 2])", false, false, defaults.releaseAdUnitId.c_str(), true},
        {"not json", false, false, defaults.releaseAdUnitId.c_str(), true},
        {"{}", false, false, defaults.releaseAdUnitId.c_str(), false},
    };
    for (const Case& c : cases) {
        // A fresh capture per row keeps one row's lines out of the next; the last row, an empty
        // object, must stay silent because absent keys are no error.
        Testing::LogCapture log;
        const AdsSettings settings = ParseAdsSettings(c.json, "test");
        EXPECT_EQ(settings.skipAd, c.skipAd) << c.json;
        EXPECT_EQ(settings.useTestAdId, c.useTestAdId) << c.json;
        EXPECT_EQ(settings.releaseAdUnitId, c.release) << c.json;
        EXPECT_EQ(!log.lines.empty(), c.logged) << c.json;
    }
}

TEST(AdsSettings, AMissingFileGivesTheDefaults) {
    Testing::LogCapture log;
    const AdsSettings settings = LoadAdsSettings("no/such/ads_settings.json");
    EXPECT_FALSE(settings.skipAd);
    EXPECT_TRUE(log.Contains("Ads settings not found"));
}

}  // namespace
