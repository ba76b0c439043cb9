/*
 * Checks how a camera maps pixels to world units and back, which camera counts as the main one,
 * and when renderers are told that they enter or leave the view. Each test fills its own scene
 * inside Load and keeps raw pointers to what it made there, which are used only while that scene
 * lives. The conversion tests question the camera directly and need no frame. The visibility tests
 * change positions or switches and then call Step, since the pass over the renderers runs with the
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace {

using Engine::Camera;
using Engine::Scene;
using Engine::Vector2;
using Engine::Vector3;

// One row is read in both directions, so its world point must lie at z 0, the depth that the way
// back yields.
struct ConversionCase {
    float size;
    Vector3 cameraPosition;
    Vector3 world;
    Vector2 screen;
};

TEST(Camera, ConvertsBetweenScreenAndWorldAtTwoSizes) {
    // 1280x720 screen: the view is 2*size high and 2*size*16/9 wide, centred on the camera.
    const std::vector<ConversionCase> cases = {
        {5.0f, {0, 0, -10}, {0, 0, 0}, {640, 360}},
        {5.0f, {0, 0, -10}, {-5.0f * 16 / 9, -5, 0}, {0, 0}},
        {5.0f, {3, 1, -10}, {3 + 5.0f * 16 / 9, 6, 0}, {1280, 720}},
        {10.0f, {0, 0, -10}, {10, 5, 0}, {640 + 10 * 36, 360 + 5 * 36}},
        {10.0f, {-4, 2, -10}, {-4, 2 - 10, 0}, {640, 0}},
    };
    for (const ConversionCase& c : cases) {
        Scene scene;
        Camera* camera = nullptr;
        scene.Load([&](Scene& s) {
            Engine::Object& object = s.CreateObject("Camera");
            object.GetTransform().SetPosition(c.cameraPosition);
            camera = &object.AddComponent<Camera>(c.size);
        });
        // At size 5 the 720 pixels cover 10 units, 72 pixels each; at size 10 a unit takes 36, so
        // world (10, 5) lands at (1000, 540). Screen y grows upwards: the lower edge of the view
        // is 0 and the upper edge 720.
        const Vector2 screen = camera->WorldToScreen(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f) << "size " << c.size;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f) << "size " << c.size;
        const Vector3 back = camera->ScreenToWorld(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f) << "size " << c.size;
        EXPECT_NEAR(back.y, c.world.y, 1e-4f) << "size " << c.size;
        // The camera stands at z -10, yet the point comes back on the plane z 0, not at the
        // camera's depth.
        EXPECT_EQ(back.z, 0.0f);
    }
}

TEST(Camera, ScreenSizeChangesTheWidthInView) {
    Scene scene;
    Camera* camera = nullptr;
    scene.Load([&](Scene& s) { camera = &s.CreateObject("Camera").AddComponent<Camera>(4.0f); });
    camera->SetScreenSize(800, 800);
    // Size 4 fixes the height at 8 units, and the square screen makes the width equal to it; at
    // 16:9 it would be about 14.2. One pixel is then 8 / 800 = 0.01 units.
    EXPECT_FLOAT_EQ(camera->ViewRect().width, 8.0f);
    EXPECT_FLOAT_EQ(camera->WorldUnitsPerPixel(), 0.01f);
    camera->SetScreenSize(0, -5);  // ignored: a minimized window reports nothing useful
    EXPECT_EQ(camera->ScreenWidth(), 800);
}

TEST(Camera, MainIsTheFirstRunningCameraMarkedMain) {
    Scene scene;
    Camera* side = nullptr;
    Camera* first = nullptr;
    Camera* second = nullptr;
    scene.Load([&](Scene& s) {
        side = &s.CreateObject("Side").AddComponent<Camera>();
        side->SetMain(false);
        first = &s.CreateObject("First").AddComponent<Camera>();
        second = &s.CreateObject("Second").AddComponent<Camera>();
    });
    // The side camera was created first but is not marked main, so it is passed over. Inactive
    // objects and disabled components drop out too, and with no candidate left the answer is null.
    EXPECT_EQ(Camera::Main(scene), first);
    first->GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

// Records the visibility notifications its object receives.
class VisibilityProbe : public Engine::Component {
public:
    // The frame number goes into the entry, so the expected list also tells in which step each
    // notification came.
    void OnBecameVisible() override { events.push_back("visible " + std::to_string(Time().frameCount)); }
    void OnBecameInvisible() override { events.push_back("invisible " + std::to_string(Time().frameCount)); }
    std::vector<std::string> events;
};

TEST(Camera, NotifiesRenderersEnteringAndLeavingTheViewOncePerChange) {
    Scene scene;
    Engine::Object* walker = nullptr;
    VisibilityProbe* probe = nullptr;
    scene.Load([&](Scene& s) {
        s.CreateObject("Camera").AddComponent<Camera>(5.0f);
        s.CreateObject("Camera2").AddComponent<Camera>(5.0f);  // a second camera must not double the pass
        walker = &s.CreateObject("Walker");
        walker->GetTransform().SetPosition({20, 0, 0});
        // The box is 2 wide and centred on its object: at x 20 its left edge is at 19, well
        // outside.
        walker->AddComponent<Engine::SpriteRenderer>("box", Vector2{2, 2});
        probe = &walker->AddComponent<VisibilityProbe>();
    });
    scene.Step(0.1f);
    EXPECT_TRUE(probe->events.empty()) << "starts outside the view (half width 8.9)";
    walker->GetTransform().SetPosition({9.5f, 0, 0});  // its left edge at 8.5 is inside
    scene.Step(0.1f);
    // A second step without a change must add nothing to the events.
    scene.Step(0.1f);
    // Hiding the renderer counts as leaving the view, but it is noticed by the pass of the next
    // step, frame 4.
    walker->GetComponent<Engine::SpriteRenderer>()->SetVisible(false);
    scene.Step(0.1f);
    walker->GetComponent<Engine::SpriteRenderer>()->SetVisible(true);
    scene.Step(0.1f);
    // No step follows, so this notification comes straight from the deactivation and still carries
    // frame 5.
    walker->SetActive(false);
    // Deactivation stops the renderer before the probe (creation order), so the probe still hears it.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"visible 2", "invisible 4", "visible 5", "invisible 5"}));
    EXPECT_FALSE(walker->GetComponent<Engine::SpriteRenderer>()->IsVisibleToCamera());
}

// The pass serves only the objects that hear it: a renderer nobody listens to is left alone, and a
// listener added later is served from the next frame.
TEST(Camera, VisibilityIsTestedOnlyWhereSomebodyListens) {
    Scene scene;
    Engine::Object* heard = nullptr;
    Engine::Object* unheard = nullptr;
    scene.Load([&](Scene& s) {
        s.CreateObject("Camera").AddComponent<Camera>(5.0f);
        heard = &s.CreateObject("Heard");
        heard->AddComponent<Engine::SpriteRenderer>("box", Vector2{2, 2});
        heard->AddComponent<VisibilityProbe>();
        unheard = &s.CreateObject("Unheard");
        unheard->AddComponent<Engine::SpriteRenderer>("box", Vector2{2, 2});
    });
    scene.Step(0.1f);
    EXPECT_TRUE(heard->GetComponent<Engine::SpriteRenderer>()->IsVisibleToCamera());
    EXPECT_FALSE(unheard->GetComponent<Engine::SpriteRenderer>()->IsVisibleToCamera());
    // The renderer has been in view since frame 1, but its state was never set, so the first pass
    // that serves it reports a change in frame 2.
    auto& late = unheard->AddComponent<VisibilityProbe>();
    scene.Step(0.1f);
    EXPECT_TRUE(unheard->GetComponent<Engine::SpriteRenderer>()->IsVisibleToCamera());
    EXPECT_EQ(late.events, (std::vector<std::string>{"visible 2"}));
}

}  // namespace
