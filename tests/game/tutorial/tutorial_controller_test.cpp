/*
 * Runs the tutorial inside a loaded scene, where each step ends with a click on its own button,
 * and checks how its progress is saved and restored together with the wallet. The fixture's Build
 * creates the scene and must run before anything else, because its pointers are null until then.
 * Start then restores the game and allows saving, and clicks move the controller from step to
 * step. Wallet and tutorial share one save file, so the order in which they are queued matters,
 * and one test covers the less careful order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/wallet.h"
#include "game/persistence/saveable_entity.h"
#include "game/persistence/saving_system.h"
#include "game/tutorial/step_setuper.h"
#include "game/ui/ui_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_step.h"
#include "game/tutorial/tutorial_triggers.h"
#include "tests/support/log_capture.h"
#include "tests/support/persistent_scene.h"

namespace {

using namespace Vastholm::Tutorial;

// A tutorial of `count` steps, each ended by a click on its own button, saved after the wallet or
// (with tutorialFirst) before it, as a careless scene would order it.
struct Tutorial : Testing::PersistentScene, ::testing::Test {
    // These point at components created in the scene and stay null until Build has run.
    SavingSystem* saving = nullptr;
    Wallet* wallet = nullptr;
    StepSetuper* setuper = nullptr;
    TutorialController* controller = nullptr;
    std::vector<Engine::Button*> buttons;
    std::vector<TutorialStep*> steps;

    // The checkpoints are step indices, so {1} with three steps marks just the middle one. Buttons
    // and steps are appended without clearing, so call this once per test; a second call would
    // leave the old entries in front and break the match between index and step.
    void Build(int count, std::vector<int> checkpoints = {}, bool tutorialFirst = false) {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& walletObject = s.CreateObject("Wallet");
            wallet = &walletObject.AddComponent<Wallet>();
            auto& walletEntity = walletObject.AddComponent<SaveableEntity>();
            walletEntity.uniqueIdentifier = "wallet";
            Engine::Object& root = s.CreateObject("Tutorial");
            setuper = &root.AddComponent<StepSetuper>();
            controller = &root.AddComponent<TutorialController>();
            controller->setuper = Engine::Handle<StepSetuper>(setuper);
            auto& tutorialEntity = root.AddComponent<SaveableEntity>();
            tutorialEntity.uniqueIdentifier = "tutorial";
            for (int i = 0; i < count; ++i) {
                // The button is not a child of its step, so switching the step's object off leaves
                // the button active. Tests rely on this when they click the button of a step that
                // has already ended.
                Engine::Object& buttonObject = s.CreateObject("Button " + std::to_string(i));
                buttons.push_back(&buttonObject.AddComponent<Engine::Button>());
                // Button i, step i and setup.index i always belong together, so clicking
                // buttons[i] ends steps[i].
                Engine::Object& stepObject = s.CreateObject("Step " + std::to_string(i), &root);
                auto& step = stepObject.AddComponent<TutorialStep>();
                step.setuper = Engine::Handle<StepSetuper>(setuper);
                step.setup.index = i;
                step.setup.isCheckpoint = std::find(checkpoints.begin(), checkpoints.end(), i) != checkpoints.end();
                auto& trigger = stepObject.AddComponent<TapTheButton>();
                trigger.button = Engine::Handle<Engine::Button>(buttons.back());
                step.trigger = Engine::Handle<StepEndingTrigger>(trigger);
                controller->steps.emplace_back(step);
                steps.push_back(&step);
            }
            saving = &s.CreateObject("Saving").AddComponent<SavingSystem>();
            saving->periodicSaveSeconds = 0.0f;
            if (tutorialFirst) {
                // Entities are restored in queue order. Here the controller starts its step while
                // the wallet behind it still holds the gold from before the restore.
                saving->entitiesQueue = {&tutorialEntity, &walletEntity};
            } else {
                saving->entitiesQueue = {&walletEntity, &tutorialEntity};
            }
        });
    }

    // Restores first and allows saving afterwards. With no save file the tutorial begins at step
    // 0, which the tests that click buttons[0] next depend on.
    void Start() {
        saving->RestoreStateOfGame_Binary();
        saving->readyToSaveData = true;
    }
    std::filesystem::path SaveFile() const { return persistent.Path() / "save.sav"; }
    bool SaveExists() const { return std::filesystem::exists(SaveFile()); }
    // The checkpoint and the gold the file holds, read back by a fresh restore of this scene.
    std::pair<int, int> Saved() {
        saving->RestoreStateOfGame_Binary();
        return {controller->LastCheckpointReached(), wallet->goldCount};
    }
};

// Automatic saving is blocked up to and including lastStepWithBockedSavings; checkpoints save anyway.
TEST_F(Tutorial, TheSavingGateBlocksAutomaticSavesUpToItsStep) {
    // An event writes when the step is greater than lastBlocked: with 3, step 3 is still blocked
    // and step 4 is not. A value of -1 blocks nothing, since even step 0 is greater. Step 8 lies
    // past the eight steps 0 to 7, so that row covers quitting after the tutorial has ended.
    struct Case {
        int lastBlocked;
        int step;
        const char* event;
        bool writes;
    };
    const Case cases[] = {
        {3, 3, "focus lost", false}, {3, 4, "focus lost", true}, {3, 0, "pause", false}, {3, 5, "pause", true},
        {3, 2, "quit", false},       {3, 6, "quit", true},       {-1, 0, "quit", true},  {3, 8, "quit", true},
    };
    // No checkpoints are given, so Setup has none to save and the file can come only from the
    // event under test.
    Build(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastBlocked) + " at step " + std::to_string(c.step) + ", " + c.event);
        // A file left by the previous row would make a blocked row look as if it had written.
        // Removing a file that is not there is not an error.
        std::filesystem::remove(SaveFile());
        controller->lastStepWithBockedSavings = c.lastBlocked;
        // This test does not call Start, so saving has to be allowed here.
        saving->readyToSaveData = true;
        controller->Setup(c.step);
        if (std::string(c.event) == "focus lost") scene.SendApplicationFocus(false);
        if (std::string(c.event) == "pause") scene.SendApplicationPause(true);
        if (std::string(c.event) == "quit") scene.SendApplicationQuit();
        EXPECT_EQ(SaveExists(), c.writes);
    }
}

// The tutorial restored first (a careless queue) still saves the checkpoint it starts only once
// the wallet behind it is back.
TEST_F(Tutorial, ACheckpointStartedDuringTheRestoreSavesTheFullyRestoredGame) {
    Build(4, {2}, true);
    Start();
    // The gold goes 0 + 123 - 23 = 100. The coins are spent after checkpoint 2 is reached, so the
    // save on quitting differs from the one the checkpoint made.
    wallet->AddCoins(123);
    buttons[0]->Click();
    buttons[1]->Click();
    ASSERT_EQ(controller->CurrentStep(), 2);
    wallet->TrySpendResources({23, 0, 0, 0});
    scene.SendApplicationQuit();  // saves 100 gold with checkpoint 2

    // Brings the live wallet to 500, a sum the file does not hold. A save made during the restore,
    // before the wallet's turn, would store 500 and be caught by the last check.
    wallet->AddCoins(400);
    saving->RestoreStateOfGame_Binary();  // starts step 2 again, which saves while restoring
    EXPECT_EQ(controller->CurrentStep(), 2);
    EXPECT_EQ(wallet->goldCount, 100);
    // This second restore reads the file that the checkpoint wrote during the first one.
    EXPECT_EQ(Saved(), (std::pair{2, 100})) << "the checkpoint's save holds the restored wallet";
}

TEST_F(Tutorial, ACheckpointPastTheStepsEndsTheTutorialAndANegativeOneStartsAtZero) {
    Build(3);
    Testing::LogCapture log;
    // A checkpoint beyond the end is reduced to the number of steps, so 7 becomes 3 and not 7. The
    // explicit std::int32_t gives the state the type the controller accepts; the float further
    // down is refused by returning false.
    ASSERT_TRUE(controller->RestoringState(std::int32_t{7}));
    EXPECT_FALSE(controller->IsRunning());
    EXPECT_EQ(controller->CurrentStep(), 3);
    EXPECT_TRUE(log.Contains("past the 3 steps"));
    for (TutorialStep* step : steps) EXPECT_FALSE(step->GetObject().ActiveSelf());

    // Restoring works from an ended tutorial too: -4 becomes 0 and step 0 is switched on again.
    ASSERT_TRUE(controller->RestoringState(std::int32_t{-4}));
    EXPECT_EQ(controller->CurrentStep(), 0);
    EXPECT_TRUE(steps[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(log.Contains("is negative"));
    EXPECT_FALSE(controller->RestoringState(0.5f)) << "not the controller's state";
}

TEST_F(Tutorial, AGameRestoredPastTheLastStepHidesTheTaskLine) {
    Build(2);
    Engine::Object* task = nullptr;
    // Adds the interface to the scene that Build has already filled; the controller and setuper
    // from there stay in use.
    scene.Load([&](Engine::Scene& s) {
        auto& ui = s.CreateObject("Interface").AddComponent<UIController>();
        task = &s.CreateObject("Task line");
        ui.tutorialTask = Engine::Handle<Engine::Object>(*task);
        // Build leaves this handle empty, so the other tests run the tutorial without an
        // interface.
        setuper->uiController = Engine::Handle<UIController>(ui);
    });
    // With two steps, 1 is the last one that can run and 2 is the first value that counts as
    // ended, so the two restores sit on either side of the limit.
    ASSERT_TRUE(controller->RestoringState(std::int32_t{1}));
    EXPECT_TRUE(task->ActiveSelf()) << "a running tutorial keeps its line";
    ASSERT_TRUE(controller->RestoringState(std::int32_t{2}));
    EXPECT_FALSE(task->ActiveSelf());
}

TEST_F(Tutorial, ATriggerThatFiresTwiceAdvancesOnce) {
    Build(4);
    Start();
    buttons[0]->Click();
    ASSERT_EQ(controller->CurrentStep(), 1);
    buttons[0]->Click();
    // Fires the trigger directly, without the button, so the ended step must ignore the trigger
    // itself and not just the click.
    steps[0]->GetComponent<TapTheButton>()->TriggerEndStep();
    EXPECT_EQ(controller->CurrentStep(), 1) << "an ended step's trigger no longer ends anything";
    buttons[1]->Click();
    buttons[2]->Click();
    buttons[3]->Click();
    EXPECT_FALSE(controller->IsRunning());
    // A click after the end must not push the step past the count: it stays 4.
    buttons[3]->Click();
    EXPECT_EQ(controller->CurrentStep(), 4);
}

TEST_F(Tutorial, SettingUpAgainNeitherDoublesTheCheckpointSavesNorKeepsTheOldStep) {
    Build(3, {1});
    Start();
    // Together with the one from Start this is the third setup of step 0. Each setup has to drop
    // the handlers of the one before, or the counts below would grow with each call.
    controller->Setup(0);
    controller->Setup(0);
    EXPECT_EQ(setuper->OnReachedCheckpoint.Count(), 1u);
    EXPECT_EQ(steps[0]->GetComponent<TapTheButton>()->OnEndStep.Count(), 1u);
    // One click must advance by exactly one step. Step 1 is the checkpoint, so reaching it also
    // records it and writes the file.
    buttons[0]->Click();
    EXPECT_EQ(controller->CurrentStep(), 1);
    EXPECT_EQ(controller->LastCheckpointReached(), 1);
    EXPECT_TRUE(SaveExists());
}

TEST_F(Tutorial, AStepWithoutTriggerLogsAndWaitsForItsOwnEnding) {
    Build(2);
    // The handle is cleared before Start, because the step looks at its trigger when it is set up.
    // The TapTheButton component is still on the object, but the step no longer listens to it, so
    // the click below changes nothing.
    steps[0]->trigger.Reset();
    Testing::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("trigger is null on Step 0"));
    buttons[0]->Click();
    EXPECT_EQ(controller->CurrentStep(), 0);
}

// Locked buttons get back exactly what they had: a hidden one stays hidden, a dead one stays dead.
TEST_F(Tutorial, UnwantedButtonsAreGivenBackExactlyTheStateTheyHad) {
    Build(3);
    Engine::Button& shown = *buttons[2];
    Engine::Object& hiddenObject = scene.CreateObject("Hidden");
    scene.Step(0.02f);
    auto& hidden = hiddenObject.AddComponent<Engine::Button>();
    hiddenObject.SetActive(false);
    // Inactive and not interactable are both the opposite of what the shown button has. Giving the
    // two buttons back with one fixed state would therefore fail for one of them.
    hidden.interactable = false;
    // Step 1 is changed before it starts, which happens at the click on button 0. It locks the
    // button that step 2 will need, so that button must be usable again as soon as step 1 ends.
    steps[1]->setup.unwantedButtons = {Engine::Handle<Engine::Button>(shown), Engine::Handle<Engine::Button>(hidden)};
    // With this flag the locked buttons are also hidden, not just made unresponsive, so both
    // properties have to be restored.
    steps[1]->setup.disappearButtons = true;
    Start();
    buttons[0]->Click();
    EXPECT_FALSE(shown.interactable);
    EXPECT_FALSE(shown.GetObject().ActiveSelf());
    buttons[1]->Click();
    EXPECT_TRUE(shown.interactable);
    EXPECT_TRUE(shown.GetObject().ActiveSelf());
    EXPECT_FALSE(hidden.interactable);
    EXPECT_FALSE(hiddenObject.ActiveSelf());
}

}  // namespace
