/*
 * Runs the whole loading sequence in a small scene and checks its order: pages parsed, saved state
 * restored or initialized, camera set up, screen faded out, music started, ready event raised.
 * Pages arrive when a test hands them to a parser, and time passes when it steps the scene, so
 * each wait can be stopped at a chosen frame. The saved component and the camera write to a shared
 * journal that records the frame of each call. Save files go to a temporary directory, which lets
 * the tests see whether anything was written too early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/local_file_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "game/audio/sound_manager.h"
#include "game/hero/camera_controller.h"
#include "game/persistence/saveable.h"
#include "game/persistence/saveable_entity.h"
#include "game/persistence/saving_system.h"
#include "game/startup/balance_parser.h"
#include "game/startup/cvs_loader.h"
#include "game/startup/game_loader.h"
#include "game/startup/google_sheet_parser_base.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// A parser whose page arrives when the test says so.
class HeldParser : public GoogleSheetParserBase {
public:
    // Does nothing, so the parser stays without a page until the test calls ReceiveRawData.
    void DownloadRawData(CVSLoader&) override {}
    void ProcessData() override {
        GoogleSheetParserBase::ProcessData();
        // Marks itself done as soon as it is processed, so what the tests observe is the waiting
        // for pages and not the parsing.
        MarkDone();
    }
    const char* ParserName() const override { return "HeldParser"; }
};

// Notes, with the frame, when it is restored or initialized and when the camera is set up.
struct Journal {
    // Each entry is the frame number, a space and the event, as in "1 camera".
    std::vector<std::string> lines;
    // Must be set before the first Note, which reads the frame count through it.
    const Engine::Scene* scene = nullptr;
    void Note(const std::string& what) { lines.push_back(std::to_string(scene->Time().frameCount) + " " + what); }
};

// Stands for the game's saved state. Which of its two notes appears tells whether the run found a
// save to restore or started afresh.
class SavedThing : public Engine::Component, public ISaveable, public IInitializable {
public:
    Journal* journal = nullptr;
    std::string FullTypeName() const override { return "SavedThing"; }
    SaveState CaptureState() override { return std::int32_t{1}; }
    bool RestoringState(const SaveState&) override {
        journal->Note("restore");
        return true;
    }
    void Initialize() override { journal->Note("initialize"); }
};

// Replaces the real setup with a note, so its place after the restore can be checked.
class NotedCamera : public CameraController {
public:
    Journal* journal = nullptr;
    void Setup() override { journal->Note("camera"); }
};

// The order of the members matters: the directory must exist before the file system on it, and the
// scene receives a pointer to that file system while it is being constructed. Destruction runs the
// other way round.
struct Startup {
    Testing::TempDir dir;
    Engine::LocalFileSystem files{dir.Path()};
    Engine::Scene scene{Services()};
    Journal journal;
    GameLoader* loader = nullptr;
    SavingSystem* saving = nullptr;
    Engine::CanvasGroup* canvas = nullptr;
    Engine::Object* title = nullptr;
    std::vector<HeldParser*> parsers;
    int ready = 0;

    Engine::Services Services() {
        Engine::Services services;
        services.files = &files;
        return services;
    }

    explicit Startup(int parserCount, bool withCameraAndSound = true) {
        // Set before the scene is loaded, because the components created there write to the
        // journal.
        journal.scene = &scene;
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& thing = s.CreateObject("Thing");
            auto& entity = thing.AddComponent<SaveableEntity>();
            entity.uniqueIdentifier = "thing";
            thing.AddComponent<SavedThing>().journal = &journal;
            saving = &s.CreateObject("Saving").AddComponent<SavingSystem>();
            // The saving system goes through this queue, so an entity left out of it would be
            // neither saved nor restored.
            saving->entitiesQueue = {&entity};
            if (withCameraAndSound) {
                s.CreateObject("Camera").AddComponent<NotedCamera>().journal = &journal;
                s.CreateObject("Sound").AddComponent<SoundManager>();
            }
            Engine::Object& sheets = s.CreateObject("Sheets");
            auto& cvs = sheets.AddComponent<CVSLoader>();
            auto& balance = sheets.AddComponent<BalanceParser>();
            balance.loader = &cvs;
            for (int i = 0; i < parserCount; ++i) {
                parsers.push_back(&sheets.AddComponent<HeldParser>());
                // The position in this list is the order in which pages are processed, which the
                // test of late pages depends on.
                balance.parsers.push_back(parsers.back());
            }
            Engine::Object& screen = s.CreateObject("LoadingScreen");
            canvas = &screen.AddComponent<Engine::CanvasGroup>();
            title = &s.CreateObject("Title", &screen);
            loader = &s.CreateObject("Loader").AddComponent<GameLoader>();
            loader->loadingCanvas = canvas;
            loader->loadingTitle = title;
            loader->parsers = &balance;
            loader->savings = saving;
        });
        // Added after the load without missing an event, since the loader needs further frames
        // before it is ready.
        loader->OnGameReadyToPlay.Add([this] { ++ready; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(0.02f);
    }
    // Steps until the ready event is raised once more and returns the number of frames, or -1 if
    // the limit passes. Comparing with the count at the start makes it usable for a second run
    // too.
    int FramesUntilReady(int limit = 500) {
        const int before = ready;
        for (int i = 1; i <= limit; ++i) {
            scene.Step(0.02f);
            if (ready > before) return i;
        }
        return -1;
    }
};

TEST(GameLoader, WithNoParsersTheRestoreHappensInTheFrameAfterCreation) {
    Startup startup(0);
    EXPECT_TRUE(startup.canvas->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(startup.canvas->Alpha(), 1.0f);
    EXPECT_TRUE(startup.journal.lines.empty());
    startup.Frames(1);
    // No save file exists, so the saved thing is initialized and not restored. The camera follows
    // in the same frame, after the state it may depend on.
    EXPECT_EQ(startup.journal.lines, (std::vector<std::string>{"1 initialize", "1 camera"}));
    EXPECT_TRUE(startup.saving->readyToSaveData);
}

TEST(GameLoader, RestoreWaitsForEveryPageEvenWhenTheyArriveOutOfOrder) {
    Startup startup(2);
    startup.Frames(3);
    startup.parsers[1]->ReceiveRawData("late page first");
    startup.Frames(5);
    EXPECT_TRUE(startup.journal.lines.empty());
    EXPECT_FALSE(startup.parsers[1]->IsDone()) << "page 1 waits for page 0";
    // A page that has arrived but is waiting its turn does not count as progress.
    EXPECT_FLOAT_EQ(startup.parsers.empty() ? 0 : startup.loader->parseProgress, 0.0f);
    startup.parsers[0]->ReceiveRawData("first page");
    startup.Frames(10);
    // The two entries are the initialization and the camera setup, each noted once although two
    // pages were awaited.
    ASSERT_EQ(startup.journal.lines.size(), 2u);
    EXPECT_TRUE(startup.parsers[1]->IsDone());
}

TEST(GameLoader, FadesAtTwoHundredthsPerFrameThenHidesTheScreenStartsMusicAndIsReady) {
    Startup startup(0);
    startup.Frames(1);  // restore; the first fade step is in the same frame
    EXPECT_FALSE(startup.title->ActiveSelf()) << "the title goes before the fade";
    EXPECT_NEAR(startup.canvas->Alpha(), 0.98f, 1e-5f);
    // Starts at 1 because the step to 0.98 has already been taken.
    int fadeSteps = 1;
    float alpha = startup.canvas->Alpha();
    // The bound of 100 ends the loop if the ready event never comes.
    while (startup.ready == 0 && fadeSteps < 100) {
        startup.Frames(1);
        if (startup.canvas->Alpha() < alpha) ++fadeSteps;
        alpha = startup.canvas->Alpha();
    }
    // From 1.0 at 0.02 a frame the fade takes 50 steps. Repeated float subtraction can leave a
    // tiny remainder, which takes one more.
    EXPECT_GE(fadeSteps, 50);
    EXPECT_LE(fadeSteps, 51);
    EXPECT_FALSE(startup.canvas->GetObject().ActiveSelf());
    EXPECT_TRUE(SoundManager::Instance->IsWorking());
    EXPECT_EQ(startup.ready, 1);
}

TEST(GameLoader, NothingIsSavedBeforeTheRestoreOfARunHasFinished) {
    Startup startup(1);
    startup.Frames(2);
    // Losing focus and being paused are the moments when the game saves itself. Before the
    // restore, a save would overwrite the player's file with default values.
    startup.scene.SendApplicationFocus(false);
    startup.scene.SendApplicationPause(true);
    EXPECT_FALSE(startup.files.Exists(startup.saving->SaveFilePath()));
    startup.parsers[0]->ReceiveRawData("page");
    EXPECT_GT(startup.FramesUntilReady(), 0);
    startup.scene.SendApplicationFocus(false);
    EXPECT_TRUE(startup.files.Exists(startup.saving->SaveFilePath()));
}

TEST(GameLoader, ASecondRunAfterDeletingTheSaveInitializesAgainWithoutWritingTheOldGameBack) {
    Startup startup(1);
    startup.parsers[0]->ReceiveRawData("page");
    ASSERT_GT(startup.FramesUntilReady(), 0);
    startup.saving->SaveGame_Binary();

    startup.saving->DeleteSavings();
    // Emptied so that the first entry below belongs to the second run.
    startup.journal.lines.clear();
    startup.loader->LoadGame(true);
    EXPECT_FLOAT_EQ(startup.canvas->Alpha(), 1.0f);
    startup.Frames(1);
    startup.scene.SendApplicationPause(true);  // the old game must not come back into the file
    // The second run waits for its page again, so the one from the first run is not enough.
    startup.parsers[0]->ReceiveRawData("page again");
    ASSERT_GT(startup.FramesUntilReady(), 0);
    EXPECT_EQ(startup.ready, 2);
    ASSERT_FALSE(startup.journal.lines.empty());
    // Had the pause written the old game back, the file would exist again and this entry would say
    // "restore". A search is used because the entry begins with a frame number.
    EXPECT_NE(startup.journal.lines.front().find("initialize"), std::string::npos);
}

TEST(GameLoader, AMissingCameraOrSoundManagerIsLoggedAndSkipped) {
    // Created before the startup, so that messages logged during the load are captured as well.
    Testing::LogCapture log;
    Startup startup(0, false);
    // The sequence must still reach its end, since a missing helper is no reason to keep the
    // player on the loading screen.
    EXPECT_GT(startup.FramesUntilReady(), 0);
    EXPECT_TRUE(log.Contains("No camera controller"));
    EXPECT_TRUE(log.Contains("No sound manager"));
}

}  // namespace
