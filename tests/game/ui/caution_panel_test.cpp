/*
 * Checks the panel that warns the player why an action is not possible: which text key each case
 * selects, which text appears in the device's language, and how the panel's appearance is started
 * and restarted. Showing a caution sets the text at once but only sets a trigger on the animator,
 * so the tests step the scene before they look at the animation. The cancel dialog on the same
 * panel is opened and closed separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "game/startup/localization_manager.h"
#include "game/startup/localized_text.h"
#include "game/ui/caution_panel.h"
#include "tests/support/fixed_device.h"
#include "tests/support/log_capture.h"

namespace {

// Seconds per step. Twenty steps are 0.4 seconds, still within the one-second appearance, and
// sixty are 1.2 seconds, past its end.
constexpr float frame = 0.02f;

// A caution panel whose appearance fades in over a second and hides again, with an English table.
class CautionPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The device is in place before Load creates the components, and it reports English. The
        // other four services are left null.
        scene.SetServices({&device, nullptr, nullptr, nullptr, nullptr});
        scene.Load([&](Engine::Scene& s) {
            manager = &s.CreateObject("Localization").AddComponent<LocalizationManager>();
            Engine::Object& panel = s.CreateObject("Caution");
            caution = &panel.AddComponent<CautionPanel>();
            panel.AddComponent<Engine::CanvasGroup>().SetAlpha(0.0f);
            animator = &panel.AddComponent<Engine::UiAnimator>();
            animator->AddState({"Hidden", 0.0f, 0.0f, 0.0f, {}, {}, {}});
            // The last value names the state that follows by itself, so Shown falls back to Hidden
            // without another trigger.
            animator->AddState({"Shown", 1.0f, 1.0f, 0.0f, {}, {}, "Hidden"});
            // The trigger name comes from the panel's own constant, so the animator and the panel
            // cannot drift apart.
            animator->AddTransition(CautionPanel::showTrigger, "Shown");
            caution->animator = animator;
            Engine::Object& message = s.CreateObject("Message", &panel);
            label = &message.AddComponent<Engine::Text>();
            caution->cautionMessage = message.AddComponent<LocalizedText>();
            modal = &s.CreateObject("CancelDialog", &panel);
            modal->SetActive(false);
            caution->modalWindow = modal;
        });
        // Each key holds the Russian text first and the English second. Just two cautions have
        // texts here, which is why the test of the whole key table compares keys and not labels.
        manager->SetParsedLocalization({{"caution_need_coins", {"НУЖНО ЗОЛОТО", "NOT ENOUGH GOLD"}},
                                        {"caution_need_wood", {"НУЖНО ДЕРЕВО", "NOT ENOUGH WOOD"}}});
    }

    // Declared before the scene and so destroyed after it, because the scene keeps a pointer to
    // the device.
    Testing::FixedDevice device{Engine::SystemLanguage::English};
    Testing::LogCapture log;
    Engine::Scene scene;
    LocalizationManager* manager = nullptr;
    CautionPanel* caution = nullptr;
    Engine::UiAnimator* animator = nullptr;
    Engine::Text* label = nullptr;
    Engine::Object* modal = nullptr;
};

TEST_F(CautionPanelTest, EveryCaseHasItsKey) {
    // Keys do not follow from the enum names (Rock uses rocks, Diamonds uses gems), so each pair
    // is written out.
    const std::vector<std::pair<CautionCase, std::string>> table = {
        {CautionCase::NotEnoughCoins, "caution_need_coins"},
        {CautionCase::NotEnoughWood, "caution_need_wood"},
        {CautionCase::NotEnoughRock, "caution_need_rocks"},
        {CautionCase::NotEnoughDiamonds, "caution_need_gems"},
        {CautionCase::MaxUnitsInSquad, "caution_max_team"},
        {CautionCase::NoCastle, "caution_no_castle"},
        {CautionCase::NeedUpgradeCastle, "caution_need_upgrade_castle"},
        {CautionCase::NoApartment, "caution_no_house"},
        {CautionCase::HaveMaxSettlers, "caution_have_max_settlers"},
        {CautionCase::NoBarrack, "caution_no_barrack"},
        {CautionCase::HaveMaxWarriors, "caution_have_max_warriors"},
        {CautionCase::TooEarlyToBuildStorage, "caution_tooEarlyStorageBuilding"},
        {CautionCase::TooEarlyToBuildLoggerSchool, "caution_tooEarlyToBuildLogger"},
        {CautionCase::SchoolIsBusy, "caution_schoolIsBusy"},
    };
    for (const auto& [cautionCase, key] : table) {
        caution->ShowCautionMessage(cautionCase);
        EXPECT_EQ(caution->cautionMessage->key, key);
    }
}

TEST_F(CautionPanelTest, ShowsTheTextInTheSelectedLanguageAndAppears) {
    caution->ShowCautionMessage(CautionCase::NotEnoughCoins);
    // The label is right before any step has run; only the animation needs the scene to advance.
    EXPECT_EQ(label->text, "NOT ENOUGH GOLD");
    scene.Step(frame);
    EXPECT_EQ(animator->CurrentState(), "Shown");
    for (int i = 0; i < 60; ++i) scene.Step(frame);
    EXPECT_EQ(animator->CurrentState(), "Hidden");
}

TEST_F(CautionPanelTest, TwoCautionsInOneFrameShowTheSecondTextAndRestartTheAppearanceOnce) {
    caution->ShowCautionMessage(CautionCase::NotEnoughCoins);
    // Puts the animation 0.4 seconds into Shown, so that a restart can be told from an appearance
    // that simply goes on.
    for (int i = 0; i < 20; ++i) scene.Step(frame);
    ASSERT_EQ(animator->CurrentState(), "Shown");
    caution->ShowCautionMessage(CautionCase::NotEnoughCoins);
    // Both calls set the same trigger before the animator runs, so they merge into one restart
    // while the later text replaces the earlier one.
    caution->ShowCautionMessage(CautionCase::NotEnoughWood);
    scene.Step(frame);
    EXPECT_EQ(label->text, "NOT ENOUGH WOOD");
    EXPECT_EQ(animator->CurrentState(), "Shown");
    // Zero after a step means that Shown was entered again in that step; without the restart the
    // time would be above 0.4.
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f);
    EXPECT_FALSE(animator->IsTriggerSet(CautionPanel::showTrigger));  // nothing left to run it again
}

TEST_F(CautionPanelTest, ACaseOutsideTheTableIsLoggedAndShowsNothing) {
    caution->ShowCautionMessage(CautionCase::NotEnoughWood);
    // No step has run, so the trigger of the valid caution is still set. Clearing it means that a
    // trigger found at the end could only come from the unknown cases.
    animator->ResetTrigger(CautionPanel::showTrigger);
    // The known cases run from 0 to 13, so 14 and -1 are the nearest values outside them.
    caution->ShowCautionMessage(static_cast<CautionCase>(14));
    caution->ShowCautionMessage(static_cast<CautionCase>(-1));
    EXPECT_EQ(log.Count("Unknown caution case"), 2);
    EXPECT_EQ(label->text, "NOT ENOUGH WOOD");
    EXPECT_FALSE(animator->IsTriggerSet(CautionPanel::showTrigger));
}

TEST_F(CautionPanelTest, CancelDialogOpensAndCloses) {
    // SetUp leaves the dialog inactive, so the first check sees a real change.
    caution->ShowCancelTransitioningDialog();
    EXPECT_TRUE(modal->ActiveSelf());
    caution->HideCancelTransitioningDialog();
    EXPECT_FALSE(modal->ActiveSelf());
}

TEST_F(CautionPanelTest, RegistersAsTheSingleInstance) {
    // The instance is static while each test builds a new scene, so it has to point at the panel
    // of the current one.
    EXPECT_EQ(CautionPanel::instance, caution);
}

}  // namespace
