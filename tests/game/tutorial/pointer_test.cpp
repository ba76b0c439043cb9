/*
 * Checks the tutorial pointer in two layers. The geometry functions are pure, so tables of numbers
 * cover where the pointer hangs and how far it turns. The brain is tested in a scene, where
 * setting a target either shows the arrow or hides it and logs why.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/rect_transform.h"
#include "game/tutorial/pointer_brain.h"
#include "game/tutorial/pointer_geometry.h"
#include "tests/support/log_capture.h"
#include "tests/support/persistent_scene.h"

namespace {

using namespace Vastholm::Tutorial;

constexpr float left = -90.0f;
constexpr float right = 90.0f;
constexpr float straight = 0.0f;

// A target nearer than the reach gets the pointer right above it; otherwise the pointer stops at
// player plus or minus reach, e.g. 5 + 8 = 13 for a target at 30 and 5 - 8 = -3 for one at -30.
// The height is passed through.
TEST(PointerGeometry, ThePointerHangsOverTheTargetOnScreenAndAtTheEdgeOtherwise) {
    struct Case {
        const char* name;
        float target, player, reach, expectedX;
    };
    const Case cases[] = {
        {"on screen", 10.0f, 5.0f, 8.0f, 10.0f},
        {"far right", 30.0f, 5.0f, 8.0f, 13.0f},
        {"far left", -30.0f, 5.0f, 8.0f, -3.0f},
        {"exactly a reach away counts as off screen", 13.0f, 5.0f, 8.0f, 13.0f},
        {"same x", 5.0f, 5.0f, 8.0f, 5.0f},
        {"same x with no reach: sign 0 counts as right", 5.0f, 5.0f, 0.0f, 5.0f},
        {"no reach, target left", 4.0f, 5.0f, 0.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::Vector3 at = PointerPositionOverTarget(c.target, c.player, c.reach, 4.5f);
        EXPECT_FLOAT_EQ(at.x, c.expectedX);
        EXPECT_FLOAT_EQ(at.y, 4.5f);
    }
}

// The last argument pulls the edge position inward: 5 + 8 - 1.5 = 11.5 and 5 - 8 + 1.5 = -1.5. It
// does not move a pointer that is over its target.
TEST(PointerGeometry, AWaitingPointerStaysInsideTheScreenEdge) {
    EXPECT_FLOAT_EQ(PointerPositionOverTarget(30.0f, 5.0f, 8.0f, 4.5f, 1.5f).x, 11.5f);
    EXPECT_FLOAT_EQ(PointerPositionOverTarget(-30.0f, 5.0f, 8.0f, 4.5f, 1.5f).x, -1.5f);
    EXPECT_FLOAT_EQ(PointerPositionOverTarget(10.0f, 5.0f, 8.0f, 4.5f, 1.5f).x, 10.0f) << "on screen: over it";
}

// The turn grows with the distance between straightDistance and reach, and is full beyond that.
// Half way is (6 - 2) / (10 - 2) = 0.5 of the left angle, so -45. If straightDistance is not below
// reach that divisor would be zero or negative, and the answer is straight.
TEST(PointerGeometry, ThePointerTurnsFromSidewaysToStraightAsTheHeroComesNear) {
    struct Case {
        const char* name;
        float target, player, reach, straightDistance;
        // Empty means there is no side to turn to, so the caller keeps the angle it has.
        std::optional<float> expected;
    };
    const Case cases[] = {
        {"hero a screen half right of it points left", 0.0f, 10.0f, 10.0f, 2.0f, left},
        {"hero far left points right", 0.0f, -40.0f, 10.0f, 2.0f, right},
        {"within the straight distance", 0.0f, 1.5f, 10.0f, 2.0f, straight},
        {"half way", 0.0f, 6.0f, 10.0f, 2.0f, left * 0.5f},
        {"same x keeps the turn", 3.0f, 3.0f, 10.0f, 2.0f, std::nullopt},
        {"M = D points straight", 0.0f, 4.0f, 10.0f, 10.0f, straight},
        {"M past D points straight", 0.0f, -4.0f, 10.0f, 12.0f, straight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<float> angle =
            PointerAngleToTarget(c.target, c.player, c.reach, c.straightDistance, left, right, straight);
        ASSERT_EQ(angle.has_value(), c.expected.has_value());
        if (angle) {
            EXPECT_FLOAT_EQ(*angle, *c.expected);
        }
    }
}

// The scene base comes first, so it is built before the constructor below uses it.
struct Pointer : Testing::PersistentScene, ::testing::Test {
    PointerBrain* pointer = nullptr;
    Engine::Object* visual = nullptr;
    Engine::Object* plain = nullptr;

    Pointer() {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& object = s.CreateObject("Pointer");
            visual = &s.CreateObject("Arrow", &object);
            // The arrow starts hidden, so it can only become visible through SetTarget.
            visual->SetActive(false);
            pointer = &object.AddComponent<PointerBrain>();
            pointer->visual = Engine::Handle<Engine::Object>(visual);
            plain = &s.CreateObject("Plain");
        });
    }
};

// A button without a rectangle, or a building without a point to aim at, hides the pointer; the
// caller's description is a value and keeps its target.
TEST_F(Pointer, ATargetWithoutRectangleOrPointHidesThePointerAndLogs) {
    Testing::LogCapture log;
    const PointerTargetData asButton{Engine::Handle<Engine::Object>(plain), PointerTargetType::Button, true};
    pointer->SetTarget(asButton);
    EXPECT_FALSE(pointer->IsShown());
    EXPECT_TRUE(log.Contains("can't aim at Plain: it has no rectangle"));
    EXPECT_TRUE(asButton.target);

    pointer->SetTarget({Engine::Handle<Engine::Object>(plain), PointerTargetType::Building, true});
    EXPECT_FALSE(visual->ActiveSelf());
    EXPECT_TRUE(log.Contains("it has no point to aim at"));

    // The same description that failed before now works, so the rectangle is looked up when the
    // target is set.
    plain->AddComponent<Engine::RectTransform>();
    pointer->SetTarget(asButton);
    EXPECT_TRUE(pointer->IsShown());
    pointer->SetTarget({});
    EXPECT_FALSE(pointer->IsShown()) << "an empty target hides it";
}

}  // namespace
