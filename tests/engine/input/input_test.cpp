/*
 * Pointer and key calls are collected between frames and become visible when a frame begins,
 * either through BeginFrame with an absolute time or through a Step of the scene the input is
 * attached to. The tests feed such calls in and check the phase, movement and order of touches
 * that each frame then shows. An ended or cancelled touch stays visible for one frame and is gone
 * in the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;

TEST(Input, FingerGoesThroughItsPhasesFrameByFrame) {
    Input input;
    input.PointerDown(0, {100, 50});
    input.BeginFrame(1.0);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.PrimaryDownThisFrame());
    EXPECT_EQ(input.PrimaryPosition(), (Vector2{100, 50}));

    // Two moves in one frame merge into one change, measured from the last frame's position: 130 -
    // 100 and 55 - 50 give (30, 5).
    input.PointerMove(0, {110, 50});
    input.PointerMove(0, {130, 55});
    input.BeginFrame(1.5);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{30, 5}));
    EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, 0.5f);
    EXPECT_FALSE(input.PrimaryDownThisFrame());

    input.BeginFrame(1.75);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{0, 0}));

    // Lifting the finger also carries a position, so the Ended frame can have movement of its own:
    // 140 - 130 gives 10.
    input.PointerUp(0, {140, 55});
    input.BeginFrame(2.0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{10, 0}));
    EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, 0.5f) << "since the last change, the move at 1.5";
    EXPECT_TRUE(input.PrimaryUpThisFrame());

    input.BeginFrame(2.25);
    EXPECT_EQ(input.TouchCount(), 0);
}

// Both calls arrive before the first frame. The release is held back for one frame, so code that
// looks for Began doesn't miss a fast tap.
TEST(Input, QuickTapBetweenFramesIsSeenBeganThenEnded) {
    Input input;
    input.PointerDown(3, {10, 10});
    input.PointerUp(3, {12, 10});
    input.BeginFrame(0.1);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.PrimaryDownThisFrame());
    input.BeginFrame(0.2);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{12, 10}));
}

TEST(Input, SecondFingerIsNotPrimaryAndTouchesKeepDownOrder) {
    Input input;
    input.PointerDown(1, {10, 10});
    input.BeginFrame(0.1);
    input.PointerDown(2, {500, 10});
    input.BeginFrame(0.2);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(input.PrimaryDownThisFrame());
    // The cancelled finger keeps index 0 for its last frame, then finger 2 moves down from index
    // 1. An index is therefore good for one frame only, and fingerId is what identifies a touch.
    input.PointerCancel(1);
    input.BeginFrame(0.3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    input.BeginFrame(0.4);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
}

TEST(Input, MovementKeysGiveAnAxisAndNotifyAtFrameStart) {
    Engine::Scene scene;
    Input input;
    input.AttachTo(scene);
    std::vector<std::pair<int, bool>> changes;
    input.OnMovementKey.Add([&](int side, bool pressed) { changes.emplace_back(side, pressed); });
    // The key is only recorded here. The handler runs when the scene steps, which is why the list
    // is still empty on the next line.
    input.MovementKey(-1, true);
    EXPECT_TRUE(changes.empty());
    scene.Step(0.1f);
    EXPECT_EQ(input.MovementAxis(), -1);
    input.MovementKey(1, true);
    scene.Step(0.1f);
    // Both sides are held, and -1 + 1 cancels out. Releasing the left one leaves the right one in
    // force, without a new press.
    EXPECT_EQ(input.MovementAxis(), 0);
    input.MovementKey(-1, false);
    scene.Step(0.1f);
    EXPECT_EQ(input.MovementAxis(), 1);
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{-1, true}, {1, true}, {-1, false}}));
}

}  // namespace
