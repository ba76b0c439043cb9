/*
 * Checks which interface groups the controller shows for a new game, after a restore and after
 * single show or hide calls, and what it saves about them. Six plain objects stand for the groups,
 * and the tests compare their active flags as one array, so a call that reaches the wrong group
 * fails as well. The cinematic frame is checked through the triggers on its animator.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/scene/scene.h"
#include "engine/ui/ui_animator.h"
#include "game/ui/ui_controller.h"

namespace {

class UIControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& canvas = s.CreateObject("Canvas");
            controller = &canvas.AddComponent<UIController>();
            // This order is also the order of the flags in Shown: index 0 is the movement group
            // and index 5 the warriors.
            const std::array<const char*, 6> names = {"Movement", "Quantity", "Wallet", "Task", "Settlers", "Warriors"};
            for (std::size_t i = 0; i < groups.size(); ++i) groups[i] = &s.CreateObject(names[i], &canvas);
            controller->movementTutorial = groups[0];
            controller->quantityPanel = groups[1];
            controller->walletPresentors = groups[2];
            controller->tutorialTask = groups[3];
            controller->settlersLimitation = groups[4];
            controller->warriorsLimitation = groups[5];
            frame = &s.CreateObject("Frame", &canvas).AddComponent<Engine::UiAnimator>();
            controller->frame = frame;
        });
    }
    std::array<bool, 6> Shown() const {
        std::array<bool, 6> shown{};
        // Reads each group's own flag, which does not change when the canvas above it is hidden.
        for (std::size_t i = 0; i < groups.size(); ++i) shown[i] = groups[i]->ActiveSelf();
        return shown;
    }

    Engine::Scene scene;
    UIController* controller = nullptr;
    std::array<Engine::Object*, 6> groups{};
    Engine::UiAnimator* frame = nullptr;
};

TEST_F(UIControllerTest, NewGameHidesEveryGroup) {
    controller->Initialize();
    // An empty initializer makes all six flags false, while the groups were created active.
    EXPECT_EQ(Shown(), (std::array<bool, 6>{}));
}

TEST_F(UIControllerTest, RestoringOnlyTheCountersShowsThemAndHidesTheOtherFive) {
    UIControllerSave saved;
    saved.isResourcePresentorsAvailable = true;
    ASSERT_TRUE(controller->RestoringState(saved));
    EXPECT_EQ(Shown(), (std::array<bool, 6>{false, false, true, false, false, false}));
    // The wallet's state is a valid save state but not this component's. It must be refused
    // without touching the groups, so the same flags are expected again.
    EXPECT_FALSE(controller->RestoringState(WalletSave{}));
    EXPECT_EQ(Shown(), (std::array<bool, 6>{false, false, true, false, false, false}));
}

TEST_F(UIControllerTest, ShowAndHideOperationsReachTheirOwnGroup) {
    // Starts with everything hidden. Movement, warriors and settlers are shown and left open,
    // while the task line and the quantity panel are opened and closed again, so indices 0, 4 and
    // 5 remain.
    controller->Initialize();
    controller->ShowMovementTutorial();
    controller->ShowTutorialTask();
    controller->ShowWarriorsLimitation();
    controller->HideTutorialTask();
    controller->ShowSettlersLimitation();
    controller->ShowQuantityPanel();
    controller->HideQuantityPanel();
    EXPECT_EQ(Shown(), (std::array<bool, 6>{true, false, false, false, true, true}));
}

TEST_F(UIControllerTest, CaptureSavesEachGroupsOwnFlagNotItsParents) {
    controller->Initialize();
    controller->ShowWalletPresentors();
    controller->ShowTutorialTask();
    controller->GetObject().SetActive(false);  // the whole canvas hidden, e.g. during a cutscene
    const SaveState state = controller->CaptureState();
    // The saved state is a variant; get_if gives null when it holds another type, so the pointer
    // is checked before it is used.
    const auto* saved = std::get_if<UIControllerSave>(&state);
    ASSERT_NE(saved, nullptr);
    UIControllerSave expected;
    expected.isResourcePresentorsAvailable = true;
    expected.tutorialTaskIsShowing = true;
    // Comparing the whole structure also proves that no flag of a hidden group was saved as shown.
    EXPECT_EQ(*saved, expected);
}

TEST_F(UIControllerTest, CinematicFrameClearsTheOppositeTrigger) {
    // No step runs in this test, so triggers stay set until a call clears them. If both stayed
    // set, the animator would have a show and a hide waiting at the same time.
    controller->ShowCinematicFrame();
    EXPECT_TRUE(frame->IsTriggerSet("Show"));
    controller->HideCinematicFrame();
    EXPECT_FALSE(frame->IsTriggerSet("Show"));
    EXPECT_TRUE(frame->IsTriggerSet("Hide"));
    controller->ShowCinematicFrame();
    EXPECT_FALSE(frame->IsTriggerSet("Hide"));
    EXPECT_TRUE(frame->IsTriggerSet("Show"));
}

}  // namespace
