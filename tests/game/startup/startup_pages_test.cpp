/*
 * Runs startup from the settings file to the balance dump, then checks how settings text is read.
 * The first test wires a loader, a localization manager, one parser and the runner into a scene,
 * steps frames until the runner reports full progress, and inspects the JSON dump. The others feed
 * settings text straight to ParseSheetSettings and look at both the result and the log, since bad
 * input is reported there and does not stop the reading.
 */
#include <gtest/gtest.h>

#include "engine/io/local_file_system.h"
#include "engine/scene/scene.h"
#include "game/startup/balance_dump.h"
#include "game/startup/balance_parser.h"
#include "game/startup/balance_records.h"
#include "game/startup/cvs_loader.h"
#include "game/startup/parser_localization.h"
#include "game/startup/sheet_settings.h"
#include "tests/support/fixed_device.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// A fresh machine: no address, nothing cached. Startup must run on the shipped pages alone.
TEST(StartupPages, AFreshMachineParsesTheShippedPagesAndDumpsThem) {
    // The path is relative, as is "data/sheets" below, so the test has to run from the folder that
    // holds data.
    const SheetSettings settings = LoadSheetSettings("data/sheet_settings.json");
    // ASSERT, because the result is dereferenced when the page ids are applied.
    ASSERT_NE(settings.Find("Parser_Localization"), nullptr);
    ASSERT_NE(settings.Find("Parser_BuildingDurations"), nullptr);
    EXPECT_FALSE(settings.Find("Parser_BuildingDurations")->sheetIdRus.empty());
    EXPECT_EQ(settings.baseAddress, "");

    // The folder, file system and device are declared before the scene, which receives pointers to
    // the latter two; destruction runs in reverse, so they outlive it.
    Testing::TempDir persistent;
    Engine::LocalFileSystem files(persistent.Path());
    Testing::FixedDevice device(Engine::SystemLanguage::German);
    Engine::Scene scene({&device, nullptr, &files, nullptr, nullptr});
    BalanceParser* runner = nullptr;
    // Everything is connected inside the load callback, before the routine starts: the parser
    // needs its page ids and its manager, the runner its loader and parsers.
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& root = s.CreateObject("Startup");
        auto& loader = root.AddComponent<CVSLoader>();
        loader.Configure({settings.baseAddress, settings.totalTimeoutSeconds, settings.retries,
                          settings.retryDelaySeconds, "data/sheets", "sheets"});
        auto& manager = root.AddComponent<LocalizationManager>();
        auto& texts = s.CreateObject("Texts").AddComponent<Parser_Localization>();
        texts.ApplyPageIds(*settings.Find("Parser_Localization"));
        texts.localization = &manager;
        runner = &root.AddComponent<BalanceParser>();
        runner->loader = &loader;
        runner->parsers = {&texts};
    });
    // Capturing starts after the scene is loaded, so the log holds only what the run and the dump
    // write.
    Testing::LogCapture log;
    runner->StartRoutine(runner->ParseGameData());
    // The step limit keeps a stuck run from hanging the test. With no address to download from,
    // the shipped page has to be parsed within three frames.
    for (int frame = 0; frame < 3 && runner->GetProgress() < 1.0f; ++frame) scene.Step(0.02f);
    ASSERT_FLOAT_EQ(runner->GetProgress(), 1.0f);

    // The only parser in this run handles texts, so the records in the dump are the built-in
    // defaults, such as the all-zero first cost of build_castle.
    const std::unique_ptr<BalanceRecords> records = MakeDefaultBalanceRecords();
    const nlohmann::json dump = DumpBalance(*runner, *records);
    // A German device ends up with language 1, and entry 1 of each text is the English one, as
    // "BUILD" below shows.
    EXPECT_EQ(dump["language"], 1);
    EXPECT_EQ(dump["pages"]["Parser_Localization"]["from"], "shipped");
    EXPECT_TRUE(dump["pages"]["Parser_Localization"]["problems"].empty());
    for (const char* key : {"button_build", "button_upgrade", "button_teach", "button_levelUp"}) {
        // The dump is const, and reading a missing key of a const JSON object with [] is
        // undefined, so presence is asserted first.
        ASSERT_TRUE(dump["localization"].contains(key)) << key;
        EXPECT_EQ(dump["localization"][key].size(), 2u);
    }
    EXPECT_EQ(dump["localization"]["button_build"][1], "BUILD");
    EXPECT_EQ(dump["records"]["BuildingProgression"]["build_castle"]["costs"][0],
              (nlohmann::json{{"gold", 0}, {"wood", 0}, {"rocks", 0}, {"gems", 0}}));
    EXPECT_EQ(dump["records"]["WorkerStats"]["logger"]["maxResourceCarry"].size(), 101u);
    EXPECT_TRUE(dump["records"]["QuantityLimitations"].contains(""));
    EXPECT_TRUE(dump["records"]["EnemyStats"].contains("boss"));
    EXPECT_FALSE(log.Contains("NO LOCALIZATION"));
}

// Text that is not JSON gives settings without parsers. In the second text the closing slash of
// the address is dropped, the numeric page id becomes the text "5", and the nameless entry is left
// out while the one after it stays.
TEST(SheetSettings, MalformedFilesAndEntriesAreLoggedNotFatal) {
    Testing::LogCapture log;
    EXPECT_TRUE(ParseSheetSettings("not json", "test").parsers.empty());
    EXPECT_TRUE(log.Contains("not a JSON object"));
    const SheetSettings settings = ParseSheetSettings(
        R"({"baseAddress": "http://h/", "parsers": [{"sheetId": "x"}, {"parser": "P", "sheetId": "s", "pageId": 5}]})",
        "test");
    EXPECT_EQ(settings.baseAddress, "http://h");
    ASSERT_EQ(settings.parsers.size(), 1u);
    EXPECT_EQ(settings.parsers[0].pageId, "5");
    EXPECT_TRUE(log.Contains("without a \"parser\" name"));
}

// Each setting that is of the wrong type or out of its range is named in the log and replaced by
// its default; the conversion to a whole number happens only after the range check.
TEST(SheetSettings, WrongTypesAndOutOfRangeNumbersFallBackToTheirDefaults) {
    // Expected values come from a default-constructed object, so changing a default needs no edit
    // here.
    const SheetSettings defaults;
    struct Case {
        const char* json;
        const char* named;
    };
    // Each case is one JSON member, put into a whole object in the loop. They cover a wrong type,
    // a fraction where a whole number is needed, and values too small or too large.
    const Case cases[] = {
        {R"("retries": 1e12)", "\"retries\""},
        {R"("retries": -3)", "\"retries\""},
        {R"("retries": 1.5)", "\"retries\""},
        {R"("retries": "two")", "\"retries\""},
        {R"("totalTimeoutSeconds": 1e30)", "\"totalTimeoutSeconds\""},
        {R"("totalTimeoutSeconds": -5)", "\"totalTimeoutSeconds\""},
        {R"("connectTimeoutSeconds": 0)", "\"connectTimeoutSeconds\""},
        {R"("connectTimeoutSeconds": [3])", "\"connectTimeoutSeconds\""},
        {R"("retryDelaySeconds": 1e308)", "\"retryDelaySeconds\""},
        {R"("downloadDeadlineSeconds": true)", "\"downloadDeadlineSeconds\""},
        {R"("maxPageBytes": 1e20)", "\"maxPageBytes\""},
        {R"("maxPageBytes": 0)", "\"maxPageBytes\""},
        {R"("baseAddress": "file:///etc")", "\"baseAddress\""},
        {R"("baseAddress": 7)", "\"baseAddress\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each case, so a message from an earlier one can't satisfy the check.
        Testing::LogCapture log;
        const SheetSettings settings = ParseSheetSettings(std::string("{") + c.json + R"(, "parsers": []})", "test");
        EXPECT_TRUE(log.Contains(c.named));
        // All settings are compared every time: the bad one must fall back and the others must not
        // be disturbed.
        EXPECT_EQ(settings.baseAddress, "");
        EXPECT_EQ(settings.retries, defaults.retries);
        EXPECT_EQ(settings.totalTimeoutSeconds, defaults.totalTimeoutSeconds);
        EXPECT_EQ(settings.connectTimeoutSeconds, defaults.connectTimeoutSeconds);
        EXPECT_EQ(settings.retryDelaySeconds, defaults.retryDelaySeconds);
        EXPECT_EQ(settings.downloadDeadlineSeconds, defaults.downloadDeadlineSeconds);
        EXPECT_EQ(settings.maxPageBytes, defaults.maxPageBytes);
    }
    // Valid values pass unchanged. Zero is allowed for retries, although it is refused above for
    // connectTimeoutSeconds and maxPageBytes.
    const SheetSettings good = ParseSheetSettings(
        R"({"retries": 0, "totalTimeoutSeconds": 2.5, "downloadDeadlineSeconds": 4, "maxPageBytes": 65536})", "test");
    EXPECT_EQ(good.retries, 0);
    EXPECT_FLOAT_EQ(good.totalTimeoutSeconds, 2.5f);
    EXPECT_FLOAT_EQ(good.downloadDeadlineSeconds, 4.0f);
    EXPECT_EQ(good.maxPageBytes, 65536u);
}

// An entry that cannot name a page is reported with its parser's name and left out, so no parser
// waits for a page that is never asked for; the good entries around it stay, in order.
TEST(SheetSettings, EntriesThatCannotNameAPageAreSkippedByName) {
    Testing::LogCapture log;
    const SheetSettings settings = ParseSheetSettings(R"({"parsers": [
        {"parser": "Parser_A", "sheetId": "a", "pageId": 0},
        {"parser": "Parser_NoSheet", "pageId": "1"},
        {"parser": "Parser_EmptySheet", "sheetId": ""},
        {"parser": "Parser_ObjectSheet", "sheetId": {"id": 1}},
        {"parser": "Parser_FloatPage", "sheetId": "b", "pageId": 1.5},
        {"parser": "Parser_ListRussian", "sheetId": "b", "sheetIdRus": ["c"]},
        {"parser": 7, "sheetId": "b"},
        "Parser_Text",
        {"parser": "Parser_A", "sheetId": "again"},
        {"parser": "Parser_B", "sheetId": 12, "pageId": "3"}
    ]})",
                                                      "test");
    // Two of the ten entries survive. A second entry for the same parser does not replace the
    // first, so Parser_A keeps sheet "a" and not "again".
    ASSERT_EQ(settings.parsers.size(), 2u);
    EXPECT_EQ(settings.parsers[0].parser, "Parser_A");
    EXPECT_EQ(settings.parsers[0].sheetId, "a");
    EXPECT_EQ(settings.parsers[0].pageId, "0");
    EXPECT_EQ(settings.parsers[1].parser, "Parser_B");
    // A whole number is accepted as a sheet id and kept as text.
    EXPECT_EQ(settings.parsers[1].sheetId, "12");
    for (const char* name : {"Parser_NoSheet", "Parser_EmptySheet", "Parser_ObjectSheet", "Parser_FloatPage",
                             "Parser_ListRussian", "Parser_A is listed again"}) {
        EXPECT_TRUE(log.Contains(name)) << name;
    }
    // One message is for the entry whose name is the number 7, the other for the bare string,
    // which is no object at all.
    EXPECT_EQ(log.Count("without a \"parser\" name"), 2);
}

}  // namespace
