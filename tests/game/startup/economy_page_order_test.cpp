// Which page the duration parsers take on a device set to Russian, and the parsing order the
// economy pages rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/io/local_file_system.h"
#include "engine/scene/scene.h"
#include "game/startup/balance_records.h"
#include "game/startup/cvs_loader.h"
#include "game/startup/parser_building_durations.h"
#include "game/startup/parser_education_durations.h"
#include "game/startup/parser_upgrade_durations.h"
#include "game/startup/parser_work_durations.h"
#include "game/startup/sheet_settings.h"
#include "tests/game/startup/economy_page_fixture.h"
#include "tests/support/fixed_device.h"
#include "tests/support/temp_dir.h"

namespace {

using AddParser = std::function<GoogleSheetParserWithRussianPage&(Engine::Object&)>;

// Checks which sheet a duration parser loads for the device language, and that the configured page
// order keeps later values from being reset. RussianPages writes two small sheets to a temporary
// folder, and PageTaken runs a parser through CVSLoader in a scene of its own and returns the
// first row it got. The order tests read the real sheet settings, then run one pair of pages the
// wrong way round. Each case pairs an object name with a function that adds the component, so four
// parser types can share one loop.
struct RussianCase {
    const char* parser;
    AddParser add;
};

// The explicit return type matters: without it the lambda would return the component by value
// instead of a reference to the one in the scene.
template <class Parser>
AddParser Add() {
    return [](Engine::Object& object) -> GoogleSheetParserWithRussianPage& { return object.AddComponent<Parser>(); };
}

// Two shipped sheets with the same page id, told apart by their first row.
class RussianPages : public ::testing::Test {
protected:
    // Each file holds the name of its own folder, so the expected text in the test is simply the
    // sheet name. The folders must exist first, since ofstream creates none, and the temporary
    // stream closes the file at the end of its statement.
    void SetUp() override {
        for (const char* sheet : {"durations", "durations-ru"}) {
            std::filesystem::create_directories(shipped.Path() / sheet);
            std::ofstream(shipped.Path() / sheet / "4.csv") << sheet << "\n";
        }
    }

    // The first row of the page that the parser took on a device set to `language`.
    std::string PageTaken(const RussianCase& c, Engine::SystemLanguage language) {
        // The device and file system are declared before the scene that receives pointers to them,
        // so they are destroyed after it. A fresh persistent folder per call keeps one language's
        // run from leaving files for the next.
        Testing::FixedDevice device(language);
        Testing::TempDir persistent;
        Engine::LocalFileSystem files(persistent.Path());
        Engine::Scene scene({&device, nullptr, &files, nullptr, nullptr});
        CVSLoader* loader = nullptr;
        GoogleSheetParserWithRussianPage* parser = nullptr;
        scene.Load([&](Engine::Scene& s) {
            loader = &s.CreateObject("Sheets").AddComponent<CVSLoader>();
            loader->Configure({"", 1.0f, 0, 0.0f, shipped.Path(), "sheets"});
            parser = &c.add(s.CreateObject(c.parser));
        });
        // The ids must be set before the download starts, because they name the sheets to choose
        // from. Both pages are "4", so only the sheet id differs.
        parser->ApplyPageIds({c.parser, "durations", "4", "durations-ru", "4"});
        parser->DownloadRawData(*loader);
        // The page may need some frames to arrive. The limit of five turns a page that never comes
        // into a failed check instead of an endless loop.
        for (int frame = 0; frame < 5 && !parser->IsReadyToParse(); ++frame) scene.Step(0.02f);
        EXPECT_TRUE(parser->IsReadyToParse()) << c.parser;
        parser->ProcessPage();
        // An empty page gives an empty string, which matches neither sheet name, so the caller's
        // comparison fails without indexing an empty list.
        return parser->Rows().empty() ? std::string() : parser->Rows()[0];
    }

    Testing::TempDir shipped;
};

TEST_F(RussianPages, TheFourDurationParsersTakeTheRussianPageOnlyOnARussianDevice) {
    Testing::LogCapture log;  // the pages hold no rows the parsers know
    const RussianCase cases[] = {
        {"Parser_BuildingDurations", Add<Parser_BuildingDurations>()},
        {"Parser_EducationDurations", Add<Parser_EducationDurations>()},
        {"Parser_UpgradeDurations", Add<Parser_UpgradeDurations>()},
        {"Parser_WorkDurations", Add<Parser_WorkDurations>()},
    };
    for (const RussianCase& c : cases) {
        EXPECT_EQ(PageTaken(c, Engine::SystemLanguage::Russian), "durations-ru") << c.parser;
        // Ukrainian is among the others to show that only Russian itself selects the Russian
        // sheet.
        for (Engine::SystemLanguage other : {Engine::SystemLanguage::English, Engine::SystemLanguage::Ukrainian,
                                             Engine::SystemLanguage::German}) {
            EXPECT_EQ(PageTaken(c, other), "durations") << c.parser;
        }
    }
}

// Uses EXPECT_NE because GoogleTest's ASSERT macros need a function returning void. A name that is
// not listed records a failure and yields the list's size.
std::ptrdiff_t Position(const SheetSettings& settings, const std::string& parser) {
    const auto at = std::find_if(settings.parsers.begin(), settings.parsers.end(),
                                 [&](const SheetPageIds& ids) { return ids.parser == parser; });
    EXPECT_NE(at, settings.parsers.end()) << parser;
    return at - settings.parsers.begin();
}

// The position in the settings list stands for the parsing order. The path is relative, so the
// test must run from a directory that contains data/.
TEST(EconomyPageOrder, PricesComeBeforeCastleLevelsAndTeachingBeforeUpgrades) {
    const SheetSettings settings = LoadSheetSettings("data/sheet_settings.json");
    EXPECT_LT(Position(settings, "Parser_BuildPrices"), Position(settings, "Parser_CastleUnlockLevels"));
    EXPECT_LT(Position(settings, "Parser_EducationDurations"), Position(settings, "Parser_UpgradeDurations"));
    for (const char* parser : {"Parser_BuildingDurations", "Parser_EducationDurations", "Parser_UpgradeDurations",
                               "Parser_WorkDurations"}) {
        EXPECT_FALSE(settings.parsers[static_cast<std::size_t>(Position(settings, parser))].sheetIdRus.empty()) << parser;
    }
}

// Why the order matters: each earlier page resets what the later one writes.
TEST(EconomyPageOrder, TheLaterPageOfEachPairIsUndoneWhenItRunsFirst) {
    // This page names the role "wizard" while the record is "char_wizard". Its columns are levels
    // 2 to 6, so the fifth time, 5 seconds, lands at index 6.
    Testing::EconomyPage<Parser_UpgradeDurations> upgrades{"Parser_UpgradeDurations"};
    upgrades.parser->allRoles = upgrades.Roles();
    ASSERT_TRUE(upgrades.Feed("key,2,3,4,5,6\nwizard,0h 0m 1s,0h 0m 2s,0h 0m 3s,0h 0m 4s,0h 0m 5s\n"));
    EXPECT_EQ(upgrades.records->FindUnit("char_wizard")->upgradeDurationsFor1Unit[6], 5.0f);

    Testing::EconomyPage<Parser_EducationDurations> teaching{"Parser_EducationDurations"};
    // The records written by the upgrade page replace the default ones here. Roles() must be
    // called after this move, or the parser would keep pointers into the records just destroyed.
    teaching.records = std::move(upgrades.records);
    teaching.parser->allRoles = teaching.Roles();
    ASSERT_TRUE(teaching.Feed("key,teaching,2\nchar_wizard,0h 2m 0s,-\n"));
    // The teaching page says nothing of level 6, yet the entry goes from 5 back to 0: the page
    // resets the whole upgrade table.
    EXPECT_EQ(teaching.records->FindUnit("char_wizard")->upgradeDurationsFor1Unit[6], 0.0f);
}

}  // namespace
