/*
 * Checks how a ScriptSession turns scripted commands into screen points, walking directions and
 * chosen outcomes for videos and purchases. The fixture builds a small scene afresh for each test,
 * and each test creates its own session on that scene and the walker. The tests call the session
 * directly with hand-made commands, so no script text is parsed and no frame loop runs.
 */
#include <gtest/gtest.h>

#include "app/script_session.h"
#include "engine/ads/rewarded_video_outcomes.h"
#include "engine/store/purchase_outcomes.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

// A camera at the origin, a button in a screen canvas, a walker and a crate with a tap area.
struct ScriptSessionTest : ::testing::Test {
    Engine::Input input;
    // The services hold a pointer to input, so input must stay declared above scene: members are
    // built in declaration order and destroyed in reverse, which lets input outlive the scene.
    Engine::Scene scene{[this] {
        Engine::Services services;
        services.input = &input;
        return services;
    }()};
    Engine::RewardedVideoOutcomes outcomes;
    // Null until SetUp's Load callback has run, so a session may take it only inside a test body.
    Engine::Object* walker = nullptr;

    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            s.CreateObject("Camera").AddComponent<Engine::Camera>();
            Engine::Object& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Engine::Canvas>();
            Engine::Object& button = s.CreateObject("Build button", &canvas);
            button.AddComponent<Engine::RectTransform>().Place({0, 0}, {100, 50}, {40, 20}, {0, 0});
            button.AddComponent<Engine::Image>();
            button.AddComponent<Engine::Button>();
            walker = &s.CreateObject("Walker");
            Engine::Object& crate = s.CreateObject("Crate");
            crate.GetTransform().SetPosition({2.0f, -1.0f, 0.0f});
            auto& area = crate.AddComponent<Engine::BoxCollider2D>();
            area.size = {1.0f, 2.0f};
            // The offset lifts the area off the crate's own position: -1 + 1 puts its middle at y
            // 0, which tells the area's middle apart from the object's origin.
            area.offset = {0.0f, 1.0f};
        });
    }
    static InputCommand Named(InputCommand::Kind kind, const char* name) {
        InputCommand command;
        command.kind = kind;
        command.name = name;
        command.line = 7;
        return command;
    }
};

TEST_F(ScriptSessionTest, PressesTheButtonsCentreAndTapsTheMiddleOfAnObjectsTapArea) {
    ScriptSession session(scene, walker, &outcomes);
    const std::optional<ScriptPoint> press = session.ButtonPoint(Named(InputCommand::Kind::Press, "Build button"));
    ASSERT_TRUE(press);
    // Half the size is added to the placed corner: 100 + 40 / 2 = 120, and 50 + 20 / 2 = 60 for y.
    EXPECT_FLOAT_EQ(press->x, 120.0f);
    EXPECT_FLOAT_EQ(press->y, 60.0f);
    // The tap area's middle is at (2, 0): 144 pixels a world unit right of the screen's centre.
    const std::optional<ScriptPoint> tap = session.ObjectPoint(Named(InputCommand::Kind::TapObject, "Crate"));
    ASSERT_TRUE(tap);
    EXPECT_FLOAT_EQ(tap->x, 640.0f + 2.0f * 72.0f);
    EXPECT_FLOAT_EQ(tap->y, 360.0f);
    EXPECT_FALSE(session.Failed());
}

TEST_F(ScriptSessionTest, AWalkThatCannotMoveEndsAfterAFewFrames) {
    ScriptSession session(scene, walker, &outcomes);
    InputCommand walk = Named(InputCommand::Kind::WalkTo, "Crate");
    EXPECT_EQ(session.WalkDirection(walk, true), 1);
    // Nothing moves the walker between calls, so the session sees a blocked walk. The bound of 100
    // keeps the test from hanging if the direction never becomes 0.
    int frames = 0;
    while (session.WalkDirection(walk, false) != 0 && frames < 100) ++frames;
    // The counter leaves out the call that returns 0, hence one less than stuckFrames.
    EXPECT_EQ(frames, ScriptSession::stuckFrames - 1);
    EXPECT_FALSE(session.Failed()) << "standing at an obstacle is no failure";

    // 0.15 short of the crate's x of 2, so even the first call of a new walk returns 0.
    walker->GetTransform().SetPosition({1.85f, 0.0f, 0.0f});
    EXPECT_EQ(session.WalkDirection(walk, true), 0) << "already within reach";
}

TEST_F(ScriptSessionTest, TheVideoCommandChoosesTheNextOutcome) {
    ScriptSession session(scene, walker, &outcomes);
    session.ChooseVideoOutcome("unavailable");
    EXPECT_TRUE(outcomes.VideoUnavailable());
    session.ChooseVideoOutcome("close");
    // Taking the outcome uses it up, so the order of these two calls matters.
    EXPECT_FALSE(outcomes.TakeWatchedForShow());
    EXPECT_TRUE(outcomes.TakeWatchedForShow()) << "back to watching after one video";
}

TEST_F(ScriptSessionTest, ThePurchaseCommandChoosesTheNextBuyersAnswer) {
    Engine::PurchaseOutcomes purchases;
    ScriptSession session(scene, walker, &outcomes, &purchases);
    session.ChoosePurchaseOutcome("fail");
    EXPECT_EQ(purchases.Chosen(), Engine::PurchaseOutcome::Fail);
    // Chosen only looks, so "fail" is still pending here and "buy" replaces it; TakeChosen then
    // clears the choice.
    session.ChoosePurchaseOutcome("buy");
    EXPECT_EQ(purchases.TakeChosen(), Engine::PurchaseOutcome::Buy);
    EXPECT_EQ(purchases.Chosen(), std::nullopt) << "one purchase uses the choice up";
}

}  // namespace
