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
    const SheetSettings settings = LoadSheetSettings("data/sheet_settings.json");
    ASSERT_NE(settings.Find("Parser_Localization"), nullptr);
    ASSERT_NE(settings.Find("Parser_BuildingDurations"), nullptr);
    EXPECT_FALSE(settings.Find("Parser_BuildingDurations")->sheetIdRus.empty());
    EXPECT_EQ(settings.baseAddress, "");

    Testing::TempDir persistent;
    Engine::LocalFileSystem files(persistent.Path());
    Testing::FixedDevice device(Engine::SystemLanguage::German);
    Engine::Scene scene({&device, nullptr, &files, nullptr, nullptr});
    BalanceParser* runner = nullptr;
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
    Testing::LogCapture log;
    runner->StartRoutine(runner->ParseGameData());
    for (int frame = 0; frame < 3 && runner->GetProgress() < 1.0f; ++frame) scene.Step(0.02f);
    ASSERT_FLOAT_EQ(runner->GetProgress(), 1.0f);

    const std::unique_ptr<BalanceRecords> records = MakeDefaultBalanceRecords();
    const nlohmann::json dump = DumpBalance(*runner, *records);
    EXPECT_EQ(dump["language"], 1);
    EXPECT_EQ(dump["pages"]["Parser_Localization"]["from"], "shipped");
    EXPECT_TRUE(dump["pages"]["Parser_Localization"]["problems"].empty());
    for (const char* key : {"button_build", "button_upgrade", "button_teach", "button_levelUp"}) {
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

TEST(SheetSettings, MalformedFilesAndEntriesAreLoggedNotFatal) {
    Testing::LogCapture log;
    EXPECT_TRUE(ParseSheetSettings("not json", "test").parsers.empty());
    EXPECT_TRUE(log.Contains("not a JSON object"));
    const SheetSettings settings = ParseSheetSettings(
        R"({"baseAddress": "http://h/", "retries": -3, "parsers": [{"sheetId": "x"}, {"parser": "P", "pageId": 5}]})",
        "test");
    EXPECT_EQ(settings.baseAddress, "http://h");
    EXPECT_EQ(settings.retries, 0);
    ASSERT_EQ(settings.parsers.size(), 1u);
    EXPECT_EQ(settings.parsers[0].pageId, "5");
    EXPECT_TRUE(log.Contains("without a \"parser\" name"));
}

}  // namespace
