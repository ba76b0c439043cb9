/*
 * Covers the parts of the engine core that other objects lean on: handles that notice destruction,
 * transforms that follow a parent, and the vector and angle arithmetic beneath them. Destruction
 * is deferred, so the handle tests step the scene before they expect a target to be gone.
 * Transforms answer at once, and their tests need no step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/scene.h"

namespace {

using Engine::Handle;
using Engine::Object;
using Engine::Quaternion;
using Engine::Scene;
using Engine::Vector3;

struct Marker : Engine::Component {};

TEST(Handle, TestsAsGoneOnceItsTargetIsDestroyed) {
    Scene scene;
    Object& object = scene.CreateObject("enemy");
    Marker& marker = object.AddComponent<Marker>();
    Handle<Object> objectHandle(object);
    Handle<Marker> markerHandle(marker);
    // A handle converts to one of a base type and goes on following the same component.
    Handle<Engine::Component> asBase = markerHandle;
    scene.Destroy(object);
    EXPECT_TRUE(objectHandle) << "destruction waits for the end of the frame";
    scene.Step(0.016f);
    EXPECT_TRUE(objectHandle.IsGone());
    EXPECT_EQ(markerHandle.Get(), nullptr);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(Handle<Marker>().Get(), nullptr);
}

TEST(Handle, DestroyingOneComponentLeavesTheObject) {
    Scene scene;
    Object& object = scene.CreateObject("unit");
    Handle<Marker> marker(object.AddComponent<Marker>());
    scene.Destroy(*marker);
    scene.Step(0.016f);
    EXPECT_TRUE(marker.IsGone());
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(scene.Objects().size(), 1u);
}

// The tolerance is absolute, 0.0001 on each axis, which suits the small coordinates used here.
// Failures are reported at these lines, not at the caller's.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldFollowsParentPositionRotationAndScale) {
    Scene scene;
    Object& hero = scene.CreateObject("hero");
    Object& slot = scene.CreateObject("slot", &hero);
    hero.GetTransform().SetPosition({10, 2, 0});
    slot.GetTransform().SetLocalPosition({-1.5f, 0, 0});
    ExpectNear(slot.GetTransform().Position(), {8.5f, 2, 0});

    // Turning the hero (yaw 180) mirrors the slot to its other side.
    hero.GetTransform().SetEulerAngles({0, 180, 0});
    ExpectNear(slot.GetTransform().Position(), {11.5f, 2, 0});
    EXPECT_NEAR(slot.GetTransform().EulerAngles().y, 180.0f, 1e-3f);

    hero.GetTransform().SetLocalScale({2, 2, 1});
    // The local offset of -1.5 is doubled to -3 and then turned by the yaw to +3, so 10 + 3 = 13.
    ExpectNear(slot.GetTransform().Position(), {13, 2, 0});

    // Setting a world position has to undo the parent: (-10, -2, 0) from the hero, turned back and
    // halved, is a local (5, -1, 0).
    slot.GetTransform().SetPosition({0, 0, 0});
    ExpectNear(slot.GetTransform().Position(), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPositionWhenAsked) {
    Scene scene;
    Object& a = scene.CreateObject("a");
    Object& b = scene.CreateObject("b");
    Object& child = scene.CreateObject("child", &a);
    a.GetTransform().SetPosition({5, 0, 0});
    b.GetTransform().SetPosition({-3, 1, 0});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // The child stands at 5 + 1 = 6 in the world; to stay there under b its local position becomes
    // (9, -1, 0).
    child.SetParent(&b);
    ExpectNear(child.GetTransform().Position(), {6, 0, 0});
    // Passing false keeps that local position instead, so the child jumps to 5 + 9 = 14.
    child.SetParent(&a, false);
    ExpectNear(child.GetTransform().Position(), {14, -1, 0});
    a.SetParent(&child);  // would be a cycle: refused
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST(Transform, EulerAnglesRoundTrip) {
    // Angles come back in the form they were given, so 300 must not return as -60.
    for (Vector3 angles : {Vector3{0, 0, 0}, Vector3{0, 180, 0}, Vector3{0, 0, 45}, Vector3{30, 60, 90},
                           Vector3{0, 0, 300}}) {
        ExpectNear(Quaternion::Euler(angles).EulerAngles(), angles);
    }
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
}

TEST(Math, MoveTowardsIsSafeAtZeroAndNeverOvershoots) {
    // Start and target coincide here, so a direction found by dividing by the distance would be
    // 0/0.
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 0}, {1, 1, 0}, 0.5f), (Vector3{1, 1, 0}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 0.0f), (Vector3{0, 0, 0}));
    // The distance is 5, so a step of 2.5 goes half way; the step of 9 below lands exactly on the
    // target.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), {1.5f, 2, 0});
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 9.0f), (Vector3{3, 4, 0}));
    EXPECT_FLOAT_EQ(Engine::Mathf::MoveTowards(1.0f, 0.0f, 0.3f), 0.7f);
    // The z difference of 7 is ignored.
    EXPECT_FLOAT_EQ(Vector3::PlaneDistance({0, 0, 5}, {3, 4, -2}), 5.0f);
}

}  // namespace
