/*
 * Sends taps through an input, a camera, an event system and a canvas to the tap reader, and
 * checks which unit joins the squad, which one is selected and what cancels the selection. A first
 * tap on a unit near the hero recruits it and a second selects it, so tests that need a selection
 * tap the same unit twice. Positions in the world are turned into screen points by the camera,
 * while interface taps use screen points directly.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_animator.h"
#include "game/hero/input_touch_reader.h"
#include "game/hero/movement_button.h"
#include "game/ui/caution_panel.h"
#include "tests/game/units/unit_village.h"

namespace {

using Testing::frame;

// The test street seen by a camera, with the caution panel, the event system and a tap reader.
// Unit 0 stands by the hero, unit 1 far away.
struct Taps : ::testing::Test {
    Engine::Input input;
    Testing::UnitVillage village{3};
    Engine::Camera* camera = nullptr;
    Engine::UiAnimator* caution = nullptr;
    InputTouchReader* reader = nullptr;
    Engine::Object* panel = nullptr;
    MovementButton* button = nullptr;

    Taps() {
        Engine::Services services;
        services.input = &input;
        village.scene.SetServices(services);
        input.AttachTo(village.scene);
        village.scene.Load([&](Engine::Scene& s) {
            Engine::Object& cameraObject = s.CreateObject("Camera");
            cameraObject.GetTransform().SetPosition({-40.0f, 2.0f, -10.0f});
            camera = &cameraObject.AddComponent<Engine::Camera>(5.0f);
            s.CreateObject("Events").AddComponent<Engine::EventSystem>();
            Engine::Object& cautionObject = s.CreateObject("Caution");
            caution = &cautionObject.AddComponent<Engine::UiAnimator>();
            cautionObject.AddComponent<CautionPanel>().animator = caution;
            reader = &s.CreateObject("Reader").AddComponent<InputTouchReader>();
            reader->player = village.hero;
            reader->squad = village.squad;
            Engine::Object& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Engine::Canvas>();
            panel = &s.CreateObject("Panel", &canvas);
            panel->SetLayer("UI");
            panel->AddComponent<Engine::RectTransform>().Place({0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 720.0f}, {0.0f, 0.0f});
            panel->AddComponent<Engine::Image>();
            Engine::Object& buttonObject = s.CreateObject("Button", &canvas);
            buttonObject.SetLayer("UI");
            buttonObject.AddComponent<Engine::RectTransform>().Place({1.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 720.0f}, {1.0f, 0.0f});
            buttonObject.AddComponent<Engine::Image>();
            button = &buttonObject.AddComponent<MovementButton>();
        });
        village.hero->GetObject().AddComponent<Engine::BoxCollider2D>().size = {0.8f, 1.6f};
        const float xs[] = {-39.5f, -36.0f, -40.5f};
        for (int i = 0; i < 3; ++i) {
            village.SetUp(Testing::UnitVillage::Record(UnitRole::Knight, ActivityName::Job, xs[i]), i);
            Engine::Object& unit = village.unit(i).GetObject();
            unit.SetLayer("Units");
            auto& tapArea = unit.AddComponent<Engine::BoxCollider2D>();
            tapArea.size = {0.9f, 1.7f};
            // Raising the centre by half the height makes the area run from the unit's position up
            // to 1.7, so a tap aimed 0.8 above that position lands inside.
            tapArea.offset = {0.0f, 0.85f};
        }
        // Gives the units a frame to notice the hero, since the tests expect the near one to be
        // ready for interaction before the first tap.
        village.scene.Step(frame);
    }
    CautionPanel* Panel() { return CautionPanel::instance; }
    // Press and release each get their own step, so the reader meets them in separate frames, as
    // with a real finger.
    void TapAt(Engine::Vector3 world) {
        const Engine::Vector2 screen = camera->WorldToScreen(world);
        input.PointerDown(0, screen);
        village.scene.Step(frame);
        input.PointerUp(0, screen);
        village.scene.Step(frame);
    }
    void TapUnit(int index) { TapAt(village.Position(index) + Engine::Vector3{0.0f, 0.8f, 0.0f}); }
    bool InSquad(int index) { return village.squad->HasUnit(village.unit(index)); }
};

// The tap on the far unit 1 is not simply ignored: it recruits nobody but still clears the
// selection of unit 0.
TEST_F(Taps, ANearUnitJoinsAFarOneOnlyCancelsTheSelection) {
    ASSERT_TRUE(village.unit(0).CanInteract());
    TapUnit(0);
    EXPECT_TRUE(InSquad(0));
    EXPECT_EQ(village.unit(0).GetCurrentActivity(), ActivityName::Following);
    TapUnit(0);
    EXPECT_EQ(village.squad->GetSelectedUnit(), &village.unit(0));
    EXPECT_FALSE(village.unit(1).CanInteract());
    TapUnit(1);
    EXPECT_FALSE(InSquad(1));
    EXPECT_EQ(village.squad->GetSelectedUnit(), nullptr);
}

// Unit 0 fills the squad at a limit of 1. The caution still appears for unit 2 with recruiting
// switched off, so that switch must not silence the message about a full squad.
TEST_F(Taps, AFullSquadShowsTheCautionEvenWithRecruitingSwitchedOff) {
    village.squad->countLimit = 1;
    TapUnit(0);
    reader->canRecruitUnits = false;
    TapUnit(2);
    EXPECT_FALSE(InSquad(2));
    EXPECT_TRUE(caution->IsTriggerSet(CautionPanel::showTrigger));
}

TEST_F(Taps, TheInterfaceTakesItsTapsAndAMovementButtonDeselectsFirst) {
    TapUnit(0);
    TapUnit(0);
    ASSERT_EQ(village.squad->GetSelectedUnit(), &village.unit(0));
    // The panel on the left covers x 100 and the movement button on the right covers x 1200. Both
    // take the press, but only the button clears the selection, and it does so before the release.
    input.PointerDown(1, {100.0f, 300.0f});
    village.scene.Step(frame);
    EXPECT_EQ(village.squad->GetSelectedUnit(), &village.unit(0)) << "a panel tap deselects nothing";
    input.PointerUp(1, {100.0f, 300.0f});
    village.scene.Step(frame);
    input.PointerDown(1, {1200.0f, 300.0f});
    village.scene.Step(frame);
    EXPECT_EQ(village.squad->GetSelectedUnit(), nullptr);
    EXPECT_FALSE(InSquad(2));
}

TEST_F(Taps, EmptyGroundCancelsTheSelection) {
    TapUnit(0);
    TapUnit(0);
    // A height of 4 is well above the 1.7 high tap areas, so no unit is hit.
    TapAt({-38.0f, 4.0f, 0.0f});
    EXPECT_EQ(village.squad->GetSelectedUnit(), nullptr);
    EXPECT_EQ(reader->LastUnitTouched(), nullptr);
}

// Switching the detector off must end the interaction at once, before a step runs. After switching
// it on, one step passes before the unit is expected to see the hero again.
TEST_F(Taps, AUnitWhoseDetectorIsOffCannotBeRecruitedUntilItIsBackOn) {
    village.unit(0).detector->GetObject().SetActive(false);
    EXPECT_FALSE(village.unit(0).CanInteract()) << "switching the detector off reports the hero leaving";
    TapUnit(0);
    EXPECT_FALSE(InSquad(0));
    village.unit(0).detector->GetObject().SetActive(true);
    village.scene.Step(frame);
    EXPECT_TRUE(village.unit(0).CanInteract()) << "on again while the hero stands there reports it entering";
    // The hero's own collider switched off counts as leaving too.
    village.hero->GetComponent<Engine::BoxCollider2D>()->SetEnabled(false);
    // No step runs before this check, so the leaving has to be reported during the SetEnabled call
    // itself.
    EXPECT_FALSE(village.unit(0).CanInteract());
}

}  // namespace
