/*
 * Plays the village scene and drives its developer panel the way a developer would: revealing the
 * button by taps, pausing, typing values, switching statistics, deleting the save. Build sets the
 * developer option, creates the village and steps it until the loader reports ready; tests then
 * call the panel's handlers directly and read the effect in the hero, wallet, scene time or save
 * file. The tap test alone skips Build and makes its own scenes. Log lines captured by the fixture
 * tell rejected input from accepted input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/battle/battle_center.h"
#include "game/battle/battle_controller.h"
#include "game/battle/centers_pair.h"
#include "game/economy/wallet.h"
#include "game/hero/player.h"
#include "game/persistence/save_graph.h"
#include "game/persistence/saving_system.h"
#include "game/startup/game_loader.h"
#include "game/startup/localization_manager.h"
#include "game/ui/development_panel.h"
#include "game/ui/fps_counter.h"
#include "game/ui/secret_cheat_access.h"
#include "game/units/unit.h"
#include "scene/battle_layout.h"
#include "scene/scene_dump.h"
#include "scene/village_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/persistent_scene.h"

namespace {

// The village as the game builds it, with the developer setting given, played until it is ready.
struct DeveloperPanelTest : ::testing::Test, Testing::PersistentScene {
    // Keeps lines from the whole test, so a case that checks for a message clears log.lines first;
    // otherwise an earlier case's message would satisfy it.
    Testing::LogCapture log;
    VillageScene village;
    bool ready = false;

    // The handler stays subscribed after the first load, which is how the delete test learns that
    // the restarted loading sequence has finished.
    void Build(bool developerSetting) {
        VillageSceneOptions options;
        options.developerPanel = developerSetting;
        village = BuildVillageScene(scene, options);
        village.loader->OnGameReadyToPlay.Add([this] { ready = true; });
        PlayUntilReady();
    }
    // Clears the flag before stepping, so only a ready event raised by these steps counts. The
    // limit is 2000 frames of 0.02, or 40 seconds of scene time.
    void PlayUntilReady() {
        ready = false;
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(0.02f);
        ASSERT_TRUE(ready);
    }
    DevelopmentPanel& Panel() { return *village.developerPanel; }
    // The wallet's gold as the save file holds it; nothing when the file has no wallet.
    std::optional<std::int32_t> SavedGold() {
        // Reads the disk anew on every call, so it sees what was really written and not the wallet
        // in memory. A file that cannot be opened yields no bytes, just like an empty one.
        std::ifstream in(village.saving->SaveFilePath(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const SaveResult<SaveGraph> graph = ReadSaveGraph(bytes);
        if (!graph) return std::nullopt;
        const SavedEntity* wallet = graph->Find("wallet");
        const SavedComponent* record = wallet ? wallet->Find("Wallet") : nullptr;
        if (!record || !record->state) return std::nullopt;
        // The state is a variant, so get_if gives null when the record holds another kind of save.
        // That ends in nullopt too, as do a failed parse and a missing entity, component or state.
        const auto* save = std::get_if<WalletSave>(&*record->state);
        return save ? std::optional<std::int32_t>(save->gold) : std::nullopt;
    }
    // Takes the first unit found in the scene; at() throws if there is none. The level test relies
    // on this unit being a knight.
    Unit& Knight() { return *scene.FindObjectsOfType<Unit>().at(0); }
};

TEST_F(DeveloperPanelTest, TheButtonShowsOnlyWithTheDeveloperSettingAndAfterEveryTap) {
    struct Case {
        bool setting;
        int taps;
        bool shown;
    };
    // Seven taps is the threshold: 6 leave the button hidden, 7 show it and 9 keep it shown. With
    // the setting off even 50 do nothing.
    const Case cases[] = {{true, 6, false}, {true, 7, true}, {true, 9, true}, {false, 7, false}, {false, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.taps) + " taps, setting " + (c.setting ? "on" : "off"));
        // A new scene for each case starts the tap count from zero, while the services are shared
        // with the fixture's scene.
        Engine::Scene fresh(scene.GetServices());
        VillageSceneOptions options;
        options.developerPanel = c.setting;
        const VillageScene built = BuildVillageScene(fresh, options);
        auto* access = fresh.FindObjectOfType<SecretCheatAccess>();
        ASSERT_NE(access, nullptr);
        ASSERT_NE(built.developerPanel, nullptr) << "the panel is in the scene either way";
        for (int i = 0; i < c.taps; ++i) access->RegistreTap();
        EXPECT_EQ(access->button->ActiveSelf(), c.shown);
        EXPECT_EQ(access->tapCount, c.taps) << "the count is never reset";
    }
}

// The hidden spot takes the taps that land on it: at a new game's first tutorial task it covers
// neither the task line nor any control the player can press.
TEST_F(DeveloperPanelTest, TheHiddenSpotCoversNoVisibleControl) {
    Build(true);
    // Another 1.2 seconds of scene time after loading, for the first task line to appear.
    for (int i = 0; i < 60; ++i) scene.Step(0.02f);
    const nlohmann::ordered_json dump = DumpScene(scene).at("objects");
    std::vector<float> spot;
    for (const auto& object : dump) {
        if (object["name"] == "Secret spot") spot = object["ui"]["rect"].get<std::vector<float>>();
    }
    // The rectangle stays empty if no object has the name, so this check must come before the
    // lambda indexes its four numbers.
    ASSERT_EQ(spot.size(), 4u);
    // Rectangles are x, y, width, height. The comparisons are strict, so touching edges do not
    // overlap: a spot from 0 to 100 and a control starting at x 100 fail on 100 < 100.
    const auto overlaps = [&spot](const std::vector<float>& r) {
        return spot[0] < r[0] + r[2] && r[0] < spot[0] + spot[2] && spot[1] < r[1] + r[3] && r[1] < spot[1] + spot[3];
    };
    bool taskSeen = false;
    for (const auto& object : dump) {
        // The test for "ui" comes first because the later lookups need that key. The spot itself
        // is skipped since it would overlap itself.
        if (!object.contains("ui") || object["name"] == "Secret spot" || !object["ui"]["visible"].get<bool>()) continue;
        const bool task = object["name"] == "Tutorial task";
        taskSeen = taskSeen || task;
        // The task line is checked even though it may not be interactable; other objects count
        // only if they can be pressed.
        if (!task && !object["ui"]["interactable"].get<bool>()) continue;
        EXPECT_FALSE(overlaps(object["ui"]["rect"].get<std::vector<float>>())) << object["path"].get<std::string>();
    }
    // Without this the test would pass unnoticed when the task line is absent and so never
    // compared.
    EXPECT_TRUE(taskSeen) << "the first task line shows";
}

TEST_F(DeveloperPanelTest, OpeningPausesTheGameAndClosingResumesIt) {
    Build(true);
    Panel().OpenDevPanel();
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_FLOAT_EQ(scene.TimeScale(), 0.0f);
    Panel().CloseDevPanel();
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FLOAT_EQ(scene.TimeScale(), 1.0f);
}

TEST_F(DeveloperPanelTest, TypedNumbersAreReadStrictlyAndAnythingElseChangesNothing) {
    Build(true);
    Player& hero = *village.hero;
    const float speed = hero.defaultSpeed;
    struct SpeedCase {
        const char* typed;
        std::optional<float> taken;
    };
    // Surrounding spaces are accepted but trailing letters are not, and 1e39 is refused because
    // the largest float is about 3.4e38.
    const SpeedCase speeds[] = {{"abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
                                {"-inf", std::nullopt}, {"", std::nullopt},   {"5x", std::nullopt},
                                {" 5.5 ", 5.5f},        {"1e39", std::nullopt}};
    for (const SpeedCase& c : speeds) {
        SCOPED_TRACE(std::string("speed '") + c.typed + "'");
        log.lines.clear();
        // Restores the starting speed so that a refused entry is compared with it and not with the
        // value an earlier case left behind.
        hero.defaultSpeed = speed;
        Panel().SetSpeed(c.typed);
        EXPECT_FLOAT_EQ(hero.defaultSpeed, c.taken.value_or(speed));
        EXPECT_EQ(log.Contains("is not a number"), !c.taken);
    }

    const int level = Knight().GetCurrentLevel();
    struct LevelCase {
        const char* typed;
        std::optional<int> taken;
    };
    // Both 3 and 100 are taken while -1 and 101 are refused, as are fractions and numbers too
    // large for an int.
    const LevelCase levels[] = {{"3", 3},           {"-1", std::nullopt},          {"101", std::nullopt},
                                {"2.5", std::nullopt}, {"99999999999", std::nullopt}, {"nan", std::nullopt},
                                {"100", 100},        {"zero", std::nullopt}};
    for (const LevelCase& c : levels) {
        SCOPED_TRACE(std::string("level '") + c.typed + "'");
        log.lines.clear();
        Knight().SetLevel(level);
        Panel().SetKnightsLevel(c.typed);
        EXPECT_EQ(Knight().GetCurrentLevel(), c.taken.value_or(level));
        EXPECT_EQ(Panel().knightsLevelInput->Value(), c.typed) << "the input shows what was typed";
        EXPECT_EQ(log.Contains("is not a level"), !c.taken);
    }
    Panel().SetArchersLevel("4");
    EXPECT_EQ(Knight().GetCurrentLevel(), level) << "only that role's units";

    struct AmountCase {
        const char* typed;
        std::int32_t taken;
        bool logged;
    };
    // Unlike speed and level, a refused amount does not keep the previous one: "abc" after "250"
    // leaves 0. The limits are exact: 2147483647 is the largest 32-bit value, and -2147483649 is
    // one below the smallest.
    const AmountCase amounts[] = {{"250", 250, false},       {"abc", 0, true},       {"99999999999", 0, true},
                                  {"2147483647", std::numeric_limits<std::int32_t>::max(), false},
                                  {"-2147483649", 0, true},  {"inf", 0, true}};
    for (const AmountCase& c : amounts) {
        SCOPED_TRACE(std::string("amount '") + c.typed + "'");
        log.lines.clear();
        Panel().SetResourceNumber(c.typed);
        EXPECT_EQ(Panel().resourceSetNumber, c.taken);
        EXPECT_EQ(log.Contains("is not a 32-bit number"), c.logged);
    }
    // The typed number is only stored here; the two calls below each put it in the wallet, so
    // using it for gold does not use it up for rocks.
    Panel().SetResourceNumber("5000");
    Panel().SetGoldCount();
    Panel().SetRocksCount();
    EXPECT_EQ(Wallet::instance->goldCount, 5000) << "above the storage's limit, kept";
    EXPECT_EQ(Wallet::instance->rocksCount, 5000);
}

TEST_F(DeveloperPanelTest, TheLanguageIsClampedToTheTwoAndAStillFrameLeavesTheFrameRate) {
    Build(true);
    Engine::Dropdown& list = *Panel().languageDropdown;
    list.SetValue(7);
    Panel().ChangeLanguage();
    EXPECT_EQ(LocalizationManager::SelectedLanguage(), 1);
    list.SetValue(-3);
    Panel().ChangeLanguage();
    EXPECT_EQ(LocalizationManager::SelectedLanguage(), 0);

    FPSCounter& counter = *scene.FindObjectOfType<FPSCounter>(true);
    counter.updatePeriod = 0.5f;
    counter.timer = 0.0f;
    counter.Tick(0.02f);
    EXPECT_EQ(counter.counter->text, "50.00");
    // Both ticks start from the same timer value. The first shows 1 / 0.02 = 50.00; the second has
    // a zero frame time, which cannot be divided by, so the old text must stay.
    counter.timer = 0.0f;
    counter.Tick(0.0f);
    EXPECT_EQ(counter.counter->text, "50.00") << "a frame that took no time has no rate";
}

TEST_F(DeveloperPanelTest, StatisticsFollowTheToggleAndTheBattleCanSwitchThemOffUnrevealed) {
    // The setting is off and the panel stays closed, so the statistics are shown to work without
    // the button ever being revealed.
    Build(false);
    ASSERT_FALSE(Panel().IsOpen());
    Panel().ToggleShowingStats();
    EXPECT_TRUE(Panel().isShowingStats);
    EXPECT_TRUE(Panel().battleIndexTitle->ActiveSelf());
    Panel().DisableShowStats();
    EXPECT_FALSE(Panel().isShowingStats);
    EXPECT_FALSE(Panel().battleIndexTitle->ActiveSelf());
}

TEST_F(DeveloperPanelTest, OnABattlePlaceTheButtonSwitchesTheStatisticsAndLeavingSwitchesThemOff) {
    Build(true);
    Vastholm::Battle::CentersPair& pair = *village.battle->Pairs().at(0).Get();
    const float center = pair.leftCenter->GetTransform().Position().x;
    // Puts the hero on the left place's right trigger; the place becomes current only once the
    // next step has run.
    village.hero->GetTransform().SetPosition({center + BattleLayout::triggerOffset, 1.0f, 0.0f});
    scene.Step(0.02f);
    ASSERT_TRUE(village.battle->HasCurrentCenter());
    // The same call that opens the panel elsewhere takes another path on a battle place: it
    // switches the statistics on and leaves time running.
    Panel().OpenDevPanel();
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FLOAT_EQ(scene.TimeScale(), 1.0f) << "the battle is not paused";
    EXPECT_TRUE(Panel().isShowingStats);
    EXPECT_TRUE(Panel().battleIndexTitle->ActiveSelf());
    scene.Step(0.02f);
    EXPECT_NE(Panel().battleNumbers->text.find("battle 0"), std::string::npos);
    village.hero->GetTransform().SetPosition({-60.0f, 1.0f, 0.0f});
    scene.Step(0.02f);
    ASSERT_FALSE(village.battle->HasCurrentCenter());
    EXPECT_FALSE(Panel().isShowingStats) << "the battle switches them off as it is left";
}

// The old game must never come back: a focus loss while the loading sequence runs again writes
// nothing, and once the new game is restored the file holds the new game.
TEST_F(DeveloperPanelTest, DeletingTheSaveWithAFocusLossDuringTheRestartLeavesANewGameOnDisk) {
    Build(true);
    const std::int32_t newGameGold = Wallet::instance->goldCount;
    // Marks the old game with a recognisable amount and writes it to disk, so its return could be
    // detected later.
    Wallet::instance->goldCount = 777;
    village.saving->SaveGame_Binary();

    Panel().OpenDevPanel();
    Panel().AskToDeleteSaving();
    EXPECT_TRUE(Panel().deleteConfirmation->ActiveSelf());
    Panel().DeleteSaving();
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FLOAT_EQ(scene.TimeScale(), 1.0f);
    EXPECT_EQ(SavedGold(), std::nullopt) << "the file is emptied at once";
    // Cleared after the deletion so that the loop below ends on the restart's own ready event, not
    // on the first load's.
    ready = false;
    scene.SendApplicationFocus(false);
    EXPECT_EQ(SavedGold(), std::nullopt) << "nothing is written while the sequence runs again";
    // A focus loss and a pause at every frame of the restart: until the new game is restored none
    // writes, and afterwards they write the new game.
    for (int i = 0; i < 2000 && !ready; ++i) {
        scene.Step(0.02f);
        scene.SendApplicationFocus(false);
        scene.SendApplicationPause(true);
        scene.SendApplicationPause(false);
        const std::optional<std::int32_t> saved = SavedGold();
        EXPECT_NE(saved, 777) << "frame " << i << ": the old game came back";
        // While saving is not yet allowed the file must hold no wallet at all. Once it is allowed
        // a wallet may appear before the ready event, and then only the check against 777 applies.
        if (!village.saving->readyToSaveData) {
            EXPECT_EQ(saved, std::nullopt) << "frame " << i << ": written before the new game was restored";
        }
    }
    ASSERT_TRUE(ready);
    EXPECT_EQ(Wallet::instance->goldCount, newGameGold);
    // One last save trigger after the restore, so the final check reads a file written from the
    // finished new game.
    scene.SendApplicationFocus(false);

    // The file holds the new game's wallet, not the deleted one's.
    EXPECT_EQ(SavedGold(), newGameGold);
}

}  // namespace
