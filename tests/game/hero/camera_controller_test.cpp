/*
 * Steps a camera rig and a parallax background frame by frame and compares their positions with
 * values worked out from the speeds set here. The rig follows the hero until observer mode hands
 * it to the finger, and battle mode overrides observer mode; zoom, fling and fade go on over the
 * following steps. Pointer events are given by hand between steps, so the order of event, step and
 * check matters.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_animator.h"
#include "game/hero/background_parallax_controller.h"
#include "game/hero/camera_controller.h"
#include "game/hero/player.h"

namespace {

constexpr float frame = 0.02f;

// A rig over a hero with two building detectors and a fader, fed by a hand-stepped input.
struct Rig : ::testing::Test {
    // The scene's services hold the address of this input, so it is declared first and outlives
    // the scene.
    Engine::Input input;
    Engine::Scene scene;
    Player* hero = nullptr;
    Engine::BoxCollider2D* heroCollider = nullptr;
    Engine::Camera* camera = nullptr;
    CameraController* rig = nullptr;
    Engine::UiAnimator* fader = nullptr;
    Engine::Object* detectorOn = nullptr;
    Engine::Object* detectorOff = nullptr;

    Rig() {
        Engine::Services services;
        services.input = &input;
        scene.SetServices(services);
        input.AttachTo(scene);
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& heroObject = s.CreateObject("Hero");
            hero = &heroObject.AddComponent<Player>();
            hero->defaultSpeed = 2.0f;
            heroCollider = &heroObject.AddComponent<Engine::BoxCollider2D>();
            Engine::Object& rigObject = s.CreateObject("Rig");
            camera = &s.CreateObject("Camera", &rigObject).AddComponent<Engine::Camera>(5.0f);
            rig = &rigObject.AddComponent<CameraController>();
            rig->_camera = camera;
            rig->player = hero;
            rig->defaultCameraSize = 5.0f;
            rig->observerModeCameraSize = 7.0f;
            rig->zoomOutSpeed = 1.0f;
            rig->distanceToPlayerForBoost = 3.0f;
            rig->speedBoostMultiplier = 2.0f;
            rig->accelerationCooficient = 0.01f;
            rig->accelerationLimit = 20.0f;
            rig->accelerationReduceValue = 5.0f;
            detectorOn = &s.CreateObject("Detector");
            detectorOff = &s.CreateObject("Off detector");
            detectorOff->SetActive(false);
            rig->buildingsDetectors = {detectorOn, detectorOff};
            fader = &s.CreateObject("Fader").AddComponent<Engine::UiAnimator>();
            for (const char* state : {CameraController::idleState, CameraController::fadeInState, CameraController::fadeOutState}) {
                fader->AddState(Engine::UiAnimationState::Hold(state));
            }
            rig->fader = fader;
        });
    }
    float RigX() const { return rig->GetTransform().Position().x; }
    // The small margin absorbs rounding in the summed time, so that 0.2 seconds give 10 steps of
    // 0.02 and not an eleventh.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame) scene.Step(frame);
    }
};

// At 10 units the hero is beyond the boost distance of 3, so one step covers 2 * 2 * 0.02 = 0.08;
// at 1 unit it covers 0.04.
TEST_F(Rig, FollowsTheHeroFasterWhenFarBehind) {
    hero->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    scene.Step(frame);
    EXPECT_NEAR(RigX(), 2.0f * 2.0f * frame, 1e-4f) << "boosted beyond the distance";
    hero->GetTransform().SetPosition({RigX() + 1.0f, 0.0f, 0.0f});
    const float before = RigX();
    scene.Step(frame);
    EXPECT_NEAR(RigX() - before, 2.0f * frame, 1e-4f) << "the hero's own speed when close";
}

// The size changes by 1 a second: 5.02 after one frame, then 7 after two seconds, where it must
// stay for the rest of the run. One second back gives 6.
TEST_F(Rig, ZoomEasesTowardsTheObserverSizeWithoutOvershooting) {
    rig->EnableObserverMode();
    scene.Step(frame);
    EXPECT_NEAR(camera->OrthographicSize(), 5.0f + frame, 1e-4f);
    Run(3.0f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.0f);
    rig->DisableObserverMode();
    Run(1.0f);
    EXPECT_NEAR(camera->OrthographicSize(), 6.0f, 1e-3f);
}

TEST_F(Rig, DraggingMovesTheWorldWithTheFingerThenTheFlingDecaysAndStops) {
    rig->EnableObserverMode();
    input.PointerDown(0, {600.0f, 300.0f});
    scene.Step(frame);
    const float unitsPerPixel = rig->WorldUnitsPerScreenPixel();
    ASSERT_GT(unitsPerPixel, 0.0f);
    input.PointerMove(0, {500.0f, 300.0f});
    scene.Step(frame);
    // The finger went 100 px to the left, so the rig goes right by the same distance and the world
    // stays under the finger.
    EXPECT_NEAR(RigX(), 100.0f * unitsPerPixel, 1e-4f);
    input.PointerMove(0, {400.0f, 300.0f});
    scene.Step(frame);
    input.PointerUp(0, {380.0f, 300.0f});
    scene.Step(frame);
    // The last step moved 20 px in one frame of real time.
    const float fling = 20.0f / frame * 0.01f;
    // 20 px in 0.02 s times 0.01 gives a fling of 10, below the limit of 20. The release frame
    // already takes off 5 * 0.02, which leaves 9.9.
    EXPECT_NEAR(rig->Acceleration(), fling - 5.0f * frame, 1e-3f);
    const float released = RigX();
    Run(0.5f);
    EXPECT_GT(RigX(), released) << "inertia carries the view on";
    // Losing 5 a second, a fling of 10 ends within about 100 frames; the cap of 500 makes an
    // endless one fail instead of hanging the test.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 500 && rig->Acceleration() != 0.0f; ++i) scene.Step(frame);
        return rig->Acceleration() == 0.0f;
    }());
    const float stopped = RigX();
    Run(0.2f);
    EXPECT_FLOAT_EQ(RigX(), stopped);
}

TEST_F(Rig, ATouchThatEndsWithoutMovingLeavesNoFling) {
    rig->EnableObserverMode();
    input.PointerDown(0, {600.0f, 300.0f});
    scene.Step(frame);
    input.PointerUp(0, {600.0f, 300.0f});
    scene.Step(frame);
    EXPECT_EQ(rig->Acceleration(), 0.0f);
}

// Both events come before a single step, so no time lies between them; a speed divided by that
// time would be infinite or NaN and spread to the rig's position.
TEST_F(Rig, AFingerThatLiftsInTheFrameItWentDownHasNoSpeedToFling) {
    rig->EnableObserverMode();
    input.PointerDown(0, {600.0f, 300.0f});
    input.PointerUp(0, {500.0f, 300.0f});
    Run(0.1f);
    EXPECT_TRUE(std::isfinite(rig->Acceleration()));
    EXPECT_TRUE(std::isfinite(RigX()));
}

// The second call must not record the detectors again: both are off by then, and the one that had
// been on would stay off afterwards.
TEST_F(Rig, ObserverModeSwitchesBackOnOnlyWhatItSwitchedOff) {
    rig->EnableObserverMode();
    rig->EnableObserverMode();
    EXPECT_FALSE(detectorOn->ActiveSelf());
    EXPECT_FALSE(heroCollider->Enabled());
    rig->DisableObserverMode();
    EXPECT_TRUE(detectorOn->ActiveSelf());
    EXPECT_FALSE(detectorOff->ActiveSelf()) << "it was off before observer mode";
    EXPECT_TRUE(heroCollider->Enabled());
}

TEST_F(Rig, ReturningGlidesWhenTheHeroIsSeenAndFadesOnceWhenNot) {
    rig->EnableObserverMode();
    rig->MoveCameraToPlayer();
    EXPECT_FALSE(rig->IsInObserverMode());
    EXPECT_FALSE(rig->IsFading());

    // An unseen hero is reached by a jump behind the fade. Following at the boosted 4 units a
    // second would cover only 2.4 of the 40 units in the 0.6 seconds before the position is
    // checked.
    hero->GetTransform().SetPosition({40.0f, 0.0f, 0.0f});
    rig->EnableObserverMode();
    rig->SetPlayerVisibilityFlag(false);
    rig->MoveCameraToPlayer();
    EXPECT_EQ(fader->CurrentState(), CameraController::fadeInState);
    Run(0.2f);
    rig->MoveCameraToPlayer();
    EXPECT_EQ(fader->CurrentState(), CameraController::fadeInState) << "a second press is ignored";
    Run(0.4f);
    EXPECT_EQ(fader->CurrentState(), CameraController::fadeOutState);
    EXPECT_FALSE(rig->IsInObserverMode());
    EXPECT_NEAR(RigX(), 40.0f, 0.1f);
    Run(0.6f);
    EXPECT_EQ(fader->CurrentState(), CameraController::idleState);
}

// The rig heads for the battle point at 2 * 1.5 = 3 units a second although observer mode is on.
// Only x follows; the point's height of 3 is ignored.
TEST_F(Rig, BattleModeComesFirst) {
    rig->EnableObserverMode();
    rig->EnableBattleMode({8.0f, 3.0f, 0.0f});
    Run(1.0f);
    EXPECT_NEAR(RigX(), 2.0f * 1.5f * 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(rig->GetTransform().Position().y, 0.0f);
}

// A layer stands at its start plus the target's x times its speed. With the target at 24 the far
// layer lags by 24 * 0.5 = 12, more than its start of 1 plus its width of 10, so the start becomes
// 11 and the layer stands at 23 one frame later.
TEST(Parallax, LayersMoveAtTheirSpeedsAndWrapByTheirWidth) {
    Engine::Scene scene;
    BackgroundParallaxController* parallax = nullptr;
    Engine::Object* target = nullptr;
    Engine::Object* far = nullptr;
    Engine::Object* fixed = nullptr;
    scene.Load([&](Engine::Scene& s) {
        target = &s.CreateObject("Camera");
        far = &s.CreateObject("Far");
        far->GetTransform().SetPosition({1.0f, 4.0f, 0.0f});
        fixed = &s.CreateObject("Fixed");
        parallax = &s.CreateObject("Background").AddComponent<BackgroundParallaxController>();
        parallax->LayerObjects = {far, fixed};
        parallax->layerSpeed = {0.5f, 0.0f};
        parallax->layerOffset = {10.0f, 10.0f};
        parallax->target = target;
    });
    scene.Step(frame);
    target->GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
    scene.Step(frame);
    EXPECT_FLOAT_EQ(far->GetTransform().Position().x, 8.0f * 0.5f + 1.0f);
    EXPECT_FLOAT_EQ(far->GetTransform().Position().y, 4.0f);
    EXPECT_FLOAT_EQ(fixed->GetTransform().Position().x, 0.0f);
    // The far layer has travelled 12 behind the view: more than its width past its start.
    target->GetTransform().SetPosition({24.0f, 0.0f, 0.0f});
    scene.Step(frame);
    EXPECT_FLOAT_EQ(parallax->StartPosition(0), 11.0f);
    scene.Step(frame);
    EXPECT_FLOAT_EQ(far->GetTransform().Position().x, 24.0f * 0.5f + 11.0f) << "the jump shows at the next frame";
    target->GetTransform().SetPosition({-30.0f, 0.0f, 0.0f});
    // The fixed layer's start reached 20 in the two frames at 24; each frame now takes one width
    // off: 10, 0, -10, -20.
    for (int i = 0; i < 4; ++i) scene.Step(frame);
    EXPECT_FLOAT_EQ(parallax->StartPosition(1), -20.0f) << "it wraps backwards too, one width a frame";
}

}  // namespace
